// Every text of every screen template, in Japanese and in English, laid out
// with the fonts the game finds, exactly as the renderer lays it out: none may
// overflow its box. Templates name what each text box holds ("fits"), so a
// template added later is checked as soon as it is embedded, and a text box
// that names nothing fails until it does.

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "AtRest.h"
#include "FontLocator.h"
#include "FontSet.h"
#include "FrameCheck.h"
#include "TextBlock.h"
#include "TextLayout.h"
#include "art/WindowFrame.h"
#include "engine/Animation.h"
#include "engine/TemplateLibrary.h"
#include "text/TagReplace.h"
#include "text/TextData.h"

namespace {

using testsupport::Settle;

using framecheck::FindFrames;
using framecheck::Frame;
using framecheck::FrameAround;
using framecheck::FramesCrossed;
using framecheck::OverTheFrame;

// Window sizes from a small laptop screen to a high-density one: hinting and
// rounding make a tight text overflow at one size and not at another.
constexpr float kPixelScales[] = {0.75f, 1.0f, 1.5f, 2.0f};

struct TtfSession {
  TtfSession() { ok = TTF_Init() == 0; }
  ~TtfSession() {
    if (ok) TTF_Quit();
  }
  bool ok = false;
};

std::string Upper(std::string a_text) {
  for (char& c : a_text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return a_text;
}

// The rows an id names: one exact id, or every id starting with what comes
// before a trailing "*".
std::vector<const TextData*> Rows(const std::string& a_id) {
  std::vector<const TextData*> rows;
  const bool prefix = !a_id.empty() && a_id.back() == '*';
  const std::string wanted = prefix ? a_id.substr(0, a_id.size() - 1) : a_id;
  for (const TextData& row : TextData::kTextData()) {
    const std::string id = Upper(row.label);
    if (prefix ? id.starts_with(wanted) : id == wanted) rows.push_back(&row);
  }
  return rows;
}

const std::string& InLanguage(const TextData& a_row, bool a_jp) { return a_jp ? a_row.jp : a_row.en; }

// "[0]" … "[3]" left in a_text that are placeholders of a_row in both
// languages ("Display [1]" is English only, and shown as it stands).
std::string UnfilledPlaceholder(const std::string& a_text, const TextData& a_row) {
  for (const char* p : {"[0]", "[1]", "[2]", "[3]"})
    if (a_text.find(p) != std::string::npos && a_row.jp.find(p) != std::string::npos &&
        a_row.en.find(p) != std::string::npos)
      return p;
  return {};
}

// Every text a sample stands for in one language; a_error says what is wrong
// with the sample itself.
std::vector<std::string> Expand(const engine::TextSample& a_sample, bool a_jp, std::string& a_error) {
  if (a_sample.id.empty()) return {a_sample.value};
  const std::vector<const TextData*> rows = Rows(a_sample.id);
  if (rows.empty()) {
    a_error = "names no text row: " + a_sample.id;
    return {};
  }
  std::vector<std::string> texts;
  for (const TextData* row : rows) {
    // Each tag in turn multiplies the texts by the values it may take.
    std::vector<std::vector<TagReplace::Tag>> bindings(1);
    for (const engine::TextSample::Tag& tag : a_sample.tags) {
      std::vector<std::string> values{tag.value};
      if (!tag.id.empty()) {
        values.clear();
        for (const TextData* valueRow : Rows(tag.id)) values.push_back(InLanguage(*valueRow, a_jp));
        if (values.empty()) {
          a_error = "tag " + tag.tag + " names no text row: " + tag.id;
          return {};
        }
      }
      std::vector<std::vector<TagReplace::Tag>> more;
      for (const auto& binding : bindings)
        for (const std::string& value : values) {
          more.push_back(binding);
          more.back().push_back({tag.tag, value});
        }
      bindings = std::move(more);
    }
    for (const auto& binding : bindings) {
      std::string text = TagReplace::Apply(InLanguage(*row, a_jp), binding);
      if (const std::string p = UnfilledPlaceholder(text, *row); !p.empty()) {
        a_error = Upper(row->label) + " needs a value for " + p;
        return {};
      }
      texts.push_back(std::move(text));
    }
  }
  return texts;
}

std::string PathIn(const engine::Element& a_element, const engine::Element& a_root) {
  std::string path = a_element.name();
  for (const engine::Element* e = a_element.parent(); e && e != a_root.parent(); e = e->parent())
    path = e->name() + "/" + path;
  return path;
}

// The first and the last character of a_text (UTF-8), empty when it has none.
std::string_view FirstCharacter(std::string_view a_text) {
  size_t end = 1;
  while (end < a_text.size() && (static_cast<unsigned char>(a_text[end]) & 0xc0) == 0x80) ++end;
  return a_text.substr(0, std::min(end, a_text.size()));
}
std::string_view LastCharacter(std::string_view a_text) {
  if (a_text.empty()) return a_text;
  size_t start = a_text.size() - 1;
  while (start > 0 && (static_cast<unsigned char>(a_text[start]) & 0xc0) == 0x80) --start;
  return a_text.substr(start);
}

std::string LineText(const TextBlock::Line& a_line) {
  std::string text;
  for (const LaidPiece& piece : a_line.laid.pieces) text += piece.text;
  return text;
}

// The first place where one of a_block's lines ends inside a katakana word
// ("コ" | "ピー"), whether the text breaks there itself or the layout does.
std::string KatakanaWordSplit(const TextBlock& a_block) {
  for (size_t i = 0; i + 1 < a_block.lines.size(); ++i) {
    const std::string before = LineText(a_block.lines[i]), after = LineText(a_block.lines[i + 1]);
    if (IsKatakanaLetter(LastCharacter(before)) && IsKatakanaLetter(FirstCharacter(after)))
      return before + "|" + after;
  }
  return {};
}

// Where a laid-out text is drawn in its element's box, as the renderer places
// it: by its alignment, a_block's pixels turned back into the template's units.
engine::Rect DrawnRect(const engine::Element& a_element, const engine::Text& a_text, const TextBlock& a_block,
                       float a_pixels) {
  const engine::Rect box = a_element.WorldRect();
  const float w = a_block.width / a_pixels, h = a_block.height / a_pixels;
  float x = box.x + (box.w - w) / 2, y = box.y + (box.h - h) / 2;
  switch (a_text.align) {
    case engine::eAlign::UpperLeft:
    case engine::eAlign::Left:
    case engine::eAlign::LowerLeft:
      x = box.x;
      break;
    case engine::eAlign::UpperRight:
    case engine::eAlign::Right:
    case engine::eAlign::LowerRight:
      x = box.x + box.w - w;
      break;
    default:
      break;
  }
  switch (a_text.align) {
    case engine::eAlign::UpperLeft:
    case engine::eAlign::Upper:
    case engine::eAlign::UpperRight:
      y = box.y + box.h - h;
      break;
    case engine::eAlign::LowerLeft:
    case engine::eAlign::Lower:
    case engine::eAlign::LowerRight:
      y = box.y;
      break;
    default:
      break;
  }
  return {x, y, w, h};
}

std::string Shown(std::string a_text) {
  std::replace(a_text.begin(), a_text.end(), '\n', '|');
  return a_text.size() > 60 ? a_text.substr(0, 57) + "..." : a_text;
}

class TextFit : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_Ttf.ok) << TTF_GetError();
    const auto fonts = LocateFonts();
    ASSERT_TRUE(fonts.has_value()) << kNoJapaneseFontMessage;
    m_Fonts.emplace(*fonts);
    ASSERT_TRUE(m_Fonts->ok()) << m_Fonts->error();
  }

  // What is wrong with the text boxes of a template, one line each.
  void CheckTemplate(const engine::Element& a_root, std::string& a_faults) {
    m_Frames.clear();
    FindFrames(a_root, m_Frames);
    Check(a_root, a_root, a_faults);
  }

  void Check(const engine::Element& a_element, const engine::Element& a_root, std::string& a_faults) {
    if (const engine::Text* text = a_element.text()) CheckText(a_element, *text, a_root, a_faults);
    for (size_t i = 0; i < a_element.childCount(); ++i) Check(*a_element.child(i), a_root, a_faults);
  }

  void CheckText(const engine::Element& a_element, const engine::Text& a_text, const engine::Element& a_root,
                 std::string& a_faults) {
    const std::string where = PathIn(a_element, a_root) + ": ";
    if (a_text.joinsNext) {
      // Its text is drawn on the next sibling's line, which names what the
      // whole line holds.
      const engine::Element* parent = a_element.parent();
      const engine::Element* next = nullptr;
      for (size_t i = 0; parent && i + 1 < parent->childCount(); ++i)
        if (parent->child(i) == &a_element) next = parent->child(i + 1);
      if (!next || !next->text()) a_faults += where + "joins a next sibling that has no text\n";
      return;
    }
    const engine::Vec2 scale = a_element.WorldScale();
    const float width = std::fabs(a_element.size.x * scale.x), height = std::fabs(a_element.size.y * scale.y);
    if (width <= 0 || height <= 0) {
      a_faults += where + "a text needs a box (\"size\") to be laid out in\n";
      return;
    }
    std::vector<engine::TextSample> samples = a_text.fits;
    if (!a_text.text.empty()) samples.push_back({{}, {}, a_text.text});
    if (samples.empty()) {
      a_faults += where + "names nothing its box holds: list it under \"fits\"\n";
      return;
    }
    for (const bool jp : {true, false})
      for (const engine::TextSample& sample : samples) {
        std::string error;
        for (const std::string& shown : Expand(sample, jp, error)) CheckFit(where, a_element, a_text, shown, jp, a_faults);
        if (!error.empty()) a_faults += where + error + "\n";
      }
  }

  void CheckFit(const std::string& a_where, const engine::Element& a_element, const engine::Text& a_text,
                const std::string& a_shown, bool a_jp, std::string& a_faults) {
    const engine::Vec2 scale = a_element.WorldScale();
    const DrawItem item = TextItem(a_text, a_shown);
    const std::string what = a_where + (a_jp ? "[ja] \"" : "[en] \"") + Shown(a_shown) + "\" ";
    const Frame* frame = FrameAround(m_Frames, a_element.WorldPosition());
    for (const float pixels : kPixelScales) {
      // As the renderer does: the font grows with the element's height, the
      // box is the element's rectangle in pixels.
      const int boxWidth = static_cast<int>(std::floor(std::fabs(a_element.size.x * scale.x) * pixels));
      const int boxHeight = static_cast<int>(std::floor(std::fabs(a_element.size.y * scale.y) * pixels));
      const TextBlock block = LayOutBlock(*m_Fonts, item, pixels * std::fabs(scale.y), boxWidth, boxHeight);
      // One fault of each kind is enough to tell; the first size that shows it.
      if (const std::string split = KatakanaWordSplit(block); !split.empty()) {
        a_faults += what + "breaks a katakana word, " + Shown(split) + "\n";
        return;
      }
      if (frame)
        if (const std::string over = OverTheFrame(DrawnRect(a_element, a_text, block, pixels), *frame); !over.empty()) {
          a_faults += what + over + "\n";
          return;
        }
      if (block.FitsIn(boxWidth, boxHeight)) continue;
      char size[128];
      std::snprintf(size, sizeof size, "needs %dx%d px in a %dx%d box at %gx", block.width, block.height, boxWidth,
                    boxHeight, pixels);
      a_faults += what + size + "\n";
      return;
    }
  }

  TtfSession m_Ttf;
  std::optional<FontSet> m_Fonts;
  std::vector<Frame> m_Frames;  // of the template being checked
};

