#pragma once
// The reincarnation bonuses: their titles and value lines. What a bonus is worth
// at a level is ParamCalc's.

#include <array>
#include <cstdint>

#include "text/TextData.h"

class ParamReborn {
 public:
  enum class eType : int32_t {
    PaneCount = 0,
    Coin = 1,
    Damage = 2,
    SkillHealUp = 3,
    Num = 4,
  };
  static constexpr int32_t kNum = static_cast<int32_t>(eType::Num);

  TextData::eID m_ID;
  TextData::eID m_IDParam;
  eType m_Type;

  static const std::array<ParamReborn, kNum> m_Param;

  static const ParamReborn& GetParam(eType a_type);
};
