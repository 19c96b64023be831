#pragma once
// After a move the panels above each emptied cell drop into it, keeping their
// order, and the empty cells left at the top of each column are filled from
// the next row, whose slots draw new panels as they give theirs away.

#include <cstdint>
#include <span>

#include "board/Board.h"
#include "board/Draw.h"

namespace board {

// Where the panel now in each cell comes from, by cell in save order: the
// cell it was in before the fall (its own when it stays), or for a panel from
// the next row (column, -n), n rows above the board.
using Origins = CellList;

struct Drop {
  Board board;
  // The top cells of each column the fall left empty.
  CellSet empty;
  Origins from;
};

// The fall into the emptied cells of a_board, column by column.
Drop Fall(const Board& a_board, const CellSet& a_emptied);

// A gold chest is due on a refill when its countdown has come round to 0, and
// a blank panel likewise while the enemy still stands. A skill is not a move:
// the refill after one (a_afterSkill) brings neither, however due.
bool ChestDue(int32_t a_countDown, bool a_afterSkill);
bool BlankDue(int32_t a_countDown, bool a_afterSkill, bool a_enemyStanding);

// The gold chest's place among the a_empty refills when one is due: drawn
// from all of them, then kept within the first row of refills.
int32_t ChestSlot(int32_t a_empty, int32_t a_width, DrawRef a_draw);

struct Refill {
  Board board;
  Row next;
  Origins from;
  // A blank panel, a gold chest panel reached the board.
  bool blankArrived = false;
  bool chestArrived = false;
};

// Fills the a_empty cells of a_board column by column from the left, each from
// the bottom up, with the next-row panel of its column; after giving its panel
// the slot takes a_newPanel(chest), a gold chest when a_chestSlot refills have
// been made before it (-1: none). a_next holds one panel per column.
using NewPanelRef = FunctionRef<BlockParam(bool a_chest)>;
Refill FillFromNext(const Board& a_board, const CellSet& a_empty, std::span<const BlockParam> a_next,
                    int32_t a_chestSlot, NewPanelRef a_newPanel);

}  // namespace board
