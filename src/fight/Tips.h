#pragma once
// The tips the fight gives cause for as the battle starts to wait for a touch,
// and which of those raised is told next.

#include <array>
#include <cstdint>
#include <optional>

#include "tables/ParamTips.h"

class ParamEnemy;
class SaveData;

namespace fight {

// By position of the tips table: the tips raised.
using TipSet = std::array<bool, ParamTipsData::kCount>;

// What the board and the last turns left for the tips to speak of.
struct TipSigns {
  bool tenGroup = false;        // a group on the board sums to ten
  bool panelAtMaximum = false;  // a panel has reached the maximum number
  bool chestArrived = false;    // a chest panel came onto the board
  bool blankArrived = false;    // a blank panel came onto the board
  bool struck = false;          // the enemy has struck the player
};

// The tips due as a wait for a touch begins, from the record, the enemy fought
// (none on a bare board) and the signs: the first lesson always, the full
// gauges, the player's last life, the boss, the stages that bring something
// new, reincarnation once it opens.
TipSet WaitTips(const SaveData& a_save, const ParamEnemy* a_enemy, const TipSigns& a_signs);

// The first tip of a_raised in table order the record has not told yet; it now
// counts as told, read or not. None when every raised tip has been told.
std::optional<int32_t> TellTip(SaveData& a_save, const TipSet& a_raised);

}  // namespace fight
