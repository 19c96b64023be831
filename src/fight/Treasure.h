#pragma once
// What a treasure chest pays, on the record: gold chests opened by a ten-erase
// on the board, bronze and silver ones taken from the footer's chest button.
// A chest is a panel sum S and a multiplier M (the combo); bronze and silver
// chests pay with S = 10 and M = 1. The random draws come in as a board::Draw.

#include <cstdint>

#include "board/Draw.h"
#include "tables/TreasureFlow.h"

class SaveData;

namespace fight {

using ChestColor = TreasureFlow::eColor;
using TreasureKind = TreasureFlow::eType;

// A potion that names no gauge goes to the lowest one.
inline constexpr int32_t kLowestGauge = -1;

// The row of weights a chest draws its kind from, by the player's situation.
TreasureFlow::eSeed SeedOf(const SaveData& a_save, ChestColor a_color, bool a_isten);

// The amounts, before a potion meets the skill-recovery bonus. The coin bonus
// of reincarnation comes before the multiplier.
int32_t CoinAmount(const SaveData& a_save, ChestColor a_color, int32_t a_sum, int32_t a_multiplier);
int32_t LifeAmount(const SaveData& a_save, ChestColor a_color, int32_t a_sum, int32_t a_multiplier);
int32_t PotionAmount(const SaveData& a_save, ChestColor a_color, int32_t a_sum,
                     int32_t a_multiplier);
int32_t ComboBoostAmount(const SaveData& a_save, ChestColor a_color);

struct TreasurePaid {
  TreasureKind kind = TreasureKind::Coin;
  // What the record took: coins, hearts, a gauge's charge or combo boosts.
  int32_t amount = 0;
  // The gauge a potion filled (red 0, blue 1, green 2).
  int32_t gauge = 0;
  // A gold chest drew a combo boost, which is worth nothing from gold: nothing is paid.
  bool nothing = false;
};

// Pays a chest of a known kind; a_gauge names the potion's gauge or is
// kLowestGauge (a tie between the lowest is drawn).
TreasurePaid PayTreasure(SaveData& a_save, ChestColor a_color, TreasureKind a_kind, int32_t a_sum,
                         int32_t a_multiplier, int32_t a_gauge, const board::Draw& a_draw);

// A ten-erase of gold chest panels of sum a_sum: its kind is drawn, then paid.
TreasurePaid OpenGoldChest(SaveData& a_save, int32_t a_sum, int32_t a_multiplier,
                           const board::Draw& a_draw);

}  // namespace fight
