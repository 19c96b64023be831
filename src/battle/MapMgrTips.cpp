// The game teaches itself: the flow raises a tip's condition when it arises,
// and each time the battle starts waiting for a touch the first pending tip
// the player has not seen is announced, either with the tips window at once
// (the battle waits in Tips until it is closed) or with a notification that
// opens the window when tapped within five seconds.

#include "battle/MapMgr.h"
#include "engine/UtilSearch.h"
#include "fight/Tips.h"
#include "save/SaveData.h"
#include "text/TextObj.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIInfoWindow.h"
#include "ui/UITips.h"

using eActID = ActModeBase::eActID;

namespace {

// How long a tips notification waits for its tap.
constexpr float kNotifyTime = 5;

// The notification's holder takes the notification's own place and size, so
// that the button on it answers a tap anywhere on the notification and
// nowhere else on the screen.
void FitHolderTo(engine::Element& a_holder, engine::Element& a_content) {
  a_holder.size = a_content.size;
  a_holder.localPosition = a_content.localPosition;
  a_content.localPosition = {0, 0};
}

}  // namespace

void MapMgr::RaiseWaitTips() {
  const fight::TipSet due = fight::WaitTips(SaveData::Instance(), m_ParamEnemy,
                                            {m_StateTenGroup, m_StateTenNumMax, m_StateBoxPaneEncount,
                                             m_StateBlankPaneEncount, m_StatePlayerFastDamage});
  for (size_t position = 0; position < due.size(); ++position) m_TipsOpenCheck[position] |= due[position];
}

void MapMgr::TipsExec() {
  if (m_UITips) return;
  const std::optional<int32_t> tip = fight::TellTip(SaveData::Instance(), m_TipsOpenCheck);
  if (!tip) return;
  if (ParamTips::Get(*tip).m_CoerceDisp)
    CreateTipsUI(*tip);
  else
    CreateTipsNotify(*tip);
}

void MapMgr::CreateTipsNotify(int32_t a_position) {
  if (!m_goUICanvasTips) return;
  // An earlier notification still up is left to close by its own timer.
  m_UIInfoWindowTips.reset();
  engine::Element* holder = ScreenTemplate::NewWindowHolder(m_goUICanvasTips, ResMgr::eUIPrefab::Info);
  auto notice = UIInfoWindow::Create(holder);
  if (notice->m_TitleText) notice->m_TitleText->SetData(TextData::eID::ZAM_NOTIFY_TIPS_000);
  if (notice->m_MainText) notice->m_MainText->SetData(ParamTips::Get(a_position).m_TitleId);
  notice->SetSprite(ScreenTemplate::Catalogue().GetTipsNotifyIcon());
  if (engine::Element* content = notice->m_goUIInfo.get()) FitHolderTo(*holder, *content);
  engine::BehaviourRef<UIInfoWindow> ref = notice;
  holder->AddButton().onClick = [this, ref, a_position](const engine::PointerEvent&) {
    // Only the notification on screen opens its tip; one on its way out does not.
    UIInfoWindow* open = ref.get();
    if (open && open == m_UIInfoWindowTips.get() && open->m_Act00 < UIInfoWindow::Closing)
      OnPointerClickDelegateTipsOpen(a_position);
  };
  notice->Close(kNotifyTime);
  m_UIInfoWindowTips = notice;
}

void MapMgr::OnPointerClickDelegateTipsOpen(int32_t a_position) {
  if (UIInfoWindow* notice = m_UIInfoWindowTips.get()) notice->Close(0);
  m_UIInfoWindowTips.reset();
  CreateTipsUI(a_position);
}

void MapMgr::CreateTipsUI(int32_t a_position) {
  if (!m_goUICanvasTips) return;
  // One battle tips window at a time: a tapped notification can open one over
  // a window that opened at once, which then gives way.
  if (UITips* open = m_UITips.get()) open->Close(0);
  m_UITips = UITips::Open(m_goUICanvasTips, a_position,
                          [this](bool a_page) { OnPointerClickDelegateTipsClose(!a_page); });
}

void MapMgr::OnPointerClickDelegateTipsClose(bool a_end) {
  UITips* window = m_UITips.get();
  if (!window) return;
  if (!a_end && window->Next()) return;
  window->Close(0);
  m_UITips.reset();
}
