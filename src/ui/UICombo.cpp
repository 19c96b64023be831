#include "ui/UICombo.h"

#include "engine/TemplateLibrary.h"
#include "engine/UtilSearch.h"
#include "ui/ResMgr.h"

std::shared_ptr<UICombo> UICombo::Create(engine::Element* a_parent, int32_t a_val) {
  engine::Element* holder = a_parent->AddChild(engine::Element::Create("UICombo"));
  auto combo = holder->AddBehaviour<UICombo>();
  const ResMgr* res = ResMgr::GetInstance();
  combo->m_goUIComboPrefab = res ? res->GetUIPrefab(ResMgr::eUIPrefab::Combo) : "Combo";
  combo->m_Val = a_val;
  return combo;
}

void UICombo::Start() {
  engine::ElementPtr content =
      engine::TemplateLibrary::Instance().Instantiate(m_goUIComboPrefab, element());
  m_goUICombo = content;
  m_Anim = content;
  m_Text = Util::FindChild(content.get(), "text");
  // A single ten-erase is no combo yet, so it pops up silently empty.
  if (engine::Element* e = m_Text.get(); e && e->text())
    e->text()->text = m_Val > 1 ? std::to_string(m_Val) + " COMBO!!" : std::string();
  element()->Destroy(kLifeTime);
}
