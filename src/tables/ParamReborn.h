#pragma once
// The reincarnation bonuses: their titles and value lines. What a bonus is worth
// at a level is ParamCalc's.

#include <array>
#include <cstdint>

#include "tables/BonusKinds.h"
#include "text/TextData.h"

class ParamReborn {
 public:
  using eType = RebornType;
  static constexpr int32_t kNum = kRebornTypeNum;

  TextData::eID m_ID;
  TextData::eID m_IDParam;
  eType m_Type;

  static const std::array<ParamReborn, kNum> m_Param;

  static const ParamReborn& GetParam(eType a_type);
};
