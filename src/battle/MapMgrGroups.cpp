// Groups: the edge-connected panels of one kind. The whole board is labelled
// again after every change, which at this size is cheaper than keeping it up to
// date and can never drift out of step with the panels.

#include "battle/MapMgr.h"
#include "core/Saturate.h"
#include "engine/Time.h"
#include "save/ParamCalc.h"
#include "save/SaveData.h"

namespace {

constexpr int32_t kBlank = ParamDefine::ToInt(ParamDefine::Block::Blank);

}  // namespace

bool MapMgr::ObjectCheck(int32_t a_type, int32_t a_xx, int32_t a_yy) {
  if (!m_BlockObjectTouch.Contains(a_xx, a_yy) || m_BlockObjectTouch(a_xx, a_yy) != 0) return false;
  const int32_t kind = Block(a_xx, a_yy).GetType();
  if (kind != a_type) {
    m_BlockObjectTouch(a_xx, a_yy) = kind == kBlank ? kLabelBlank : kLabelOther;
    return false;
  }
  ++m_BlockObjectTouchCount;
  m_BlockObjectTouch(a_xx, a_yy) = kLabelMember;
  ObjectCheck(a_type, a_xx - 1, a_yy);
  ObjectCheck(a_type, a_xx + 1, a_yy);
  ObjectCheck(a_type, a_xx, a_yy - 1);
  ObjectCheck(a_type, a_xx, a_yy + 1);
  return true;
}

int32_t MapMgr::ObjectCheck2(int32_t a_type, int32_t a_xx, int32_t a_yy, int32_t a_check_val) {
  if (!m_BlockObjectTouch.Contains(a_xx, a_yy) || m_BlockObjectTouch(a_xx, a_yy) != 0) return 0;
  const BlockObject& cell = Block(a_xx, a_yy);
  if (cell.GetType() != a_type) {
    // A neighbour of another colour stays unlabelled: it starts a group of its own.
    if (cell.GetType() == kBlank) m_BlockObjectTouch(a_xx, a_yy) = kLabelBlankReached;
    return 0;
  }
  ++m_BlockObjectTouchCount;
  m_BlockObjectTouch(a_xx, a_yy) = a_check_val;
  return cell.GetNum() + ObjectCheck2(a_type, a_xx - 1, a_yy, a_check_val) +
         ObjectCheck2(a_type, a_xx + 1, a_yy, a_check_val) + ObjectCheck2(a_type, a_xx, a_yy - 1, a_check_val) +
         ObjectCheck2(a_type, a_xx, a_yy + 1, a_check_val);
}

int32_t MapMgr::PredictTenDamage(int32_t a_type, int32_t a_sum) {
  const SaveData& save = SaveData::Instance();
  // The preview counts the next combo step but not the combo boost.
  const int32_t combo = SatAdd(save.m_BlockTenComboCnt, 1);
  return save.GetAttack(a_type, ParamCalc::EraseCalcScore(a_sum, a_type, combo));
}

