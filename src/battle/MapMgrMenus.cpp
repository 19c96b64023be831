// The options menu and the records window as the battle flow sees them: the
// menu button opens the menu while the game waits for a touch, the flow waits
// in ConfigMenu until it has gone, and the back key closes what is on top.
// The records window normally lives inside the menu; RecodeMenu is the wait
// for one the manager holds itself (m_goUIRecode), so that the wait's decision
// for it always leads somewhere that ends.

#include "battle/MapMgr.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIMenuConfig.h"
#include "ui/UIMenuRecode.h"

using eActID = ActModeBase::eActID;

void MapMgr::OnPointerClickDelegateConfig() {
  // One menu at a time, and only while the board would take a tap.
  if (!m_TouchActive || m_goUIConfig || !m_goUICanvas) return;
  m_goUIConfig =
      UIMenuConfig::Create(ScreenTemplate::NewWindowHolder(m_goUICanvas, ResMgr::eUIPrefab::Config))->element();
}

void MapMgr::OpenRecords() {
  if (m_goUIRecode || !m_goUICanvas) return;
  m_goUIRecode =
      UIMenuRecode::Create(ScreenTemplate::NewWindowHolder(m_goUICanvas, ResMgr::eUIPrefab::Recode))->element();
}

void MapMgr::WaitForWindow(eActID a_act, bool a_open) {
  if (a_act == eActID::Init) m_Wait = fight::Wait::ForWindow();
  if (a_act == eActID::Exec && !a_open) m_Wait = m_Wait.Closed();
  if (a_act == eActID::Check && m_Wait.Ended()) m_ActMode.ChangeReq(eMode::TouchWait);
}

void MapMgr::ActExec_RecodeMenu(eActID a_act) {
  // Dismissed, it is removed as the menu removes its own.
  if (a_act == eActID::Exec)
    if (engine::Element* recode = m_goUIRecode.get())
      if (UIMenuRecode* window = recode->GetBehaviour<UIMenuRecode>().get(); window && window->IsEnd()) {
        recode->Destroy();
        m_goUIRecode.reset();
      }
  WaitForWindow(a_act, static_cast<bool>(m_goUIRecode));
}

bool MapMgr::DeleteMenus() {
  if (engine::Element* recode = m_goUIRecode.get()) {
    if (UIMenuRecode* window = recode->GetBehaviour<UIMenuRecode>().get()) window->OnPointerClickDelegateClose();
    recode->Destroy();
    m_goUIRecode.reset();
    return true;
  }
  if (engine::Element* config = m_goUIConfig.get()) {
    UIMenuConfig* menu = config->GetBehaviour<UIMenuConfig>().get();
    // A window open in the menu goes first, as its own close would take it.
    if (menu && menu->CloseSubWindow()) return true;
    if (menu) menu->OnPointerClickDelegateClose();
    m_goUIConfig.reset();
    return true;
  }
  return false;
}
