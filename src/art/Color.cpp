/*
 * Plain per-channel sums on straight-alpha colours; amounts are not clamped, so values outside
 * 0..1 run past the end colours.
 */
#include "art/Color.h"

#include <cmath>

namespace art {

Color Hex(uint32_t a_rgb, float a_alpha) {
  return {((a_rgb >> 16) & 0xff) / 255.0f, ((a_rgb >> 8) & 0xff) / 255.0f, (a_rgb & 0xff) / 255.0f,
          a_alpha};
}

Color Mix(Color a_from, Color a_to, float a_t) {
  return {a_from.r + (a_to.r - a_from.r) * a_t, a_from.g + (a_to.g - a_from.g) * a_t,
          a_from.b + (a_to.b - a_from.b) * a_t, a_from.a + (a_to.a - a_from.a) * a_t};
}

Color Darker(Color a_c, float a_amount) {
  return {a_c.r * (1 - a_amount), a_c.g * (1 - a_amount), a_c.b * (1 - a_amount), a_c.a};
}

// Moves each channel by a share of its distance to 1: 0.6 with amount 0.5 becomes 0.8.
Color Lighter(Color a_c, float a_amount) {
  return {a_c.r + (1 - a_c.r) * a_amount, a_c.g + (1 - a_c.g) * a_amount,
          a_c.b + (1 - a_c.b) * a_amount, a_c.a};
}

Color WithAlpha(Color a_c, float a_alpha) { return {a_c.r, a_c.g, a_c.b, a_alpha}; }

static float Linear(float a_v) {
  return a_v <= 0.04045f ? a_v / 12.92f : std::pow((a_v + 0.055f) / 1.055f, 2.4f);
}

float Luminance(Color a_c) {
  // The weights apply to linear light and sum to 1, so white gives 1; alpha is ignored.
  return 0.2126f * Linear(a_c.r) + 0.7152f * Linear(a_c.g) + 0.0722f * Linear(a_c.b);
}

}  // namespace art
