#pragma once
// What a move on the board does to the fight: the blow and its parts, the
// combo and its boost, a boss's or Satan's guard, the enemy's hit points, the
// gauges, a gold chest's treasure, the move counters and the records. The
// board's share of the move (board::Move) comes in; the outcome goes out as a
// value, which the battle screen plays: the combo counter, the damage number,
// the treasure's notice, the tips the move raises.

#include <cstdint>
#include <optional>

#include "board/Draw.h"
#include "board/Move.h"
#include "fight/Treasure.h"

class ParamEnemy;
class SaveData;

namespace fight {

struct Strike {
  bool ten = false;
  // The combo multiplier the move met: the ten-combo, the boost and 1.
  int32_t multiplier = 1;
  // The blow on the enemy; 0 for a gold chest and for the eraser.
  int32_t damage = 0;
  // A ten-erase counts the combo on; the counter shows the new count.
  bool comboShown = false;
  int32_t combo = 0;
  // A boss or Satan, which only a ten-erase may finish, is left at 1.
  bool guarded = false;
  // What a ten-erase of gold chests paid.
  std::optional<TreasurePaid> treasure;
};

// The move a tap made against a_enemy (none on a bare board), on the record.
// With a_eraser the move is the eraser's: a skill is no move, so there is no
// blow, combo, treasure, move count or ten-erase record.
Strike StrikeWith(SaveData& a_save, const board::Move& a_move, bool a_eraser,
                  const ParamEnemy* a_enemy, const board::Draw& a_draw);

// The damage a ten-erase of sum a_sum in kind a_kind would do with the next
// combo step, without the combo boost: what the finishing look is judged by.
int32_t PredictTenDamage(const SaveData& a_save, int32_t a_kind, int32_t a_sum);

}  // namespace fight
