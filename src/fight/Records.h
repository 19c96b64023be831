#pragma once
// The records a board sets as it settles.

#include <vector>

#include "board/Board.h"
#include "board/Move.h"

class SaveData;

namespace fight {

// The highest number on a panel of the board or of its next row becomes the
// highest-panel record when it beats it.
void NoteHighestPanel(SaveData& a_save, const board::Board& a_board,
                      const std::vector<BlockParam>& a_nextRow);
// A move's tapped panel counts up to the move's number as it takes the
// emptied panels' numbers; the record sees that count even when the panel
// goes with a ten-erase.
void NoteMove(SaveData& a_save, const board::Move& a_move);

}  // namespace fight
