#pragma once
// When the greedy bot spends a skill, planned with the board's own rules on
// the board's values. Only while the board offers no ten-erase, and only a
// skill whose gauge can pay and that is sure to make one:
//   the eraser takes a lone panel (or a blank one) so that the panels above
//     fall into a ten-erase, whatever the refill brings;
//   the slider turns a row one cell, either way;
//   the palette recolours a kind so that a ten-erase appears whichever colour
//     it draws.
// Of those it plays the one whose ten-erase is largest; otherwise it keeps
// the charge.

#include <array>
#include <cstdint>
#include <optional>

#include "board/Board.h"

namespace GreedySkill {

struct Plan {
  // 0 the eraser, 1 the slider, 2 the palette: the gauges' order.
  int32_t skill = 0;
  // The eraser's and the palette's target; the slider drags the row of it.
  board::Cell cell;
  bool toLeft = false;  // the slider's way
  int32_t tenSum = 0;   // the ten-erase it makes sure of
};

// a_ready says which of the three gauges can pay; a_numMax is the panel maximum.
std::optional<Plan> Choose(const board::Board& a_board, int32_t a_numMax, const std::array<bool, 3>& a_ready);

}  // namespace GreedySkill
