#pragma once
// The upgrades and the reincarnation bonuses, numbered as the save record's
// level arrays and the two tables index them. They stand apart from the tables
// so that the record can name them without the tables' texts.

#include <cstdint>

enum class UpgradeType : int32_t {
  PaneRed = 0,
  PaneBlue = 1,
  PaneGreen = 2,
  SkillRed = 3,
  SkillBlue = 4,
  SkillGreen = 5,
  SatanBattleTurnUp = 6,
  Num = 7,
};

enum class RebornType : int32_t {
  PaneCount = 0,
  Coin = 1,
  Damage = 2,
  SkillHealUp = 3,
  Num = 4,
};

inline constexpr int32_t kUpgradeTypeNum = static_cast<int32_t>(UpgradeType::Num);
inline constexpr int32_t kRebornTypeNum = static_cast<int32_t>(RebornType::Num);
