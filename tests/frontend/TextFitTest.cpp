// Every text of every screen template, in Japanese and in English, laid out
// with the fonts the game finds, exactly as the renderer lays it out: none may
// overflow its box. Templates name what each text box holds ("fits"), so a
// template added later is checked as soon as it is embedded, and a text box
// that names nothing fails until it does.

#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "FontLocator.h"
#include "FontSet.h"
#include "TextBlock.h"
#include "engine/Animation.h"
#include "engine/TemplateLibrary.h"
#include "text/TagReplace.h"
#include "text/TextData.h"

namespace {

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

// Plays each element's first state to its end, so the boxes are measured at
// rest rather than in the first frame of an entry animation.
void Settle(engine::Element& a_element) {
  if (engine::Animator* animator = a_element.animator())
    for (const engine::AnimState& state : animator->States())
      if (state.name == animator->CurrentState()) animator->Advance(a_element, state.length);
  for (size_t i = 0; i < a_element.childCount(); ++i) Settle(*a_element.child(i));
}

std::string PathIn(const engine::Element& a_element, const engine::Element& a_root) {
  std::string path = a_element.name();
  for (const engine::Element* e = a_element.parent(); e && e != a_root.parent(); e = e->parent())
    path = e->name() + "/" + path;
  return path;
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

  // What is wrong with the text boxes under a_element, one line each.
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
    for (const float pixels : kPixelScales) {
      // As the renderer does: the font grows with the element's height, the
      // box is the element's rectangle in pixels.
      const int boxWidth = static_cast<int>(std::floor(std::fabs(a_element.size.x * scale.x) * pixels));
      const int boxHeight = static_cast<int>(std::floor(std::fabs(a_element.size.y * scale.y) * pixels));
      const TextBlock block = LayOutBlock(*m_Fonts, item, pixels * std::fabs(scale.y), boxWidth, boxHeight);
      if (block.FitsIn(boxWidth, boxHeight)) continue;
      char size[128];
      std::snprintf(size, sizeof size, "needs %dx%d px in a %dx%d box at %gx", block.width, block.height, boxWidth,
                    boxHeight, pixels);
      a_faults += a_where + (a_jp ? "[ja] \"" : "[en] \"") + Shown(a_shown) + "\" " + size + "\n";
      return;  // one size is enough to tell
    }
  }

  TtfSession m_Ttf;
  std::optional<FontSet> m_Fonts;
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

TEST_F(TextFit, EveryTextOfEveryTemplateFitsItsBoxInBothLanguages) {
  const engine::TemplateLibrary& library = engine::TemplateLibrary::Instance();
  ASSERT_FALSE(library.Names().empty());
  std::string faults;
  for (const std::string& name : library.Names()) {
    const engine::ElementPtr root = library.Instantiate(name, nullptr);
    Settle(*root);
    Check(*root, *root, faults);
  }
  EXPECT_EQ(faults, "");
}

}  // namespace
