#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CanvasLayout.h"
#include "TextLayout.h"

namespace {

// The scale is the smaller of width / 640 and height / 1136, and the space left over is split
// evenly. For 320 by 1000 that is 0.5 against about 0.88; the canvas becomes 568 pixels high, and
// (1000 - 568) / 2 leaves a bar of 216 on top.
struct FitCase {
  int width, height;
  float scale, left, top;
};

class CanvasFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(CanvasFit, LetterboxesAndMapsBothWays) {
  const FitCase& c = GetParam();
  CanvasLayout layout;
  layout.Fit(c.width, c.height);
  EXPECT_FLOAT_EQ(layout.scale(), c.scale);
  EXPECT_FLOAT_EQ(layout.left(), c.left);
  EXPECT_FLOAT_EQ(layout.top(), c.top);
  // The canvas's top-left corner and centre land where the bars say.
  const engine::Vec2 corner = layout.ToPixel({-320, 568});
  EXPECT_FLOAT_EQ(corner.x, c.left);
  EXPECT_FLOAT_EQ(corner.y, c.top);
  // Canvas coordinates have their origin in the middle with y upwards, while pixels run down from
  // the top left. In the 320 by 1000 window this asks for pixel (160, 500), which must be canvas
  // (0, 0).
  const engine::Vec2 centre = layout.ToCanvas({c.left + 320 * c.scale, c.top + 568 * c.scale});
  EXPECT_NEAR(centre.x, 0, 1e-3);
  EXPECT_NEAR(centre.y, 0, 1e-3);
  // A point off both axes, so a sign or offset treated differently in the two directions would
  // show.
  const engine::Vec2 back = layout.ToCanvas(layout.ToPixel({100, -250}));
  EXPECT_NEAR(back.x, 100, 1e-3);
  EXPECT_NEAR(back.y, -250, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Windows, CanvasFit,
                         ::testing::Values(FitCase{640, 1136, 1, 0, 0},        // exact
                                           FitCase{1280, 2272, 2, 0, 0},       // high density
                                           FitCase{1000, 1136, 1, 180, 0},     // bars left and right
                                           FitCase{320, 1000, 0.5f, 0, 216}));  // bars above and below

// Every character is 10 pixels wide at any size: enough to see where lines break.
int Measure(const std::string& a_text, int) {
  int n = 0;
  // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so characters are counted,
  // not bytes: two kana of three bytes each measure 20.
  for (unsigned char c : a_text) n += (c & 0xc0) != 0x80;
  return n * 10;
}

std::vector<std::string> Lines(const std::string& a_source, int a_wrap) {
  std::vector<std::string> out;
  for (const LaidLine& line : LayoutText(ui::ParseRichText(a_source, {}, 20), 1, a_wrap, Measure)) {
    std::string text;
    for (const LaidPiece& p : line.pieces) text += p.text;
    // The reported width must cover just the text kept on the line; a space dropped at a break
    // must not count.
    EXPECT_EQ(line.width, Measure(text, 0)) << text;
    out.push_back(text);
  }
  return out;
}

// The wrap is in pixels, ten to a character, and 0 breaks only at newlines.
struct WrapCase {
  const char* source;
  int wrap;
  std::vector<std::string> lines;
};

class TextWrap : public ::testing::TestWithParam<WrapCase> {};

TEST_P(TextWrap, BreaksWhereAReaderExpects) { EXPECT_EQ(Lines(GetParam().source, GetParam().wrap), GetParam().lines); }

INSTANTIATE_TEST_SUITE_P(
    Texts, TextWrap,
    ::testing::Values(WrapCase{"tap to start", 0, {"tap to start"}},
                      WrapCase{"tap to start", 80, {"tap to", "start"}},
                      WrapCase{"one\n\ntwo", 0, {"one", "", "two"}},
                      // A word longer than the line stays whole on its own line.
                      WrapCase{"a reincarnation", 50, {"a", "reincarnation"}},
                      // Japanese breaks between characters, never before a full stop.
                      WrapCase{"まおうをたおした。", 80, {"まおうをたおし", "た。"}},
                      // A katakana word stays whole: "コピー" moves down as one.
                      WrapCase{"<color=red>赤い</color>パネル", 30, {"赤い", "パネル"}},
                      WrapCase{"クリップボードにコピーしました。", 100, {"クリップボードに", "コピーしました。"}},
                      WrapCase{"文章をコピー", 50, {"文章を", "コピー"}},
                      // Two katakana words part at the dot between them.
                      WrapCase{"コイン・ボーナス", 40, {"コイン・", "ボーナス"}}));

TEST(TextWrap, StylesSurviveALineBreak) {
  // At scale 2 the default size 20 becomes 40 and the marked 40 becomes 80. The whole text
  // measures 50 against a wrap of 40, so it breaks at the space.
  const auto lines = LayoutText(ui::ParseRichText("ab <size=40>cd</size>", {}, 20), 2, 40, Measure);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].pieces[0].pixelSize, 40);
  EXPECT_EQ(lines[1].pieces[0].text, "cd");
  EXPECT_EQ(lines[1].pieces[0].pixelSize, 80);
}

}  // namespace
