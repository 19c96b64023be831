#pragma once
// Groups: the edge-connected panels of one kind. Red, blue, green and gold
// chest panels each group with their own kind; a blank panel never belongs to
// a group and starts none. Only the kind is compared.

#include <cstdint>
#include <optional>
#include <vector>

#include "board/Board.h"
#include "board/FunctionRef.h"

namespace board {

// A group whose numbers add up to a multiple of this is erased, not merged.
inline constexpr int32_t kTenErase = 10;

struct Group {
  int32_t kind = 0;
  // The members as the search reaches them from its first cell.
  CellList members;
  // The blank panels that share an edge with a member: a ten-erase takes them.
  CellList blanks;
  // The members' numbers added up.
  int32_t sum = 0;

  int32_t size() const { return static_cast<int32_t>(members.size()); }
  bool IsTen() const { return sum % kTenErase == 0; }
};

// A panel that can be part of a group: one of the kinds, and not blank. A
// planner's unknown cell (any other value) joins nothing.
bool Groupable(int32_t a_kind);

// The group of the panel at a_cell; nothing for a blank panel or a cell off
// the board. A lone panel is a group of one.
std::optional<Group> GroupAt(const Board& a_board, Cell a_cell);

// The group of the groupable panel at a_cell, among the cells a_seen does not
// hold yet; adds its members to a_seen. A walk over the whole board keeps one
// a_seen for every group it finds.
Group GroupFrom(const Board& a_board, Cell a_cell, CellSet& a_seen);

// Every group of two or more, by its first cell column by column from the left.
std::vector<Group> AllGroups(const Board& a_board);
// The same groups in the same order, each handed to a_visit in turn, without a list.
void ForEachGroup(const Board& a_board, FunctionRef<void(const Group& a_group)> a_visit);

// Some move is left: two panels of a kind share an edge.
bool HasMove(const Board& a_board);

// The sum shown under a finger resting on a_cell: 0 for a blank or lone panel.
int32_t HeldSum(const Board& a_board, Cell a_cell);
// Seconds a finger must rest on a group before its sum is shown.
inline constexpr float kHeldSumSeconds = 0.3f;

}  // namespace board
