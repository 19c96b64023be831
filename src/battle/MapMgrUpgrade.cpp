// Spending coins: the test the footer's highlight follows, the upgrade window
// the coin counter opens, and the mode the battle waits in while it is open.

#include "battle/MapMgr.h"
#include "core/FrameRate.h"
#include "fight/Upgrades.h"
#include "save/SaveData.h"

using eActID = ActModeBase::eActID;

bool MapMgr::CheckUpgrade() const { return fight::AnyBuyable(SaveData::Instance(), IsBossOrSatan()); }

void MapMgr::OnPointerClickDelegateCoin() {
  if (m_Pointer.IsOpen()) m_Windows.OpenUpgrades(IsBossOrSatan());
}

void MapMgr::ActExec_UpgradeMenu(eActID a_act) {
  if (a_act == eActID::Init) FrameRate::SetTargetFrameRate(FrameRate::kUpgradeWindow);
  if (a_act == eActID::Exec) {
    m_Hud.ShowUpgradeRim(CheckUpgrade());
    // The footer shows what the closed window left.
    if (!m_Windows.upgrades()) m_Hud.ShowCoins(SaveData::Instance().m_CoinNum);
  }
  WaitForWindow(a_act, m_Windows.upgrades() != nullptr);
}
