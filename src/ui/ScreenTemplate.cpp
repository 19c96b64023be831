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

engine::Element* NewWindowHolder(engine::Element* a_layer, ResMgr::eUIPrefab a_id) {
  engine::Element* holder = a_layer->AddChild(engine::Element::Create(Name(a_id)));
  holder->size = a_layer->size;
  return holder;
}

}  // namespace ScreenTemplate
