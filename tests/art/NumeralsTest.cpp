// The tips pictures' digits read as themselves, even small on a badge.

#include <gtest/gtest.h>

#include <string>

#include "art/Canvas.h"
#include "art/tips/Numerals.h"

namespace {

// Whether a_digit's white fill covers the point (a_x, a_y) of its 100-unit box.
bool Inked(char a_digit, int a_x, int a_y) {
  art::Canvas canvas(100, 100);
  art::tips::NumberLook look;
  look.outline = {0, 0, 0, 1};
  // Centred so that the glyph's box starts at the canvas's corner (every digit
  // but the 1 and the 4 is 62 units wide).
  art::tips::DrawNumber(canvas, std::string(1, a_digit), {31, 50}, 100, look);
  return canvas.ToImage().At(a_x, a_y)[0] > 200;
}

TEST(Numerals, AFiveStaysOpenOnTheLeftOfItsBowlWhereASixCloses) {
  EXPECT_TRUE(Inked('6', 12, 66));
  EXPECT_FALSE(Inked('5', 12, 66));
  EXPECT_FALSE(Inked('5', 16, 70));
  EXPECT_TRUE(Inked('5', 48, 64)) << "its bowl";
  EXPECT_TRUE(Inked('5', 32, 12)) << "its top bar";
}

}  // namespace
