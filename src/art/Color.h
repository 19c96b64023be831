#pragma once
// Straight-alpha colour in 0..1 with the small colour sums the artwork uses.

#include <cstdint>

namespace art {

struct Color {
  float r = 0, g = 0, b = 0, a = 1;
};

// 0xRRGGBB.
Color Hex(uint32_t a_rgb, float a_alpha = 1.0f);
Color Mix(Color a_from, Color a_to, float a_t);
// Towards black (a_amount 0..1), keeping alpha.
Color Darker(Color a_c, float a_amount);
// Towards white.
Color Lighter(Color a_c, float a_amount);
Color WithAlpha(Color a_c, float a_alpha);
// Relative luminance of the sRGB colour, 0..1.
float Luminance(Color a_c);

}  // namespace art
