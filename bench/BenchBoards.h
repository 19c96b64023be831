#pragma once
// The 6 x 5 boards the board benchmarks play on.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>

#include "board/Board.h"
#include "board/Move.h"

namespace benchboards {

// No two neighbours share a kind.
inline board::Board Stuck() {
  board::Board values(6, 5);
  for (int32_t r = 0; r < 5; ++r)
    for (int32_t c = 0; c < 6; ++c) values.At(c, r) = BlockParam{1 + (c + r) % 7, (c + 2 * r) % 3};
  return values;
}

// Stuck, but for three red panels at the top left, tapped at (0, 0). They
// join Stuck's red 3 at (1, 1), so the group is four panels summing to the three
// numbers and 3.
inline board::Board WithMove(int32_t a_first, int32_t a_second, int32_t a_third) {
  board::Board values = Stuck();
  values.At(0, 0) = BlockParam{a_first, 0};
  values.At(1, 0) = BlockParam{a_second, 0};
  values.At(0, 1) = BlockParam{a_third, 0};
  return values;
}

// The two moves the benchmarks time: 3 + 3 + 5 + 3 sums, 3 + 1 + 3 + 3 erases.
inline board::Board SummingMove() { return WithMove(3, 3, 5); }
inline board::Board TenEraseMove() { return WithMove(3, 1, 3); }

// Whether a tap at (0, 0) on a_board makes the move a benchmark means to time
// (a ten-erase when a_ten, else a sum); when not, the benchmark is stopped with
// an error, so that a ten-erase benchmark cannot quietly time a sum.
inline bool TapMakes(benchmark::State& a_state, const board::Board& a_board, bool a_ten) {
  const std::optional<board::Move> move = board::Tap(a_board, {0, 0}, 99);
  if (move && move->ten == a_ten) return true;
  a_state.SkipWithError(a_ten ? "the board's tap does not erase" : "the board's tap does not sum");
  return false;
}

}  // namespace benchboards
