// The game teaches itself: the flow raises a tip's condition when it arises,
// and each time the battle starts waiting for a touch the first pending tip
// the player has not seen is told (BattleTips shows it; the battle waits in
// Tips while its window is open).

#include "battle/MapMgr.h"
#include "fight/Tips.h"
#include "save/SaveData.h"

void MapMgr::RaiseWaitTips() {
  const fight::TipSet due = fight::WaitTips(SaveData::Instance(), m_ParamEnemy, m_Signs);
  for (size_t position = 0; position < due.size(); ++position) m_TipsOpenCheck[position] |= due[position];
}

void MapMgr::TipsExec() {
  if (m_Tips.window()) return;
  const std::optional<int32_t> tip = fight::TellTip(SaveData::Instance(), m_TipsOpenCheck);
  if (!tip) return;
  m_Tips.Tell(*tip);
}
