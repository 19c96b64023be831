// The options menu and the records window as the battle flow sees them: the
// menu button opens the menu while the game waits for a touch, the flow waits
// in ConfigMenu until it has gone, and the back key closes what is on top.
// The records window normally lives inside the menu; RecodeMenu is the wait
// for one the battle's windows hold themselves (OpenRecords), so that the
// wait's decision for it always leads somewhere that ends.

#include "battle/MapMgr.h"

using eActID = ActModeBase::eActID;

void MapMgr::OnPointerClickDelegateConfig() {
  // Only while the board would take a tap.
  if (m_Pointer.IsOpen()) m_Windows.OpenMenu();
}

void MapMgr::WaitForWindow(eActID a_act, bool a_open) {
  if (a_act == eActID::Init) m_Wait = fight::Wait::ForWindow();
  if (a_act == eActID::Exec && !a_open) {
    m_Wait = m_Wait.Closed();
    m_Next = eMode::TouchWait;
  }
}

void MapMgr::ActExec_RecodeMenu(eActID a_act) {
  if (a_act == eActID::Exec) m_Windows.RemoveDismissedRecords();
  WaitForWindow(a_act, m_Windows.RecordsOpen());
}
