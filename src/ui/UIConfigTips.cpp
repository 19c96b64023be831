/*
 * Runs through the listed tips one window at a time. Start opens the first, Next turns pages or
 * replaces the window, and Close ends the run, which Update reports once the last window has gone.
 */
#include "ui/UIConfigTips.h"

#include "tables/ParamTips.h"
#include "ui/UITips.h"

std::shared_ptr<UIConfigTips> UIConfigTips::Create(engine::Element* a_holder) {
  return a_holder->AddBehaviour<UIConfigTips>();
}

void UIConfigTips::Start() {
  m_TipsId = 0;
  Open(m_TipsId);
}

void UIConfigTips::Open(int32_t a_position) {
  m_UITips = UITips::OpenFor(*this, a_position, &UIConfigTips::OnPointerClickDelegateNext,
                             &UIConfigTips::OnPointerClickDelegateClose);
}

void UIConfigTips::CloseWindow() {
  if (UITips* tips = m_UITips.get()) tips->Close(0);
  // Saved before the reset, since Update needs it to see when the window has gone.
  m_Closing = m_UITips;
  m_UITips.reset();
}

void UIConfigTips::OnPointerClickDelegateClose() {
  if (m_Closed) return;
  CloseWindow();
  m_Closed = true;
}

void UIConfigTips::OnPointerClickDelegateNext() {
  UITips* tips = m_UITips.get();
  // Next returning true means the tip handled the tap itself, so its window stays.
  if (!tips || tips->Next()) return;
  CloseWindow();
  const int32_t count = ParamTips::GetTipsNum();
  // Wraps at the end: with 5 tips, 4 is followed by 0. At least one tip must have m_ListEntry set,
  // or the loop would not end.
  do {
    m_TipsId = (m_TipsId + 1) % count;
  } while (!ParamTips::Get(m_TipsId).m_ListEntry);
  Open(m_TipsId);
}

void UIConfigTips::Update() {
  // Ended once the closed window has played "out" and removed itself, so the
  // menu gets its buttons back then and not before.
  if (m_Closed && !m_Closing) m_IsEnd = true;
}