// What the check below stands on: a text too big for its box is seen to
// overflow, and one allowed to shrink shrinks just enough, never below its
// smallest size.
TEST_F(TextFit, OverflowIsSeenAndShrinkingStopsAtTheSmallestSize) {
  DrawItem item;
  item.kind = DrawItem::eKind::Text;
  item.id = "COMBO BOOST";
  item.fontSize = 30;
  item.bold = true;
  const TextBlock full = LayOutBlock(*m_Fonts, item, 1, 0, 0);
  ASSERT_GT(full.width, 100);
  const int box = full.width * 3 / 4;
  EXPECT_FALSE(LayOutBlock(*m_Fonts, item, 1, box, 40).FitsIn(box, 40)) << "wraps, and grows too tall";

  item.minFontSize = 15;
  const TextBlock shrunk = LayOutBlock(*m_Fonts, item, 1, box, 40);
  EXPECT_TRUE(shrunk.FitsIn(box, 40));
  EXPECT_LT(shrunk.fontScale, 1.0f);
  EXPECT_GT(shrunk.width, box * 9 / 10) << "shrinks no more than it must";
  EXPECT_EQ(shrunk.lines.size(), 1u);

  const TextBlock floor = LayOutBlock(*m_Fonts, item, 1, 20, 10);
  EXPECT_FLOAT_EQ(floor.fontScale, 0.5f);
  EXPECT_FALSE(floor.FitsIn(20, 10));
}

