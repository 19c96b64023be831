// Spending coins: the test the footer's highlight follows, the upgrade window
// the coin counter opens, and the mode the battle waits in while it is open.

#include "battle/MapMgr.h"
#include "core/FrameRate.h"
#include "engine/UtilSearch.h"
#include "fight/Upgrades.h"
#include "save/SaveData.h"
#include "ui/ResMgr.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIUpgrade.h"

using eActID = ActModeBase::eActID;

bool MapMgr::CheckUpgrade() const { return fight::AnyBuyable(SaveData::Instance(), IsBossOrSatan()); }

void MapMgr::OnPointerClickDelegateCoin() {
  if (!m_TouchActive || !m_goUICanvas) return;
  // A second touch replaces the window with a fresh one.
  if (UIUpgrade* open = m_UIUpgrade.get()) open->Close(0);
  m_UIUpgrade.reset();
  auto window = UIUpgrade::Create(ScreenTemplate::NewWindowHolder(m_goUICanvas, ResMgr::eUIPrefab::Upgrade));
  window->SetData(IsBossOrSatan());
  engine::BehaviourRef<UIUpgrade> ref = window;
  for (const char* name : {"btn_close", "bg"}) {
    if (engine::Button* button = Util::SearchChild<engine::Button>(window->m_goUIUpgrade.get(), name)) {
      // Only the window on screen closes; a replaced one is already going.
      button->onClick = [this, ref](const engine::PointerEvent&) {
        if (ref.get() && ref.get() == m_UIUpgrade.get()) OnPointerClickDelegateUpgradeClose();
      };
    }
  }
  m_UIUpgrade = window;
}

void MapMgr::OnPointerClickDelegateUpgradeClose() {
  if (UIUpgrade* open = m_UIUpgrade.get()) open->Close(0);
  m_UIUpgrade.reset();
}

void MapMgr::ActExec_UpgradeMenu(eActID a_act) {
  if (a_act == eActID::Init) FrameRate::SetTargetFrameRate(FrameRate::kUpgradeWindow);
  if (a_act == eActID::Exec) {
    m_Hud.ShowUpgradeRim(CheckUpgrade());
    // The footer shows what the closed window left.
    if (!m_UIUpgrade) m_Hud.ShowCoins(SaveData::Instance().m_CoinNum);
  }
  WaitForWindow(a_act, static_cast<bool>(m_UIUpgrade));
}
