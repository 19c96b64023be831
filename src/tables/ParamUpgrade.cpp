/*
 * Holds one fixed row per upgrade and works out values and prices from it with linear formulas. A
 * caller first fetches the row by type, then asks that row for a value or price at a level; the
 * rows are never changed. The sums run in 64 bits and are clamped on the way out.
 */
#include "tables/ParamUpgrade.h"

#include <algorithm>
#include <limits>


namespace {

using ID = TextData::eID;
using T = ParamUpgrade::eType;

int32_t Saturate(int64_t a_value) {
  return static_cast<int32_t>(std::clamp<int64_t>(a_value, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

}  // namespace

// Row 3 takes title 004: title 003 is a text no row shows.
constinit const std::array<ParamUpgrade, ParamUpgrade::kNum> ParamUpgrade::m_Param = {{
    {ID::ZAM_UPGRADE_TITLE_000, ID::ZAM_UPGRADE_PARAM_001, ID::ZAM_UPGRADE_PARAM_003, T::PaneRed, true, false, 0,
     1000, 100, 10, 989, false, 0},
    {ID::ZAM_UPGRADE_TITLE_001, ID::ZAM_UPGRADE_PARAM_001, ID::ZAM_UPGRADE_PARAM_003, T::PaneBlue, true, false, 0,
     1000, 100, 10, 989, false, 1},
    {ID::ZAM_UPGRADE_TITLE_002, ID::ZAM_UPGRADE_PARAM_001, ID::ZAM_UPGRADE_PARAM_003, T::PaneGreen, true, false, 0,
     1000, 100, 10, 989, false, 2},
    {ID::ZAM_UPGRADE_TITLE_004, ID::ZAM_UPGRADE_PARAM_000, ID::ZAM_UPGRADE_PARAM_000, T::SkillRed, true, false, 0,
     5000, 200, -1, 100, false, 3},
    {ID::ZAM_UPGRADE_TITLE_005, ID::ZAM_UPGRADE_PARAM_000, ID::ZAM_UPGRADE_PARAM_000, T::SkillBlue, true, false, 0,
     5000, 250, -1, 100, false, 4},
    {ID::ZAM_UPGRADE_TITLE_006, ID::ZAM_UPGRADE_PARAM_000, ID::ZAM_UPGRADE_PARAM_000, T::SkillGreen, true, false, 0,
     5000, 300, -1, 100, false, 5},
    {ID::ZAM_UPGRADE_TITLE_007, ID::ZAM_UPGRADE_PARAM_002, ID::ZAM_UPGRADE_PARAM_000, T::SatanBattleTurnUp, true, true,
     0, 2000, 0, 15, 10, true, 9},
}};

// The type's number is the index, so the rows must follow the enum's order; at() throws for a type
// outside the table.
const ParamUpgrade& ParamUpgrade::GetParam(eType a_type) {
  return m_Param.at(static_cast<size_t>(a_type));
}

// Level 0 gives the base. PaneRed at level 3 is 100 + 3 x 10 = 130, while SkillRed falls as it
// rises: 200 - 3 = 197. The result is not held to m_ValMax.
int32_t ParamUpgrade::GetParam(int32_t a_upg_cnt) const {
  return Saturate(int64_t{m_ValBase} + int64_t{a_upg_cnt} * m_ValUpg);
}

// SatanBattleTurnUp, level 2 at stage level 7: 2 x 2000 x 7 = 28000. PaneRed ignores the stage, so
// its level 2 costs 2000.
int32_t ParamUpgrade::GetPrice(int32_t a_upgradecnt_next, int32_t a_stage_lv) const {
  int64_t price = int64_t{a_upgradecnt_next} * m_CoinNum;
  if (m_Stage) {
    // Both factors fit 32 bits, so the product of all three fits after a clamp.
    price = int64_t{Saturate(price)} * a_stage_lv;
  }
  return Saturate(price);
}
