/*
 * Checks where the window opens, given its remembered size and position and the usable areas of
 * the displays. Each case makes one PlaceWindow call and compares the rectangle and the centred
 * flag together. A centred result carries 0, 0 as its position.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "WindowPlacement.h"

// Failures read as rectangles. Found by argument lookup, so they sit in the
// types' own namespace.
void PrintTo(const ScreenRect& a_r, std::ostream* a_os) {
  *a_os << a_r.w << "x" << a_r.h << "+" << a_r.x << "+" << a_r.y;
}
void PrintTo(const WindowSpot& a_s, std::ostream* a_os) {
  PrintTo(a_s.rect, a_os);
  if (a_s.centred) *a_os << " centred";
}

namespace {

const ScreenRect kLaptop{0, 0, 1366, 740};     // usable area under a top bar
const ScreenRect kRightScreen{1366, 0, 1920, 1050};
const ScreenRect kNetbook{0, 0, 1024, 560};

struct Case {
  const char* what;
  WindowPlacement wanted;
  std::vector<ScreenRect> displays;
  WindowSpot expected;
};

void PrintTo(const Case& a_case, std::ostream* a_os) { *a_os << a_case.what; }

class Placing : public ::testing::TestWithParam<Case> {};

TEST_P(Placing, FitsTheDesktopItFinds) {
  EXPECT_EQ(PlaceWindow(GetParam().wanted, GetParam().displays), GetParam().expected) << GetParam().what;
}

// On the laptop 90 % of 740 is 666 high, and the shape of a 640x1136 canvas makes that 375 wide.
// On the right screen 90 % of 1050 would be 945, so the limit of 800 applies, and the width of
// 450.7 rounds to 451. A window at x 1340 shows only 26 of its 500 pixels on the laptop, too few
// to leave it there.
INSTANTIATE_TEST_SUITE_P(
    Windows, Placing,
    ::testing::Values(
        Case{"first start: 90 % of the height, the canvas's shape, centred", {}, {kLaptop},
             {{0, 0, 375, 666}, true}},
        Case{"first start on a tall display: 800 high", {}, {kRightScreen}, {{0, 0, 451, 800}, true}},
        Case{"back where it was", {500, 700, 40, 20}, {kLaptop}, {{40, 20, 500, 700}, false}},
        Case{"on the second display, still there", {600, 1000, 1500, 30}, {kLaptop, kRightScreen},
             {{1500, 30, 600, 1000}, false}},
        Case{"the second display is gone: centred on the first, shrunk to fit", {600, 1000, 1500, 30}, {kLaptop},
             {{0, 0, 600, 740}, true}},
        Case{"mostly off screen: centred", {500, 700, 1340, 20}, {kLaptop}, {{0, 0, 500, 700}, true}},
        Case{"title bar above the top: pulled down", {500, 700, 40, -300}, {kLaptop}, {{40, 0, 500, 700}, false}},
        Case{"smaller than usable: grown to the minimum", {100, 100, 40, 20}, {kLaptop},
             {{40, 20, 320, 568}, false}},
        Case{"a display shorter than the minimum: all of its height", {}, {kNetbook}, {{0, 0, 315, 560}, true}},
        Case{"no display known: the remembered size", {500, 900, std::nullopt, std::nullopt}, {},
             {{0, 0, 500, 900}, true}}));

TEST(MinimumWindowSize, IsHalfTheCanvasUnlessTheDisplayIsShorter) {
  EXPECT_EQ(MinimumWindowSize(kLaptop), (ScreenRect{0, 0, 320, 568}));
  // 560 is less than the usual 568, so the height becomes 560 and the width follows the shape:
  // 315.
  EXPECT_EQ(MinimumWindowSize(kNetbook), (ScreenRect{0, 0, 315, 560}));
}

}  // namespace
