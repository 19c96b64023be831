/*
 * Shows a damage number at a world position; Create stores the value and Start builds the content
 * around it.
 */
#include "ui/UIFaceDamage.h"

#include "engine/UtilSearch.h"

std::shared_ptr<UIFaceDamage> UIFaceDamage::Create(engine::Element* a_parent, int32_t a_val,
                                                   engine::Vec2 a_worldPos) {
  auto damage = Attach<UIFaceDamage>(a_parent, "UIFaceDamage");
  damage->element()->SetWorldPosition(a_worldPos);
  damage->m_goUIFaceDamagePrafab = TemplateName(ResMgr::eUIPrefab::FaceDamage, "FaceDamage");
  damage->m_Val = a_val;
  return damage;
}

// Reads the template name and m_Val once, so changing m_Val afterwards leaves the number shown as
// it was.
void UIFaceDamage::Start() {
  engine::ElementPtr content = Build(m_goUIFaceDamagePrafab, m_goUIFaceDamage);
  m_Anim = Util::FindChild(content.get(), "header");
  if (engine::Element* e = Util::FindChild(content.get(), "text_damage"); e && e->text())
    e->text()->text = std::to_string(m_Val);
}
