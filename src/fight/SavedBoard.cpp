/*
 * Copies saved panels over a dealt board and notes which cells they reached.
 */
#include "fight/SavedBoard.h"

#include <algorithm>

#include "board/ParamDefine.h"
#include "save/ParamCalc.h"
#include "save/SaveData.h"

namespace fight {

SavedBoard RestoreBoard(const SaveData& a_save, const board::Board& a_dealt) {
  SavedBoard saved{a_dealt, board::CellSet(a_dealt.width(), a_dealt.height())};
  if (!a_save.m_BlockInfo) return saved;
  const SaveData::BlockInfo& info = *a_save.m_BlockInfo;
  const int32_t max = ParamCalc::GetRebornVal(RebornType::PaneCount);
  for (int32_t x = 0; x < a_dealt.width(); ++x) {
    for (int32_t y = 0; y < a_dealt.height(); ++y) {
      // On a board 6 high, cell (1, 2) reads entry 8. The size is tested first, so a short list is
      // not read past its end.
      const size_t index = a_dealt.Index(x, y);
      if (index >= info.size() || !info[index]) continue;
      BlockParam& cell = saved.board.At(x, y);
      cell.m_Num = std::clamp(info[index]->m_Num, 0, max);
      if (ParamDefine::IsKind(info[index]->m_BlockId)) cell.m_BlockId = info[index]->m_BlockId;
      // Marked even when the saved kind was refused and only the number was taken.
      saved.restored.Add({x, y});
    }
  }
  return saved;
}

}  // namespace fight
