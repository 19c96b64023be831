#pragma once
// The greedy bot's choice of a tap, planned with the board's own rules on the
// board's values. In order of preference:
//   1. the ten-erase with the largest sum;
//   2. a summing move after which a ten-erase is certain to be on the board,
//      whatever the refill brings;
//   3. any summing move.
// Nothing when the board offers no move at all.

#include <cstdint>
#include <optional>

#include "board/Board.h"
#include "board/Move.h"

namespace GreedyChoice {

// a_numMax is the panel maximum, which caps a summed panel.
std::optional<board::Cell> Choose(const board::Board& a_board, int32_t a_numMax);

// The board after a_move and the fall, the refilled cells of no kind: what is
// sure to be on the board whatever the refill brings.
board::Board AfterMoveAndFall(const board::Board& a_board, const board::Move& a_move);

// The sum of the largest ten-erase on a_board; nothing when it offers none.
std::optional<int32_t> LargestTen(const board::Board& a_board);

}  // namespace GreedyChoice