bool MapMgr::TouchCheckState(bool a_anim) {
  m_StateTenGroup = false;
  m_StateTenNumMax = false;
  m_BlockObjectTouchCount = 0;
  for (int32_t r = 0; r < m_HeightNum; ++r) {
    for (int32_t c = 0; c < m_WidthNum; ++c) {
      m_BlockObjectTouch(c, r) = 0;
      BlockObject& cell = Block(c, r);
      if (cell.SetNum(cell.GetNum())) m_StateTenNumMax = true;
    }
  }

  const int32_t hp = SaveData::Instance().m_EnmeyHp;
  m_GroupState[0] = kGroupSingle;
  for (int32_t r = 0; r < m_HeightNum; ++r) {
    for (int32_t c = 0; c < m_WidthNum; ++c) {
      const int32_t id = GroupId(c, r);
      int32_t& state = m_GroupState[static_cast<size_t>(id)];
      state = kGroupSingle;
      const int32_t kind = Block(c, r).GetType();
      if (kind == kBlank || m_BlockObjectTouch(c, r) != 0) continue;
      m_BlockObjectTouchCount = 0;
      const int32_t sum = ObjectCheck2(kind, c, r, id);
      if (m_BlockObjectTouchCount < 2) continue;
      if (sum % 10 == 0) {
        m_StateTenGroup = true;
        state = PredictTenDamage(kind, sum) >= hp ? kGroupTenFinish : kGroupTen;
      } else {
        state = kGroupPlain;
      }
    }
  }
  if (!a_anim) return m_StateTenGroup;

  using eAnim = BlockObject::eAnim;
  m_BlockObjectBlankAnim.Fill(0);
  bool anyTen = false;
  for (int32_t r = 0; r < m_HeightNum; ++r) {
    for (int32_t c = 0; c < m_WidthNum; ++c) {
      BlockObject& cell = Block(c, r);
      const int32_t label = m_BlockObjectTouch(c, r);
      const int32_t state = label == kLabelBlankReached ? kGroupSingle : m_GroupState[static_cast<size_t>(label)];
      switch (state) {
        case kGroupPlain:
          cell.SetAnim(eAnim::Group);
          break;
        case kGroupTen:
          cell.SetAnim(eAnim::Ten);
          CheckBlankPaneGroup(c, r);
          anyTen = true;
          break;
        case kGroupTenFinish:
          cell.SetAnim(eAnim::Tenfinish);
          CheckBlankPaneGroup(c, r);
          anyTen = true;
          break;
        default:
          cell.SetAnim(eAnim::Stay);
          break;
      }
    }
  }
  // A blank panel that would vanish with a neighbouring ten-erase says so.
  for (int32_t r = 0; r < m_HeightNum; ++r) {
    for (int32_t c = 0; c < m_WidthNum; ++c) {
      BlockObject& cell = Block(c, r);
      if (cell.GetType() != kBlank) continue;
      cell.SetAnim(m_BlockObjectBlankAnim(c, r) == 1 ? eAnim::Group : eAnim::Stay);
    }
  }
  return anyTen;
}

void MapMgr::CheckBlankPaneGroup(int32_t a_xx, int32_t a_yy) {
  static constexpr int32_t kSteps[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
  for (const auto& step : kSteps) {
    const int32_t c = a_xx + step[0];
    const int32_t r = a_yy + step[1];
    if (m_BlockObjectBlankAnim.Contains(c, r) && Block(c, r).GetType() == kBlank) m_BlockObjectBlankAnim(c, r) = 1;
  }
}

bool MapMgr::EraseCheck() {
  for (int32_t r = 0; r < m_HeightNum; ++r) {
    for (int32_t c = 0; c < m_WidthNum; ++c) {
      const int32_t kind = Block(c, r).GetType();
      if (kind == kBlank) continue;
      m_BlockObjectTouch.Fill(0);
      m_BlockObjectTouchCount = 0;
      ObjectCheck(kind, c, r);
      if (m_BlockObjectTouchCount >= 2) return true;
    }
  }
  return false;
}

int32_t MapMgr::TouchCheck(int32_t a_xx, int32_t a_yy) {
  if (!m_BlockObject.Contains(a_xx, a_yy)) return 0;
  const int32_t kind = Block(a_xx, a_yy).GetType();
  if (kind == kBlank) return 0;
  m_BlockObjectTouch.Fill(0);
  m_BlockObjectTouchCount = 0;
  ObjectCheck(kind, a_xx, a_yy);
  if (m_BlockObjectTouchCount == 1) return 0;
  int32_t sum = 0;
  for (int32_t r = 0; r < m_HeightNum; ++r)
    for (int32_t c = 0; c < m_WidthNum; ++c)
      if (m_BlockObjectTouch(c, r) == kLabelMember) sum += Block(c, r).GetNum();
  return sum;
}

bool MapMgr::CheckTotalNum() const {
  return m_ClickNum != 0 && m_ClickStart && m_ClickTime >= kClickSumTime * engine::Time::timeScale();
}
