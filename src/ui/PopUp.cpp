/*
 * Chooses the template of a pop-up and instantiates it under the pop-up's own element, whose
 * removal is scheduled in the same call.
 */
#include "ui/PopUp.h"

#include "engine/TemplateLibrary.h"

std::string PopUp::TemplateName(ResMgr::eUIPrefab a_id, const char* a_fallback) {
  const ResMgr* res = ResMgr::GetInstance();
  return res ? res->GetUIPrefab(a_id) : a_fallback;
}

engine::ElementPtr PopUp::Build(const std::string& a_template, engine::ElementRef& a_content) {
  engine::ElementPtr content = engine::TemplateLibrary::Instance().Instantiate(a_template, element());
  a_content = content;
  element()->Destroy(kLifeTime);
  return content;
}
