/*
 * Checks how marked-up text is split into runs of one colour and size. Describe turns the parsed
 * runs into one line of text, so each case in the table is a source string beside the picture
 * expected of it. Separate tests cover fading, which the table can't show because its base colour
 * is opaque, and the colour notations by themselves.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "ui/RichText.h"

namespace {

using engine::Color;
using ui::ParseRichText;
using ui::RichTextRun;

constexpr Color kWhite{1, 1, 1, 1};
// The same colour as #ffa500, since 165 is a5 in hexadecimal.
constexpr Color kOrange{1, 165 / 255.0f, 0, 1};
constexpr float kBase = 32;

// A compact picture of the runs: "text|#rrggbbaa|size", "/" before a run that
// starts a new line.
std::string Describe(const std::vector<RichTextRun>& a_runs) {
  std::string out;
  for (const RichTextRun& r : a_runs) {
    // Runs are parted by a space, which comes before the slash of a new line. An empty run still
    // shows as a pair of brackets, so blank lines can be seen in the picture.
    if (!out.empty()) out += ' ';
    if (r.newLine) out += '/';
    // Eight digits and the closing zero fit with room to spare.
    char hex[16];
    // Adding a half rounds to the nearest step. Plain truncation could turn 165 / 255 back into
    // 164 if the product fell just short.
    auto byte = [](float v) { return static_cast<int>(v * 255 + 0.5f); };
    std::snprintf(hex, sizeof hex, "%02x%02x%02x%02x", byte(r.color.r), byte(r.color.g), byte(r.color.b),
                  byte(r.color.a));
    // The size is cut to a whole number, so a fraction in it would not show up in these cases.
    out += "[" + r.text + "|#" + hex + "|" + std::to_string(static_cast<int>(r.size)) + "]";
  }
  return out;
}

struct Case {
  const char* source;
  const char* runs;
};

class RichTextCases : public ::testing::TestWithParam<Case> {};

TEST_P(RichTextCases, SplitsIntoStyledRuns) {
  EXPECT_EQ(Describe(ParseRichText(GetParam().source, kWhite, kBase)), GetParam().runs) << GetParam().source;
}

// Everything starts as white at size 32, so any other value in a picture came from a tag. Short
// colours double each digit, #999 becoming 999999, and a colour with no alpha of its own stays at
// ff here. A line break at the very end still yields an empty last run: "a\n\nb\n" gives four.
INSTANTIATE_TEST_SUITE_P(
    Markup, RichTextCases,
    ::testing::Values(
        Case{"plain", "[plain|#ffffffff|32]"},
        Case{"", "[|#ffffffff|32]"},
        Case{"a<color=\"orange\">b</color>c", "[a|#ffffffff|32] [b|#ffa500ff|32] [c|#ffffffff|32]"},
        Case{"<color=#999>x</color>", "[x|#999999ff|32]"},
        Case{"<color=\"#12ab34\">x</color>", "[x|#12ab34ff|32]"},
        Case{"<color=#12ab3480>x</color>", "[x|#12ab3480|32]"},
        Case{"<COLOR=Red>x</Color>", "[x|#ff0000ff|32]"},
        Case{"<size=\"48\">big</size>n", "[big|#ffffffff|48] [n|#ffffffff|32]"},
        // Nesting: the inner tag wins, the outer one returns after it.
        Case{"<color=red>a<size=20>b<color=blue>c</color>d</size>e</color>",
             "[a|#ff0000ff|32] [b|#ff0000ff|20] [c|#0000ffff|20] [d|#ff0000ff|20] [e|#ff0000ff|32]"},
        // Line breaks end a run even inside a tag, and empty lines survive.
        Case{"one\ntwo", "[one|#ffffffff|32] /[two|#ffffffff|32]"},
        Case{"<color=red>a\nb</color>", "[a|#ff0000ff|32] /[b|#ff0000ff|32]"},
        Case{"a\n\nb\n", "[a|#ffffffff|32] /[|#ffffffff|32] /[b|#ffffffff|32] /[|#ffffffff|32]"},
        // What is not ours, or not closed, is shown as written.
        Case{"<b>bold</b>", "[<b>bold</b>|#ffffffff|32]"},
        Case{"<color=red>open", "[<color=red>open|#ffffffff|32]"},
        Case{"stray</size>", "[stray</size>|#ffffffff|32]"},
        Case{"<color=nosuch>x</color>", "[<color=nosuch>x</color>|#ffffffff|32]"},
        Case{"<color=#12345>x</color>", "[<color=#12345>x</color>|#ffffffff|32]"},
        Case{"<size=-3>x</size>", "[<size=-3>x</size>|#ffffffff|32]"},
        Case{"<size=12px>x</size>", "[<size=12px>x</size>|#ffffffff|32]"},
        Case{"<size=\"99999\">x</size>", "[<size=\"99999\">x</size>|#ffffffff|32]"},
        Case{"1 < 2 > 0", "[1 < 2 > 0|#ffffffff|32]"},
        // Crossed tags: the colour pair holds, the size tags it crossed stay text.
        Case{"<color=red>a<size=9>b</color>c</size>",
             "[a<size=9>b|#ff0000ff|32] [c</size>|#ffffffff|32]"}));

// The named colour brings no alpha of its own, so the half-transparent base must come through;
// otherwise tagged words would stay solid while the rest of the text fades.
TEST(RichText, TagColourKeepsTheTextsFade) {
  const auto runs = ParseRichText("<color=orange>x</color>", {1, 1, 1, 0.5f}, kBase);
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_FLOAT_EQ(runs[0].color.r, kOrange.r);
  EXPECT_FLOAT_EQ(runs[0].color.g, kOrange.g);
  EXPECT_FLOAT_EQ(runs[0].color.a, 0.5f);
}

TEST(RichText, MarkupColourForms) {
  // Four digits carry an alpha: #abcd reads as aa, bb, cc and alpha dd. The refused forms have no
  // digits, letters outside hexadecimal, five or seven digits, or an unknown name.
  Color c;
  ASSERT_TRUE(ui::ParseMarkupColor("#abcd", c));
  EXPECT_FLOAT_EQ(c.r, 0xaa / 255.0f);
  EXPECT_FLOAT_EQ(c.a, 0xdd / 255.0f);
  for (const char* bad : {"", "#", "#ggg", "#12345", "orang", "#1234567"}) EXPECT_FALSE(ui::ParseMarkupColor(bad, c)) << bad;
}

}  // namespace
