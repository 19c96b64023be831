/*
 * Turns a bonus's level into its value and applies that value to an amount, with the level read
 * from the save record.
 */
#include "meta/ParamCalc.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "save/SaveData.h"

namespace {

int32_t SaturateFloat(float a_value) {
  // 2^31 is exactly representable; every float below it converts safely.
  constexpr float kLimit = 2147483648.0f;
  // NaN and out-of-range floats are caught first, because converting them to an integer is
  // undefined behaviour.
  if (std::isnan(a_value)) return 0;
  if (a_value >= kLimit) return std::numeric_limits<int32_t>::max();
  if (a_value < -kLimit) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(a_value);
}

}  // namespace

int32_t ParamCalc::GetRebornValWithLv(ParamReborn::eType a_type, int32_t a_lv) {
  // Worked out in 64 bits so that no level can overflow before the clamp.
  const int64_t value = int64_t{kRebornParam.at(static_cast<size_t>(a_type))} + int64_t{10} * a_lv;
  return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

int32_t ParamCalc::GetRebornVal(ParamReborn::eType a_type) {
  return GetRebornValWithLv(a_type, SaveData::Instance().GetRebornCount(a_type));
}

// Coin at level 3 is worth 130, so 50 becomes 65; PaneCount at level 3 gives 129.
int32_t ParamCalc::CalcRebornVal(ParamReborn::eType a_type, int32_t a_val) {
  const int32_t bonus = GetRebornVal(a_type);
  if (a_type == ParamReborn::eType::PaneCount) return bonus;
  const float percent = static_cast<float>(bonus) * 0.01f;
  const float value = static_cast<float>(a_val) * percent;
  return SaturateFloat(std::round(value));
}
