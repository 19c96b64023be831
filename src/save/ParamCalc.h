#pragma once
// Class-wide constants and formulas the rules share. Limits of the record's values
// and the reincarnation bonuses are here; the battle formulas join them.

#include <array>
#include <cstdint>

#include "tables/BonusKinds.h"

class ParamCalc {
 public:
  static constexpr int32_t kCoinMax = 999999999;
  static constexpr int64_t kRecodeMax = 99999999999;
  // Moves between two watched chest adverts.
  static constexpr int32_t m_AdsUnlockClickCount = 100;
  // The panel sum with which an advert chest's contents are sized.
  static constexpr int32_t m_AdsBoxPane = 10;

  // Stage levels above this count as this for the level gain of a reincarnation.
  static constexpr int32_t kRebornTotalStageMax = 100;
  static constexpr int32_t kRebornLvMax = 90;
  static constexpr int32_t kRebornOpenLv = 17;
  // Each bonus's value at level 0, by RebornType.
  static constexpr std::array<int32_t, kRebornTypeNum> kRebornParam = {99, 100, 100, 100};

  // The bonus's value at a level: its base plus 10 per level (saturating).
  static int32_t GetRebornValWithLv(RebornType a_type, int32_t a_lv);
  // The bonus's value at the player's current level.
  static int32_t GetRebornVal(RebornType a_type);
  // A value after its bonus, percent applied in single precision and rounded half
  // away from zero. For PaneCount the panel maximum itself; a_val is ignored.
  static int32_t CalcRebornVal(RebornType a_type, int32_t a_val);

  // Levels a reincarnation at stage level a_stage_lv gains: trunc(s x s x 0.0019)
  // + 1 in single precision, so reaching further pays more and more. Callers
  // clamp the stage to 0 ... kRebornTotalStageMax first.
  static int32_t CalcRebornLvUpNum(int32_t a_stage_lv);
  // Reincarnation opens once stage 17's Satan fight is over.
  static bool IsRebornOpen();

  // The score of a ten-erase of panels summing to a_total_num, times the move's
  // multiplier m_combo: m_combo x (trunc(S x 2.5) + S^2 / 20). Large sums grow
  // the score faster than linearly, which is what makes long merges pay. The
  // combo grows without bound, so the product saturates. a_type is not used.
  static int32_t EraseCalcScore(int32_t a_total_num, int32_t a_type, int32_t m_combo);
};
