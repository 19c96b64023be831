#pragma once
// The 6 x 5 boards the board benchmarks play on.

#include <cstdint>

#include "board/Board.h"

namespace benchboards {

// No two neighbours share a kind.
inline board::Board Stuck() {
  board::Board values(6, 5);
  for (int32_t r = 0; r < 5; ++r)
    for (int32_t c = 0; c < 6; ++c) values.At(c, r) = BlockParam{1 + (c + r) % 7, (c + 2 * r) % 3};
  return values;
}

// Stuck, but for a red group of three at the top left, tapped at (0, 0).
inline board::Board WithMove(int32_t a_first, int32_t a_second, int32_t a_third) {
  board::Board values = Stuck();
  values.At(0, 0) = BlockParam{a_first, 0};
  values.At(1, 0) = BlockParam{a_second, 0};
  values.At(0, 1) = BlockParam{a_third, 0};
  return values;
}

}  // namespace benchboards
