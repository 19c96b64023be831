#pragma once
// Small helpers shared by the whole game. Util is a namespace rather than a
// class so that the element lookups (FindChild, SearchChild, SafeDestroy) can
// join it from their own header, and code that only clamps never pulls in the
// element tree.

#include <cmath>
#include <cstdint>
#include <type_traits>

namespace Util {

namespace detail {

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

}  // namespace detail

// The clamps work on 32- and 64-bit integers and floats. The type is the one
// of a_ret; the bounds and the value convert to it.
template <class V>
concept ClampValue = std::is_same_v<V, int32_t> || std::is_same_v<V, int64_t> || std::is_same_v<V, float>;

// a_ret = a_min if a_value < a_min, else a_max if a_value > a_max, else
// a_value; true when a_value was outside the range. The lower bound is tested
// first, so with a_min > a_max a value below a_min still yields a_min.
// A float NaN is outside every range: it yields a_min and true.
template <ClampValue V>
bool Clamp(V& a_ret, std::type_identity_t<V> a_value, std::type_identity_t<V> a_min, std::type_identity_t<V> a_max) {
  return detail::ReplaceOutside(a_ret, a_value, a_min, a_max, a_min, a_max);
}

// a_ret = a_min if a_value < a_min, else a_value; true when raised.
template <ClampValue V>
bool ClampMin(V& a_ret, std::type_identity_t<V> a_value, std::type_identity_t<V> a_min) {
  const bool below = detail::IsBelow(a_value, a_min);
  a_ret = below ? a_min : a_value;
  return below;
}

// Wraps around at the ends: below a_min gives a_max, above a_max gives a_min,
// so stepping past either end of a list lands on the other end. True when
// wrapped.
template <ClampValue V>
bool ClampLoop(V& a_ret, std::type_identity_t<V> a_value, std::type_identity_t<V> a_min,
               std::type_identity_t<V> a_max) {
  return detail::ReplaceOutside(a_ret, a_value, a_min, a_max, a_max, a_min);
}

// The target frame rate of the frame-rate policy (FrameRate).
int32_t targetFrameRate();
void SetTargetFrameRate(int32_t a_fps);

}  // namespace Util
