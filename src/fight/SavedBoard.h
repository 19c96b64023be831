#pragma once
// The board a resumed game plays on, from the record's list of panels: one
// entry per cell, column by column, entry x * H + y for the cell (x, y).

#include "board/Board.h"

class SaveData;

namespace fight {

struct SavedBoard {
  board::Board board;
  // The cells the record gave a panel.
  board::CellSet restored;
};

// The record's entries laid over a_dealt, each number within the panel
// maximum. A list saved by a board of another size restores only the cells it
// covers; an absent entry leaves its cell as dealt, and a kind no panel has
// leaves the cell's kind.
SavedBoard RestoreBoard(const SaveData& a_save, const board::Board& a_dealt);

}  // namespace fight
