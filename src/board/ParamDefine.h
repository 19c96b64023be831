#pragma once
// The kinds of panel on the board. Colours, the gold chest and the enemy's blank
// panel share one number space because a panel's kind is saved as a plain int.

#include <cstdint>

class ParamDefine {
 public:
  enum class Block : int32_t {
    Red = 0,
    Blue = 1,
    Green = 2,
    Box = 3,    // gold chest: groups like a colour; a ten-erase of it opens a treasure
    Blank = 4,  // thrown by the enemy: never in a group, gone with a neighbouring ten-erase
    Max = 5,
  };

  static constexpr int32_t ToInt(Block a_block) { return static_cast<int32_t>(a_block); }
  static constexpr bool IsKind(int32_t a_id) { return a_id >= 0 && a_id < ToInt(Block::Max); }
  // Red, blue and green: the kinds that hit the enemy and fill a skill gauge.
  static constexpr bool IsColor(int32_t a_id) { return a_id >= 0 && a_id <= ToInt(Block::Green); }
};
