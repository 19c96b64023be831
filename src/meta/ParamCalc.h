#pragma once
// Class-wide constants and formulas the rules share. Limits of the record's values
// and the reincarnation bonuses are here; the battle formulas join them.

#include <array>
#include <cstdint>

#include "meta/ParamReborn.h"

class ParamCalc {
 public:
  static constexpr int32_t kCoinMax = 999999999;
  static constexpr int64_t kRecodeMax = 99999999999;
  // Moves between two watched chest adverts.
  static constexpr int32_t m_AdsUnlockClickCount = 100;

  // Stage levels above this count as this for the level gain of a reincarnation.
  static constexpr int32_t kRebornTotalStageMax = 100;
  static constexpr int32_t kRebornLvMax = 90;
  static constexpr int32_t kRebornOpenLv = 17;
  // Each bonus's value at level 0, by ParamReborn::eType.
  static constexpr std::array<int32_t, ParamReborn::kNum> kRebornParam = {99, 100, 100, 100};

  // The bonus's value at a level: its base plus 10 per level (saturating).
  static int32_t GetRebornValWithLv(ParamReborn::eType a_type, int32_t a_lv);
  // The bonus's value at the player's current level.
  static int32_t GetRebornVal(ParamReborn::eType a_type);
  // A value after its bonus, percent applied in single precision and rounded half
  // away from zero. For PaneCount the panel maximum itself; a_val is ignored.
  static int32_t CalcRebornVal(ParamReborn::eType a_type, int32_t a_val);
};
