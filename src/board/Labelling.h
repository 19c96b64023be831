#pragma once
// The whole board labelled into groups after every change: which group each
// panel belongs to, and what a tap on that group would do, so that each panel
// can show it (a plain group, a ten-erase, a ten-erase that finishes the
// enemy) and each blank panel whether a ten-erase would take it along.

#include <array>
#include <cstdint>

#include "board/Board.h"
#include "board/FunctionRef.h"

namespace board {

enum class GroupState : int32_t { Single = 0, Plain = 1, Ten = 2, TenFinish = 3 };

// Group ids: 1 + row x W + column of the group's first cell in reading order
// (rows from the top, each from the left), so they run 1 ... W x H.
inline int32_t GroupId(int32_t a_width, Cell a_first) { return 1 + a_first.row * a_width + a_first.column; }

// A blank panel reached as the neighbour of some group.
inline constexpr int32_t kLabelBlankReached = -1;

struct Labelling {
  // By cell in save order: its group's id; kLabelBlankReached, or 0 for a blank
  // panel no group touches.
  std::array<int32_t, kMaxCells> labels{};
  // By group id, 0 ... W x H + 1.
  std::array<GroupState, kMaxCells + 2> states{};
  // Blank panels that share an edge with a ten-erase's group.
  CellSet blanksGoing;
  // Some group of two or more sums to a multiple of ten.
  bool anyTen = false;
  int32_t height = 0;

  int32_t LabelAt(Cell a_cell) const {
    return labels[static_cast<size_t>(a_cell.column) * static_cast<size_t>(height) + static_cast<size_t>(a_cell.row)];
  }
  // A blank panel counts as single.
  GroupState StateAt(Cell a_cell) const {
    const int32_t label = LabelAt(a_cell);
    return label > 0 ? states[static_cast<size_t>(label)] : GroupState::Single;
  }
};

// a_finishes(kind, sum) tells whether the ten-erase of such a group would
// finish the enemy; without it no ten-erase does.
using FinishTest = FunctionRef<bool(int32_t a_kind, int32_t a_sum)>;

Labelling Label(const Board& a_board, FinishTest a_finishes = {});

}  // namespace board
