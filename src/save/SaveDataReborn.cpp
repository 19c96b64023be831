// What a reincarnation does to the record: the bonus it raises, the undo of a
// redo, and the reset back to stage 1.

#include <algorithm>

#include "core/Saturate.h"
#include "save/ParamCalc.h"
#include "save/SaveData.h"
#include "tables/ParamStage.h"
#include "tables/ParamUpgrade.h"

namespace {

constexpr int32_t kRedoPriceStep = 1'000'000;

int32_t& Level(std::array<int32_t, kRebornTypeNum>& a_levels, RebornType a_type) {
  return a_levels.at(static_cast<size_t>(a_type));
}

int32_t ClampLevel(int64_t a_lv) {
  return static_cast<int32_t>(std::clamp<int64_t>(a_lv, 0, ParamCalc::kRebornLvMax));
}

}  // namespace

void SaveData::Reborn(RebornType a_type, int32_t a_lv) {
  int32_t& level = Level(m_Reborn, a_type);
  level = ClampLevel(int64_t{level} + a_lv);
}

bool SaveData::RebornRivers(RebornType a_type, int32_t a_lv) {
  int32_t& level = Level(m_Reborn, a_type);
  if (level == 0) return false;
  level = ClampLevel(a_lv);
  return true;
}

void SaveData::RebornExec() {
  // The stage reached goes into its record before the position is given up.
  NextEnemy();
  NextStage();
  m_NowStageLevel = 1;
  m_NowStageEnemy = 1;
  for (const ParamUpgrade& row : ParamUpgrade::m_Param) {
    m_Upgrade[static_cast<size_t>(row.m_Type)] = 0;
    m_UpgradeUnlock[static_cast<size_t>(row.m_Type)] = row.m_UnlockStageLv == 0;
  }
  m_PlayerLife = kPlayerLifeMax;
  m_CoinNum = 0;
  m_BlockRed = 0;
  m_BlockBlue = 0;
  m_BlockGreen = 0;
  m_EnemySatan = false;
  m_EnmeyHp = ParamStage::Get(1, 1).GetMonster().GetHpMax();
}

bool SaveData::IsRebornMax() const {
  return GetRebornTotalCount() >= kRebornTypeNum * ParamCalc::kRebornLvMax;
}

int32_t SaveData::GetRebornNextCost() const {
  // Far beyond any real game the price would pass the 32-bit range; it stops
  // at its limit, which no window's coins can reach.
  return SatMul(SatAdd(m_RebornCount, 1), kRedoPriceStep);
}

void SaveData::AddRebornCount() { m_RebornCount = SatAdd(m_RebornCount, 1); }
