/*
 * Computes the board after a slider or palette skill as a copy, leaving the given board unchanged.
 */
#include "board/Skills.h"

#include "board/ParamDefine.h"

namespace board {

Board RotateRow(const Board& a_board, int32_t a_row, bool a_toLeft) {
  Board rotated = a_board;
  const int32_t width = a_board.width();
  for (int32_t c = 0; c < width; ++c) {
    // Adding width before subtracting 1 keeps the index from going negative: with width 5, cell 0
    // takes from (0 + 4) % 5 = 4.
    const int32_t from = a_toLeft ? (c + 1) % width : (c + width - 1) % width;
    rotated.At(c, a_row) = a_board.At(from, a_row);
  }
  return rotated;
}

int32_t PaletteColour(int32_t a_tapped, DrawRef a_draw) {
  // Green is the last colour, so this is the exclusive upper bound of the draw.
  const int32_t colours = ParamDefine::ToInt(ParamDefine::Block::Green) + 1;
  int32_t colour = a_draw(0, colours);
  while (colour == a_tapped) colour = a_draw(0, colours);
  return colour;
}

Board Recolour(const Board& a_board, int32_t a_from, int32_t a_to) {
  Board recoloured = a_board;
  for (int32_t c = 0; c < a_board.width(); ++c)
    for (int32_t r = 0; r < a_board.height(); ++r)
      if (recoloured.At(c, r).m_BlockId == a_from) recoloured.At(c, r).m_BlockId = a_to;
  return recoloured;
}

}  // namespace board