// And the two checks on where a text is drawn: a line break inside a katakana
// word, and a text over its window's frame.
TEST_F(TextFit, AKatakanaWordSplitAndATextOverTheFrameAreSeen) {
  DrawItem item;
  item.kind = DrawItem::eKind::Text;
  item.fontSize = 24;
  for (const auto& [text, split] : std::initializer_list<std::pair<const char*, bool>>{
           {"文章をコ\nピーしました", true}, {"文章を\nコピーしました", false}, {"コイン・\nボーナス", false}}) {
    item.id = text;
    EXPECT_EQ(!KatakanaWordSplit(LayOutBlock(*m_Fonts, item, 1, 0, 0)).empty(), split) << text;
  }
  const Frame window{{-300, -500, 600, 1000}, art::WindowFrameInset(600, 1000)};
  EXPECT_NEAR(window.inset, 51.6f, 0.01f);
  EXPECT_EQ(OverTheFrame({-100, 400, 200, 40}, window), "");
  EXPECT_EQ(OverTheFrame({-100, 430, 200, 40}, window), "crosses the window's frame at its top by 22 units");
  EXPECT_EQ(OverTheFrame({-260, 0, 200, 40}, window), "crosses the window's frame at its left by 12 units");
}

TEST_F(TextFit, EveryTextOfEveryTemplateFitsItsBoxInBothLanguages) {
  const engine::TemplateLibrary& library = engine::TemplateLibrary::Instance();
  ASSERT_FALSE(library.Names().empty());
  std::string faults;
  for (const std::string& name : library.Names()) {
    const engine::ElementPtr root = library.Instantiate(name, nullptr);
    Settle(*root);
    CheckTemplate(*root, faults);
  }
  EXPECT_EQ(faults, "");
}

TEST(WindowFrames, WhatAWindowHoldsKeepsInsideItsFrame) {
  const engine::TemplateLibrary& library = engine::TemplateLibrary::Instance();
  std::string faults;
  for (const std::string& name : library.Names()) {
    const engine::ElementPtr root = library.Instantiate(name, nullptr);
    Settle(*root);
    std::vector<Frame> frames;
    FindFrames(*root, frames);
    FramesCrossed(*root, frames, faults);
  }
  EXPECT_EQ(faults, "");
}

}  // namespace
