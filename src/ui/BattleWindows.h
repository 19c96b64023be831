#pragma once
// The windows the player opens over the battle from its footer and menu
// button: the upgrades, the chest on offer, the reincarnation, the options
// menu and a records window of the battle's own. One of each at a time: a
// second touch gives the upgrades and the chest a fresh window, and only the
// window on screen answers its buttons. The battle waits while one is open.

#include <cstdint>
#include <functional>

#include "engine/Behaviour.h"
#include "engine/Element.h"
#include "ui/ResMgr.h"

class UIAds;
class UIReborn;
class UIUpgrade;

class BattleWindows {
 public:
  // a_takeChest: the chest window's OK was pressed (the window has closed).
  explicit BattleWindows(std::function<void()> a_takeChest) : m_TakeChest(std::move(a_takeChest)) {}
  BattleWindows(const BattleWindows&) = delete;
  BattleWindows& operator=(const BattleWindows&) = delete;

  // The layer the windows go on; without one (a bare board) none opens.
  void SetLayer(engine::Element* a_layer) { m_Layer = a_layer; }

  // The upgrades on sale, those of a boss's or Satan's fight (a_bossOrSatan) held back.
  void OpenUpgrades(bool a_bossOrSatan);
  void OpenChest(bool a_silver, ResMgr::eAdsItem a_item, int32_t a_amount);
  void CloseChest();
  void OpenReborn();
  // The reincarnation window that has ended goes at once.
  void RemoveReborn();
  // The options menu and the records window, each unless one is already open.
  void OpenMenu();
  void OpenRecords();
  // A dismissed records window goes, as the menu removes its own.
  void RemoveDismissedRecords();
  // The back key's part: it closes the upgrades, else the records window,
  // else a window open in the menu, else the menu, else the chest; false when
  // none of them is open.
  bool CloseTopmost();

  // The windows open; null or false once closed.
  UIUpgrade* upgrades() const { return m_Upgrades.get(); }
  UIAds* chest() const { return m_Chest.get(); }
  UIReborn* reborn() const { return m_Reborn.get(); }
  bool MenuOpen() const { return static_cast<bool>(m_Menu); }
  bool RecordsOpen() const { return static_cast<bool>(m_Records); }

 private:
  void CloseUpgrades();

  std::function<void()> m_TakeChest;
  engine::Element* m_Layer = nullptr;
  engine::BehaviourRef<UIUpgrade> m_Upgrades;
  engine::BehaviourRef<UIAds> m_Chest;
  engine::BehaviourRef<UIReborn> m_Reborn;
  engine::ElementRef m_Menu;
  engine::ElementRef m_Records;
};
