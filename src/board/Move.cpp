#include "board/Move.h"

#include <algorithm>

#include "board/Groups.h"
#include "core/Saturate.h"

namespace board {

namespace {

// The tapped panel takes each emptied panel's number in turn, column by column
// from the left and each from the top, capped at the maximum every time. When
// it is emptied itself it takes its own number as it stands by then.
int32_t TappedNum(const Board& a_board, const Move& a_move, int32_t a_numMax) {
  int32_t num = a_board.At(a_move.tapped).m_Num;
  for (int32_t c = 0; c < a_board.width(); ++c) {
    for (int32_t r = 0; r < a_board.height(); ++r) {
      if (!a_move.emptied.Has(c, r)) continue;
      const int32_t taken = Cell{c, r} == a_move.tapped ? num : a_board.At(c, r).m_Num;
      num = std::clamp(SatAdd(num, taken), 0, a_numMax);
    }
  }
  return num;
}

}  // namespace

std::optional<Move> Tap(const Board& a_board, Cell a_cell, int32_t a_numMax) {
  std::optional<Group> group = GroupAt(a_board, a_cell);
  if (!group || group->size() < 2) return std::nullopt;
  Move move;
  move.tapped = a_cell;
  move.kind = group->kind;
  move.sum = group->sum;
  move.ten = group->IsTen();
  move.emptied = CellSet(a_board.width(), a_board.height());
  for (const Cell& member : group->members) move.emptied.Add(member);
  if (move.ten) {
    for (const Cell& blank : group->blanks) move.emptied.Add(blank);
    move.blanks = group->blanks;
  } else {
    move.emptied.Remove(a_cell);
  }
  move.members = group->members;
  move.tappedNum = TappedNum(a_board, move, a_numMax);
  return move;
}

Move EraseOne(const Board& a_board, Cell a_cell, int32_t a_numMax) {
  Move move;
  move.tapped = a_cell;
  move.kind = a_board.At(a_cell).m_BlockId;
  move.members.push_back(a_cell);
  move.sum = a_board.At(a_cell).m_Num;
  move.ten = move.sum % kTenErase == 0;
  move.emptied = CellSet(a_board.width(), a_board.height());
  move.emptied.Add(a_cell);
  move.tappedNum = TappedNum(a_board, move, a_numMax);
  return move;
}

Board AfterMove(const Board& a_board, const Move& a_move) {
  Board after = a_board;
  after.At(a_move.tapped).m_Num = a_move.tappedNum;
  return after;
}

bool SparesTheEnemy(bool a_tenFinishOnly, const Move& a_move, int32_t a_hpAfter) {
  return a_tenFinishOnly && !a_move.ten && a_hpAfter <= 0;
}

}  // namespace board
