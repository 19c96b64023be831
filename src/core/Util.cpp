#include "core/Util.h"

#include <cmath>
#include <type_traits>

#include "core/FrameRate.h"

namespace {

// NaN compares false with everything and would slip through a clamp as if
// it were in range; treat it as below the range instead.
template <class V>
bool IsBelow(V a_value, V a_min) {
  if constexpr (std::is_floating_point_v<V>) {
    if (std::isnan(a_value)) return true;
  }
  return a_value < a_min;
}

// A value outside a_min .. a_max becomes a_belowTo or a_aboveTo; true when it was outside.
template <class V>
bool ReplaceOutside(V& a_ret, V a_value, V a_min, V a_max, V a_belowTo, V a_aboveTo) {
  const bool below = IsBelow(a_value, a_min);
  const bool above = !below && a_value > a_max;
  a_ret = below ? a_belowTo : above ? a_aboveTo : a_value;
  return below || above;
}

template <class V>
bool ClampImpl(V& a_ret, V a_value, V a_min, V a_max) {
  return ReplaceOutside(a_ret, a_value, a_min, a_max, a_min, a_max);
}

template <class V>
bool ClampMinImpl(V& a_ret, V a_value, V a_min) {
  const bool below = IsBelow(a_value, a_min);
  a_ret = below ? a_min : a_value;
  return below;
}

// Past one end it comes back in at the other.
template <class V>
bool ClampLoopImpl(V& a_ret, V a_value, V a_min, V a_max) {
  return ReplaceOutside(a_ret, a_value, a_min, a_max, a_max, a_min);
}

}  // namespace

namespace Util {

bool Clamp(int32_t& a_ret, int32_t a_value, int32_t a_min, int32_t a_max) {
  return ClampImpl(a_ret, a_value, a_min, a_max);
}
bool Clamp(int64_t& a_ret, int64_t a_value, int64_t a_min, int64_t a_max) {
  return ClampImpl(a_ret, a_value, a_min, a_max);
}
bool Clamp(float& a_ret, float a_value, float a_min, float a_max) {
  return ClampImpl(a_ret, a_value, a_min, a_max);
}

bool ClampMin(int32_t& a_ret, int32_t a_value, int32_t a_min) {
  return ClampMinImpl(a_ret, a_value, a_min);
}
bool ClampMin(int64_t& a_ret, int64_t a_value, int64_t a_min) {
  return ClampMinImpl(a_ret, a_value, a_min);
}
bool ClampMin(float& a_ret, float a_value, float a_min) {
  return ClampMinImpl(a_ret, a_value, a_min);
}

bool ClampLoop(int32_t& a_ret, int32_t a_value, int32_t a_min, int32_t a_max) {
  return ClampLoopImpl(a_ret, a_value, a_min, a_max);
}
bool ClampLoop(int64_t& a_ret, int64_t a_value, int64_t a_min, int64_t a_max) {
  return ClampLoopImpl(a_ret, a_value, a_min, a_max);
}
bool ClampLoop(float& a_ret, float a_value, float a_min, float a_max) {
  return ClampLoopImpl(a_ret, a_value, a_min, a_max);
}

int32_t targetFrameRate() {
  return FrameRate::targetFrameRate();
}
void SetTargetFrameRate(int32_t a_fps) {
  FrameRate::SetTargetFrameRate(a_fps);
}

}  // namespace Util
