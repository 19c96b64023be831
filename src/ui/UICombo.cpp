#include "ui/UICombo.h"

#include "engine/UtilSearch.h"

std::shared_ptr<UICombo> UICombo::Create(engine::Element* a_parent, int32_t a_val) {
  auto combo = Attach<UICombo>(a_parent, "UICombo");
  combo->m_goUIComboPrefab = TemplateName(ResMgr::eUIPrefab::Combo, "Combo");
  combo->m_Val = a_val;
  return combo;
}

void UICombo::Start() {
  engine::ElementPtr content = Build(m_goUIComboPrefab, m_goUICombo);
  m_Anim = content;
  m_Text = Util::FindChild(content.get(), "text");
  // A single ten-erase is no combo yet, so it pops up silently empty.
  if (engine::Element* e = m_Text.get(); e && e->text())
    e->text()->text = m_Val > 1 ? std::to_string(m_Val) + " COMBO!!" : std::string();
}
