#pragma once
// The bookkeeping of one reincarnation window. What it saw when it opened
// stays fixed for as long as it is open: the old bonus levels (a redo goes
// back to them), the bonuses a roll may raise, the levels a roll gains, the
// coins the player gave up and the price of a redo. Redos are paid from those
// coins, never from the balance, which the first roll has already emptied.

#include <array>
#include <cstdint>
#include <vector>

#include "tables/BonusKinds.h"

class SaveData;

struct RebornSession {
  std::array<int32_t, kRebornTypeNum> m_RebornOldLv{};
  // Bonuses below their highest level, in type order; a redo removes the one
  // it gives back.
  std::vector<RebornType> m_RebornTypeList;
  // The stage level, counted up to ParamCalc::kRebornTotalStageMax.
  int32_t m_NowStageLv = 0;
  int32_t m_RebornAddLvUpNum = 0;
  int32_t m_CoinNow = 0;
  int32_t m_RebornStartCost = 0;

  // The window opening now, on the player's record.
  static RebornSession Take();
  // The player may go on: reincarnation is open and some bonus can still rise.
  static bool CanReincarnate();

  // The player pressed on past the explanation: the reincarnation counts from here.
  static void Begin(SaveData& a_save);
  // The roll itself, once its bonus is drawn: the record gives everything up,
  // the bonus rises and the game is written.
  void Commit(SaveData& a_save, RebornType a_chosen) const;
  // A redo needs the price in the given-up coins, another bonus to land on
  // and some bonus still below its highest.
  bool IsRedoOffered(const SaveData& a_save) const;
  // Pays the redo and gives the chosen bonus its old level back; it is no
  // longer a candidate. False, and nothing changes, when no redo is offered.
  bool Redo(SaveData& a_save, RebornType a_chosen);
};
