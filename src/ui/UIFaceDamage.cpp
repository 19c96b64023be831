#include "ui/UIFaceDamage.h"

#include "engine/TemplateLibrary.h"
#include "engine/UtilSearch.h"
#include "ui/ResMgr.h"

std::shared_ptr<UIFaceDamage> UIFaceDamage::Create(engine::Element* a_parent, int32_t a_val,
                                                   engine::Vec2 a_worldPos) {
  engine::Element* holder = a_parent->AddChild(engine::Element::Create("UIFaceDamage"));
  holder->SetWorldPosition(a_worldPos);
  auto damage = holder->AddBehaviour<UIFaceDamage>();
  const ResMgr* res = ResMgr::GetInstance();
  damage->m_goUIFaceDamagePrafab =
      res ? res->GetUIPrefab(ResMgr::eUIPrefab::FaceDamage) : "FaceDamage";
  damage->m_Val = a_val;
  return damage;
}

void UIFaceDamage::Start() {
  engine::ElementPtr content =
      engine::TemplateLibrary::Instance().Instantiate(m_goUIFaceDamagePrafab, element());
  m_goUIFaceDamage = content;
  element()->Destroy(kLifeTime);
  m_Anim = Util::FindChild(content.get(), "header");
  if (engine::Element* e = Util::FindChild(content.get(), "text_damage"); e && e->text())
    e->text()->text = std::to_string(m_Val);
}
