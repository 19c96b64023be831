#pragma once
// The proportions of a window's frame ("ui/window"), as parts of the window's
// shorter side: the shadow's margin, the blue band, and the gold line inside
// the band where the frame ends. What a window holds keeps inside that line.

#include <algorithm>

namespace art {

inline constexpr float kWindowMargin = 0.03f;
inline constexpr float kWindowBand = 0.035f;
inline constexpr float kWindowInnerLine = kWindowMargin + kWindowBand * 1.6f;

// How far in from each edge of a window of a_width x a_height its frame reaches.
inline float WindowFrameInset(float a_width, float a_height) {
  return std::min(a_width, a_height) * kWindowInnerLine;
}

}  // namespace art
