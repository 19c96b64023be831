#pragma once
// Saturating arithmetic for values that can grow without bound: damage times a
// long combo, the hit points of a late Satan, coin rewards of high stages, the
// lifetime records. Signed overflow and out-of-range float conversions are
// undefined in C++, so every such value stops at its type's limit instead.

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

template <class T>
concept SatInteger = std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t>;

template <SatInteger T>
constexpr T SatAdd(T a_lhs, T a_rhs) {
  T result{};
  if (!__builtin_add_overflow(a_lhs, a_rhs, &result)) return result;
  return a_rhs > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <SatInteger T>
constexpr T SatSub(T a_lhs, T a_rhs) {
  T result{};
  if (!__builtin_sub_overflow(a_lhs, a_rhs, &result)) return result;
  return a_rhs < 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <SatInteger T>
constexpr T SatMul(T a_lhs, T a_rhs) {
  T result{};
  if (!__builtin_mul_overflow(a_lhs, a_rhs, &result)) return result;
  return (a_lhs < 0) == (a_rhs < 0) ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

// A 64-bit value narrowed to 32 bits, stopping at the 32-bit limits.
constexpr int32_t SatNarrow(int64_t a_value) {
  if (a_value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (a_value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(a_value);
}

// Truncation toward zero of a floating value, stopping at T's limits; NaN gives 0.
// The limit 2^31 (or 2^63) is exact in float and double, and every value inside
// it converts without undefined behaviour.
template <SatInteger T, class F>
  requires std::is_floating_point_v<F>
T SatFromFloat(F a_value) {
  constexpr F kLimit = -static_cast<F>(std::numeric_limits<T>::min());
  if (std::isnan(a_value)) return 0;
  if (a_value >= kLimit) return std::numeric_limits<T>::max();
  if (a_value < -kLimit) return std::numeric_limits<T>::min();
  return static_cast<T>(a_value);
}

// Rounds half away from zero (as the game's percentages do), then saturates.
template <SatInteger T, class F>
  requires std::is_floating_point_v<F>
T SatRound(F a_value) {
  return SatFromFloat<T>(std::round(a_value));
}
