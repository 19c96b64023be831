/*
 * Works out the reincarnation bonuses, the levels gained and the erase score, with saturating
 * steps because levels, sums and combos can grow large.
 */
#include "save/ParamCalc.h"

#include "core/Saturate.h"
#include "save/SaveData.h"
#include "tables/ParamReborn.h"

int32_t ParamCalc::GetRebornValWithLv(RebornType a_type, int32_t a_lv) {
  // Added in 64 bits, since ten times a large level may not fit 32; level 5 on a base of 100 gives
  // 150.
  const int64_t value = int64_t{kRebornParam.at(static_cast<size_t>(a_type))} + int64_t{10} * a_lv;
  return SatNarrow(value);
}

int32_t ParamCalc::GetRebornVal(RebornType a_type) {
  return GetRebornValWithLv(a_type, SaveData::Instance().GetRebornCount(a_type));
}

int32_t ParamCalc::CalcRebornVal(RebornType a_type, int32_t a_val) {
  const int32_t bonus = GetRebornVal(a_type);
  if (a_type == RebornType::PaneCount) return bonus;
  // A bonus of 150 becomes a factor of 1.5, turning 30 into 45.
  const float percent = static_cast<float>(bonus) * 0.01f;
  const float value = static_cast<float>(a_val) * percent;
  return SatRound<int32_t>(value);
}

int32_t ParamCalc::CalcRebornLvUpNum(int32_t a_stage_lv) {
  const float stage = static_cast<float>(a_stage_lv);
  // Stage 50 gives 4.75, cut to 4, so 5 levels; the added 1 means even stage 0 gains a level.
  return SatAdd(SatFromFloat<int32_t>(stage * stage * 0.0019f), 1);
}

bool ParamCalc::IsRebornOpen() {
  const SaveData& save = SaveData::Instance();
  if (save.m_NowStageLevel == kRebornOpenLv) return !save.m_EnemySatan;
  return save.m_NowStageLevel > kRebornOpenLv;
}

int32_t ParamCalc::EraseCalcScore(int32_t a_total_num, int32_t /*a_type*/, int32_t m_combo) {
  // A sum of 30 gives 75 here and 900 / 20 = 45 below, so 120, or 240 at combo 2.
  const int32_t linear = SatFromFloat<int32_t>(static_cast<float>(a_total_num) * 2.5f);
  const int64_t square = int64_t{a_total_num} * a_total_num;
  const int32_t quadratic = SatNarrow(square / 20);
  return SatMul(m_combo, SatAdd(linear, quadratic));
}
