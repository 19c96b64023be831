/*
 * Finds groups with one flood fill, GroupFrom, which GroupAt runs from a single cell and
 * ForEachGroup runs across the board. AllGroups and HeldSum build on those two. HasMove needs no
 * fill, since two equal neighbours already make a group. GroupFrom checks neither its start cell
 * nor its kind, so its callers do that first.
 */
#include "board/Groups.h"

#include "board/ParamDefine.h"
#include "core/Saturate.h"

namespace board {

namespace {

constexpr int32_t kBlank = ParamDefine::ToInt(ParamDefine::Block::Blank);

}  // namespace

// Depth first from a_start, the neighbours left, right, above and below.
Group GroupFrom(const Board& a_board, Cell a_start, CellSet& a_seen) {
  Group group;
  group.kind = a_board.At(a_start).m_BlockId;
  // Kept per group and apart from a_seen, so a blank between two groups is listed once in each of
  // them.
  CellSet blankSeen(a_board.width(), a_board.height());
  CellList stack{a_start};
  a_seen.Add(a_start);
  while (!stack.empty()) {
    const Cell cell = stack.back();
    stack.pop_back();
    group.members.push_back(cell);
    // A saturating add keeps a very large sum at the integer limit instead of overflowing.
    group.sum = SatAdd(group.sum, a_board.At(cell).m_Num);
    const Cell around[4] = {{cell.column - 1, cell.row},
                            {cell.column + 1, cell.row},
                            {cell.column, cell.row - 1},
                            {cell.column, cell.row + 1}};
    for (const Cell& next : around) {
      if (!a_board.Contains(next)) continue;
      const int32_t kind = a_board.At(next).m_BlockId;
      if (kind == kBlank) {
        if (!blankSeen.Has(next)) group.blanks.push_back(next);
        blankSeen.Add(next);
      } else if (kind == group.kind && !a_seen.Has(next)) {
        // Marked when pushed, not when popped: a cell reached from two members would otherwise be
        // stacked twice and its number added twice.
        a_seen.Add(next);
        stack.push_back(next);
      }
    }
  }
  return group;
}

bool Groupable(int32_t a_kind) { return ParamDefine::IsKind(a_kind) && a_kind != kBlank; }

std::optional<Group> GroupAt(const Board& a_board, Cell a_cell) {
  if (!a_board.Contains(a_cell) || !Groupable(a_board.At(a_cell).m_BlockId)) return std::nullopt;
  CellSet seen(a_board.width(), a_board.height());
  return GroupFrom(a_board, a_cell, seen);
}

void ForEachGroup(const Board& a_board, FunctionRef<void(const Group& a_group)> a_visit) {
  CellSet seen(a_board.width(), a_board.height());
  for (int32_t c = 0; c < a_board.width(); ++c) {
    for (int32_t r = 0; r < a_board.height(); ++r) {
      if (seen.Has(c, r) || !Groupable(a_board.At(c, r).m_BlockId)) continue;
      const Group group = GroupFrom(a_board, {c, r}, seen);
      // A lone panel is already in seen by now; it is only kept from the visitor.
      if (group.size() >= 2) a_visit(group);
    }
  }
}

std::vector<Group> AllGroups(const Board& a_board) {
  std::vector<Group> groups;
  ForEachGroup(a_board, [&groups](const Group& a_group) { groups.push_back(a_group); });
  return groups;
}

bool HasMove(const Board& a_board) {
  for (int32_t c = 0; c < a_board.width(); ++c) {
    for (int32_t r = 0; r < a_board.height(); ++r) {
      const int32_t kind = a_board.At(c, r).m_BlockId;
      if (!Groupable(kind)) continue;
      // Looking right and below is enough, because each shared edge is met from its left or upper
      // cell.
      if (c + 1 < a_board.width() && a_board.At(c + 1, r).m_BlockId == kind) return true;
      if (r + 1 < a_board.height() && a_board.At(c, r + 1).m_BlockId == kind) return true;
    }
  }
  return false;
}

int32_t HeldSum(const Board& a_board, Cell a_cell) {
  const std::optional<Group> group = GroupAt(a_board, a_cell);
  return group && group->size() >= 2 ? group->sum : 0;
}

}  // namespace board
