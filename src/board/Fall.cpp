/*
 * Builds new boards from a board it leaves unchanged. Fall packs each column downward and reports
 * the cells left open, and FillFromNext fills such cells from the next row. Both start from
 * OwnCells, so a cell they do not write keeps itself as its origin.
 */
#include "board/Fall.h"

#include "board/ParamDefine.h"

namespace board {

namespace {

Origins OwnCells(const Board& a_board) {
  Origins own;
  // Column by column, each from the top: the save order.
  for (int32_t c = 0; c < a_board.width(); ++c)
    for (int32_t r = 0; r < a_board.height(); ++r) own.push_back({c, r});
  return own;
}

}  // namespace

Drop Fall(const Board& a_board, const CellSet& a_emptied) {
  Drop drop{a_board, CellSet(a_board.width(), a_board.height()), OwnCells(a_board)};
  for (int32_t c = 0; c < a_board.width(); ++c) {
    // The row where the next kept panel lands. With height 5 and rows 1 and 3 emptied, rows 4, 2
    // and 0 land in 4, 3 and 2, leaving rows 1 and 0 empty.
    int32_t to = a_board.height() - 1;
    for (int32_t r = a_board.height() - 1; r >= 0; --r) {
      if (a_emptied.Has(c, r)) continue;
      drop.board.At(c, to) = a_board.At(c, r);
      drop.from[a_board.Index(c, to)] = {c, r};
      --to;
    }
    for (; to >= 0; --to) drop.empty.Add({c, to});
  }
  return drop;
}

bool ChestDue(int32_t a_countDown, bool a_afterSkill) { return !a_afterSkill && a_countDown == 0; }

bool BlankDue(int32_t a_countDown, bool a_afterSkill, bool a_enemyStanding) {
  return a_enemyStanding && !a_afterSkill && a_countDown == 0;
}

int32_t ChestSlot(int32_t a_empty, int32_t a_width, DrawRef a_draw) {
  const int32_t slot = a_draw(0, a_empty);
  return slot >= a_width ? slot % a_width : slot;
}

Refill FillFromNext(const Board& a_board, const CellSet& a_empty, std::span<const BlockParam> a_next,
                    int32_t a_chestSlot, NewPanelRef a_newPanel) {
  Refill refill{a_board, {}, OwnCells(a_board)};
  for (size_t c = 0; c < a_next.size() && !refill.next.full(); ++c) refill.next.push_back(a_next[c]);
  const Board& board = a_board;
  int32_t chest = a_chestSlot;
  for (int32_t c = 0; c < board.width(); ++c) {
    int32_t above = 1;
    for (int32_t r = board.height() - 1; r >= 0; --r) {
      if (!a_empty.Has(c, r)) continue;
      // A reference, so the panel drawn below replaces the one given away: three empty cells in a
      // column take the old panel, then two new ones, with origins -1, -2 and -3.
      BlockParam& slot = refill.next[static_cast<size_t>(c)];
      refill.board.At(c, r) = slot;
      if (slot.m_BlockId == ParamDefine::ToInt(ParamDefine::Block::Blank)) refill.blankArrived = true;
      if (slot.m_BlockId == ParamDefine::ToInt(ParamDefine::Block::Box)) refill.chestArrived = true;
      slot = a_newPanel(chest == 0);
      refill.from[board.Index(c, r)] = {c, -above};
      // Counts every refill, so a start of 2 makes the third new panel the chest.
      --chest;
      ++above;
    }
  }
  return refill;
}

}  // namespace board
