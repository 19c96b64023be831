/*
 * Builds the credits window and closes it on a tap. Create fills in the content and its two texts,
 * and Start later wires the taps to that content, so m_UICredit must be set by then.
 */
#include "ui/UICredit.h"

#include "engine/UtilSearch.h"
#include "sound/SoundMgr.h"
#include "text/TextObj.h"
#include "ui/ScreenTemplate.h"

std::shared_ptr<UICredit> UICredit::Create(engine::Element* a_holder) {
  auto self = a_holder->AddBehaviour<UICredit>();
  engine::Element* content =
      self->BuildContent(ResMgr::eUIPrefab::Credit, a_holder, self->m_UICredit);
  self->m_TextTitle = TextObj::CreateWithFind(content, "text_title");
  if (self->m_TextTitle) self->m_TextTitle->SetData(TextData::eID::ZAM_CREDIT_WINDOW_000);
  self->m_TextMain = TextObj::CreateWithFind(content, "text_main");
  if (self->m_TextMain) self->m_TextMain->SetData(TextData::eID::ZAM_CREDIT_ALL_000);
  return self;
}

void UICredit::OnPointerClickDelegateClose() {
  if (m_Close) return;
  Close(0);
}

void UICredit::Start() {
  SoundMgr::PlaySE(SoundID::SE::ZAM_SE_BUTTONTAP);
  // The handlers hold this reference instead of a bare pointer and check it at each tap, so a tap
  // that comes after the window has gone does nothing.
  engine::BehaviourRef<UICredit> self = element()->GetBehaviour<UICredit>();
  // Both names get the same handler; one that the content lacks is skipped.
  for (const char* name : {"btn_close", "bg"})
    if (engine::Button* button = Util::SearchChild<engine::Button>(m_UICredit.get(), name))
      button->onClick = [self](const engine::PointerEvent&) {
        if (UICredit* window = self.get()) window->OnPointerClickDelegateClose();
      };
}
