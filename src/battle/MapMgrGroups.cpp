// Groups on the board: the whole board is labelled again after every change,
// which at this size is cheaper than keeping it up to date and can never drift
// out of step with the panels. Each panel then shows what a tap on its group
// would do.

#include <algorithm>

#include "battle/MapMgr.h"
#include "board/Groups.h"
#include "board/Labelling.h"
#include "boardview/BlockObject.h"
#include "core/Saturate.h"
#include "engine/Time.h"
#include "save/ParamCalc.h"
#include "save/SaveData.h"

int32_t MapMgr::PredictTenDamage(int32_t a_type, int32_t a_sum) {
  const SaveData& save = SaveData::Instance();
  // The preview counts the next combo step but not the combo boost.
  const int32_t combo = SatAdd(save.m_BlockTenComboCnt, 1);
  return save.GetAttack(a_type, ParamCalc::EraseCalcScore(a_sum, a_type, combo));
}

bool MapMgr::TouchCheckState(bool a_anim) {
  // Every number is set again, within the panel maximum, and the panel redraws it.
  const int32_t max = BlockObject::GetNumMax();
  for (int32_t r = 0; r < m_HeightNum; ++r)
    for (int32_t c = 0; c < m_WidthNum; ++c) m_Board.At(c, r).m_Num = std::clamp(m_Board.At(c, r).m_Num, 0, max);
  m_StateTenNumMax = m_Screen.ShowNumbers(m_Board);

  const int32_t hp = SaveData::Instance().m_EnmeyHp;
  const board::Labelling labels =
      board::Label(m_Board, [hp](int32_t a_kind, int32_t a_sum) { return PredictTenDamage(a_kind, a_sum) >= hp; });
  m_StateTenGroup = labels.anyTen;
  if (a_anim) m_Screen.LightGroups(m_Board, labels);
  return m_StateTenGroup;
}

bool MapMgr::EraseCheck() { return board::HasMove(m_Board); }

int32_t MapMgr::TouchCheck(int32_t a_xx, int32_t a_yy) { return board::HeldSum(m_Board, {a_xx, a_yy}); }

bool MapMgr::CheckTotalNum() const {
  return m_Press.sum != 0 && m_Press.down && m_Press.heldFor >= board::kHeldSumSeconds * engine::Time::timeScale();
}

void MapMgr::CheckForAMove() {
  if (!EraseCheck()) m_IsNotPaneErase = true;
}
