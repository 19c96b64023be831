/*
 * Passes panel numbers on to the record's SetRecodeNum, from a board and its next row or from a
 * move's tapped panel.
 */
#include "fight/Records.h"

#include <algorithm>

#include "save/SaveData.h"

namespace fight {

void NoteHighestPanel(SaveData& a_save, const board::Board& a_board,
                      const std::vector<BlockParam>& a_nextRow) {
  const auto byNum = [](const BlockParam& a_left, const BlockParam& a_right) {
    return a_left.m_Num < a_right.m_Num;
  };
  const auto& cells = a_board.cells();
  // An empty range gives its end iterator, which must not be read, so an empty row is passed over.
  if (auto it = std::max_element(cells.begin(), cells.end(), byNum); it != cells.end())
    a_save.SetRecodeNum(it->m_Num);
  if (auto it = std::max_element(a_nextRow.begin(), a_nextRow.end(), byNum); it != a_nextRow.end())
    a_save.SetRecodeNum(it->m_Num);
}

void NoteMove(SaveData& a_save, const board::Move& a_move) {
  a_save.SetRecodeNum(a_move.tappedNum);
}

}  // namespace fight
