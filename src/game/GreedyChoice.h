#pragma once
// The greedy bot's choice of a tap, made on a plain copy of the board so it can
// be reasoned about without a running game. In order of preference:
//   1. the ten-erase with the largest sum;
//   2. a summing move after which a ten-erase is certain to be on the board,
//      whatever the refill brings;
//   3. any summing move.
// Nothing when the board offers no move at all.

#include <cstdint>
#include <optional>
#include <vector>

#include "save/BlockParam.h"

class MapMgr;

namespace GreedyChoice {

struct Board {
  int32_t width = 0;
  int32_t height = 0;
  std::vector<BlockParam> cells;  // entry column * height + row, row 0 at the top

  const BlockParam& At(int32_t a_column, int32_t a_row) const {
    return cells[static_cast<size_t>(a_column * height + a_row)];
  }
};

struct Tap {
  int32_t column = 0;
  int32_t row = 0;
  friend bool operator==(const Tap&, const Tap&) = default;
};

Board BoardOf(const MapMgr& a_map);

// a_numMax is the panel maximum, which caps a summed panel.
std::optional<Tap> Choose(const Board& a_board, int32_t a_numMax);

}  // namespace GreedyChoice
