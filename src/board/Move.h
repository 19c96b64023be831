#pragma once
// A tap on a group of two or more panels of one kind is a move: when the
// group's numbers add up to a multiple of ten it is erased together with the
// blank panels beside it (a ten-erase); otherwise it merges into the tapped
// panel (a summing move). The battle's damage, gauges and combo follow from
// the outcome; the board's share is here.

#include <cstdint>
#include <optional>

#include "board/Board.h"

namespace board {

struct Move {
  Cell tapped;
  int32_t kind = 0;
  // The group, as the search reached it.
  CellList members;
  // The blank panels a ten-erase takes along.
  CellList blanks;
  int32_t sum = 0;
  bool ten = false;
  // Every cell the move empties: the group and its blanks for a ten-erase,
  // the group but the tapped panel for a sum.
  CellSet emptied;
  // What the tapped panel ends at once it has taken every emptied panel's
  // number, at most the panel maximum: the merged panel of a sum. A ten-erase
  // empties the tapped panel too, which still takes every number, its own
  // included: never shown, but the highest-panel record sees it.
  int32_t tappedNum = 0;

  int32_t MemberCount() const { return static_cast<int32_t>(members.size()); }
};

// The move a tap on a_cell makes; nothing for a blank or lone panel.
// a_numMax is the panel maximum.
std::optional<Move> Tap(const Board& a_board, Cell a_cell, int32_t a_numMax);

// The eraser: the one panel at a_cell goes, whatever its kind, blank panels
// included. It counts as a ten-erase when its own number is a multiple of ten.
// a_cell must lie on the board.
Move EraseOne(const Board& a_board, Cell a_cell, int32_t a_numMax);

// The board after a_move, before anything falls: the merged panel holds its
// new number; the emptied cells still hold what they held.
Board AfterMove(const Board& a_board, const Move& a_move);

// A boss or Satan (a_tenFinishOnly) can only be finished by a ten-erase: a
// blow by any other move that leaves it at a_hpAfter <= 0 leaves it at 1.
bool SparesTheEnemy(bool a_tenFinishOnly, const Move& a_move, int32_t a_hpAfter);

}  // namespace board
