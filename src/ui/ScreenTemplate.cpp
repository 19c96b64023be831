#include "ui/ScreenTemplate.h"

#include <stdexcept>

#include "engine/TemplateLibrary.h"

namespace ScreenTemplate {

const ResMgr& Catalogue() {
  const ResMgr* res = ResMgr::GetInstance();
  if (!res) throw std::logic_error("a screen was made before the resource catalogue (ResMgr) was registered");
  return *res;
}

const std::string& Name(ResMgr::eUIPrefab a_id) { return Catalogue().GetUIPrefab(a_id); }

engine::Element* Instantiate(const std::string& a_template, engine::Element* a_parent) {
  return engine::TemplateLibrary::Instance().Instantiate(a_template, a_parent).get();
}

}  // namespace ScreenTemplate
