#pragma once
// What the greedy bot does with its coins and its stages: whenever it waits
// for a touch with an upgrade it can afford, it opens the upgrade window and
// buys the cheapest level on offer until nothing more is affordable; once the
// stage level reaches a threshold it reincarnates, taking the first roll, or
// paying for every redo it is offered when told to.

#include <array>
#include <cstdint>

#include "engine/Element.h"
#include "tables/BonusKinds.h"

class MapMgr;

class BotProgression {
 public:
  struct Settings {
    // Reincarnate from this stage level on; 0 never does.
    int32_t rebornAt = 0;
    // Pay for a redo whenever the result offers one.
    bool redo = false;
  };

  BotProgression(engine::Element& a_root, Settings a_settings) : m_Root(a_root), m_Settings(a_settings) {}

  // While the game waits for a touch: true when the bot used the wait for an
  // upgrade or a reincarnation instead of a move.
  bool OnTouchWait(MapMgr& a_map);
  // Every frame: works the upgrade and reincarnation windows that are open.
  void AnswerWindows(MapMgr& a_map);

  int64_t upgradesBought() const { return m_UpgradesBought; }
  int64_t redos() const { return m_Redos; }

 private:
  void BuyCheapest(MapMgr& a_map);
  void WorkReborn(MapMgr& a_map);
  // Clicks what the path names; false when it is not there to click.
  bool Tap(const char* a_path);

  engine::Element& m_Root;
  Settings m_Settings;
  int64_t m_UpgradesBought = 0;
  int64_t m_Redos = 0;
  // The balance at which the upgrade window last offered nothing, so the
  // bot does not open it again before the balance changes.
  int32_t m_NothingToBuyAt = -1;
};
