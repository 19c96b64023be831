#include "ui/BattleTips.h"

#include "tables/ParamTips.h"
#include "text/TextObj.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIInfoWindow.h"
#include "ui/UITips.h"

namespace {

// The notification's holder takes the notification's own place and size, so
// that the button on it answers a tap anywhere on the notification and
// nowhere else on the screen.
void FitHolderTo(engine::Element& a_holder, engine::Element& a_content) {
  a_holder.size = a_content.size;
  a_holder.localPosition = a_content.localPosition;
  a_content.localPosition = {0, 0};
}

}  // namespace

void BattleTips::Tell(int32_t a_position) {
  if (ParamTips::Get(a_position).m_CoerceDisp)
    Open(a_position);
  else
    Notify(a_position);
}

void BattleTips::Notify(int32_t a_position) {
  if (!m_Layer) return;
  // An earlier notification still up is left to close by its own timer.
  m_Notice.reset();
  engine::Element* holder = ScreenTemplate::NewWindowHolder(m_Layer, ResMgr::eUIPrefab::Info);
  auto notice = UIInfoWindow::Create(holder);
  if (notice->m_TitleText) notice->m_TitleText->SetData(TextData::eID::ZAM_NOTIFY_TIPS_000);
  if (notice->m_MainText) notice->m_MainText->SetData(ParamTips::Get(a_position).m_TitleId);
  notice->SetSprite(ScreenTemplate::Catalogue().GetTipsNotifyIcon());
  if (engine::Element* content = notice->m_goUIInfo.get()) FitHolderTo(*holder, *content);
  engine::BehaviourRef<UIInfoWindow> ref = notice;
  holder->AddButton().onClick = [this, ref, a_position](const engine::PointerEvent&) {
    // Only the notification on screen opens its tip; one on its way out does not.
    UIInfoWindow* open = ref.get();
    if (!open || open != m_Notice.get() || open->m_Act00 >= UIInfoWindow::Closing) return;
    open->Close(0);
    m_Notice.reset();
    Open(a_position);
  };
  notice->Close(kNotifyTime);
  m_Notice = notice;
}

void BattleTips::Open(int32_t a_position) {
  if (!m_Layer) return;
  // One battle tips window at a time: a tapped notification can open one over
  // a window that opened at once, which then gives way.
  if (UITips* open = m_Window.get()) open->Close(0);
  m_Window = UITips::Open(m_Layer, a_position, [this](bool a_page) { Close(!a_page); });
}

void BattleTips::Close(bool a_end) {
  UITips* window = m_Window.get();
  if (!window) return;
  if (!a_end && window->Next()) return;
  window->Close(0);
  m_Window.reset();
}
