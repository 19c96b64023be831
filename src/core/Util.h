#pragma once
// Small helpers shared by the whole game. Util is a namespace rather than a
// class so that the element lookups (FindChild, SearchChild, SafeDestroy) can
// join it from their own header, and code that only clamps never pulls in the
// element tree.

#include <cstdint>

namespace Util {

// a_ret = a_min if a_value < a_min, else a_max if a_value > a_max, else
// a_value; true when a_value was outside the range. The lower bound is tested
// first, so with a_min > a_max a value below a_min still yields a_min.
// A float NaN is outside every range: it yields a_min and true.
bool Clamp(int32_t& a_ret, int32_t a_value, int32_t a_min, int32_t a_max);
bool Clamp(int64_t& a_ret, int64_t a_value, int64_t a_min, int64_t a_max);
bool Clamp(float& a_ret, float a_value, float a_min, float a_max);

// a_ret = a_min if a_value < a_min, else a_value; true when raised.
bool ClampMin(int32_t& a_ret, int32_t a_value, int32_t a_min);
bool ClampMin(int64_t& a_ret, int64_t a_value, int64_t a_min);
bool ClampMin(float& a_ret, float a_value, float a_min);

// Wraps around at the ends: below a_min gives a_max, above a_max gives a_min,
// so stepping past either end of a list lands on the other end. True when
// wrapped.
bool ClampLoop(int32_t& a_ret, int32_t a_value, int32_t a_min, int32_t a_max);
bool ClampLoop(int64_t& a_ret, int64_t a_value, int64_t a_min, int64_t a_max);
bool ClampLoop(float& a_ret, float a_value, float a_min, float a_max);

// The target frame rate of the frame-rate policy (FrameRate).
int32_t targetFrameRate();
void SetTargetFrameRate(int32_t a_fps);

}  // namespace Util
