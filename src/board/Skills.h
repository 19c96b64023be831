#pragma once
// What the slider and the palette do to the board's values; the eraser's tap
// is EraseOne (Move.h). Each is followed by the same fall and refill as a move.

#include <cstdint>

#include "board/Board.h"
#include "board/Draw.h"

namespace board {

// The slider: row a_row moves one cell, the panel pushed off one end coming
// back in at the other. Toward the left, cell c takes what cell (c + 1) mod W
// held; toward the right, what (c - 1) mod W held.
Board RotateRow(const Board& a_board, int32_t a_row, bool a_toLeft);

// The palette's new colour for a tap on a panel of kind a_tapped: red, blue or
// green, drawn again while it is the tapped kind.
int32_t PaletteColour(int32_t a_tapped, DrawRef a_draw);

// Every panel of kind a_from turns a_to; blank and gold chest panels too.
Board Recolour(const Board& a_board, int32_t a_from, int32_t a_to);

}  // namespace board
