/*
 * Builds a board filled with one panel value.
 */
#include "board/Board.h"

#include <algorithm>

namespace board {

Board::Board(int32_t a_width, int32_t a_height, BlockParam a_fill)
    : m_Width(std::clamp(a_width, 0, kMaxWidth)), m_Height(std::clamp(a_height, 0, kMaxHeight)) {
  // size() uses the clamped sides, so the pushes never exceed kMaxCells.
  for (int32_t i = 0; i < size(); ++i) m_Cells.push_back(a_fill);
}

}  // namespace board
