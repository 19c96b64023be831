// Groups on the board: the whole board is labelled again after every change,
// which at this size is cheaper than keeping it up to date and can never drift
// out of step with the panels. Each panel then shows what a tap on its group
// would do.

#include <algorithm>

#include "battle/MapMgr.h"
#include "board/Groups.h"
#include "board/Labelling.h"
#include "boardview/BlockObject.h"
#include "fight/Strike.h"
#include "save/SaveData.h"

bool MapMgr::TouchCheckState(bool a_anim) {
  // Every number is set again, within the panel maximum, and the panel redraws it.
  const int32_t max = BlockObject::GetNumMax();
  for (int32_t r = 0; r < m_HeightNum; ++r)
    for (int32_t c = 0; c < m_WidthNum; ++c) m_Board.At(c, r).m_Num = std::clamp(m_Board.At(c, r).m_Num, 0, max);
  m_Signs.panelAtMaximum = m_Screen.ShowNumbers(m_Board);

  const SaveData& save = SaveData::Instance();
  const board::Labelling labels = board::Label(m_Board, [&save](int32_t a_kind, int32_t a_sum) {
    return fight::PredictTenDamage(save, a_kind, a_sum) >= save.m_EnmeyHp;
  });
  m_Signs.tenGroup = labels.anyTen;
  if (a_anim) m_Screen.LightGroups(m_Board, labels);
  return m_Signs.tenGroup;
}

bool MapMgr::EraseCheck() { return board::HasMove(m_Board); }

int32_t MapMgr::TouchCheck(int32_t a_xx, int32_t a_yy) { return board::HeldSum(m_Board, {a_xx, a_yy}); }

void MapMgr::CheckForAMove() {
  if (!EraseCheck()) m_IsNotPaneErase = true;
}
