#pragma once
// Numbers for the tips pictures, drawn as pen strokes like the logo's letters:
// one line, one size, a fill pen over a wider outline pen. Digits and the few
// signs the pictures need ("/", "+", "-", "=", "x" for times); nothing that
// reads as a word in one language only.

#include <string_view>

#include "art/Canvas.h"

namespace art::tips {

struct NumberLook {
  Paint fill = Color{1, 1, 1, 1};
  Color outline = {0.05f, 0.03f, 0.08f, 0.8f};
  float outlineWidth = 0.12f;  // of the digit height, each side
};

// a_text centred on a_centre, its digits a_height design units tall.
void DrawNumber(Canvas& a_c, std::string_view a_text, Vec a_centre, float a_height,
                const NumberLook& a_look = {});
// The width DrawNumber covers for a_text at a_height, outline included.
float NumberWidth(std::string_view a_text, float a_height);

}  // namespace art::tips
