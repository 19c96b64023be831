/*
 * Walks the board in reading order and floods each group from the first of its cells it meets,
 * which is what makes that cell the source of the group's id.
 */
#include "board/Labelling.h"

#include "board/Groups.h"

namespace board {

Labelling Label(const Board& a_board, FinishTest a_finishes) {
  Labelling result;
  result.height = a_board.height();
  result.blanksGoing = CellSet(a_board.width(), a_board.height());
  // Every group's members go into one mask, so each cell is searched once.
  CellSet seen(a_board.width(), a_board.height());

  for (int32_t r = 0; r < a_board.height(); ++r) {
    for (int32_t c = 0; c < a_board.width(); ++c) {
      if (result.labels[a_board.Index(c, r)] != 0 || !Groupable(a_board.At(c, r).m_BlockId)) continue;
      const Group group = GroupFrom(a_board, {c, r}, seen);
      // With width 5, a group first met at column 2, row 1 gets 1 + 1 * 5 + 2 = 8.
      const int32_t id = GroupId(a_board.width(), {c, r});
      for (const Cell& member : group.members) result.labels[a_board.Index(member.column, member.row)] = id;
      for (const Cell& blank : group.blanks) result.labels[a_board.Index(blank.column, blank.row)] = kLabelBlankReached;
      // A lone panel keeps its id and still marks its blanks as reached, but its state stays
      // Single.
      if (group.size() < 2) continue;
      GroupState& state = result.states[static_cast<size_t>(id)];
      if (!group.IsTen()) {
        state = GroupState::Plain;
        continue;
      }
      result.anyTen = true;
      // An empty a_finishes is tested before the call, so it gives Ten.
      state = a_finishes && a_finishes(group.kind, group.sum) ? GroupState::TenFinish : GroupState::Ten;
      for (const Cell& blank : group.blanks) result.blanksGoing.Add(blank);
    }
  }
  return result;
}

}  // namespace board
