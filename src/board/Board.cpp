/*
 * Sizes a board's storage and counts a set by scanning its flags.
 */
#include "board/Board.h"

#include <algorithm>

namespace board {

// The cell count uses the clamped members, so m_Cells must stay declared after both.
Board::Board(int32_t a_width, int32_t a_height, BlockParam a_fill)
    : m_Width(a_width > 0 ? a_width : 0),
      m_Height(a_height > 0 ? a_height : 0),
      m_Cells(static_cast<size_t>(m_Width) * static_cast<size_t>(m_Height), a_fill) {}

int32_t CellSet::Count() const { return static_cast<int32_t>(std::count(m_In.begin(), m_In.end(), true)); }

}  // namespace board
