#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <cstdio>
#include <set>
#include <string>
#include <string_view>

#include "FontLocator.h"
#include "text/TextData.h"
#include "ui/RichText.h"

namespace {

// The share texts go to the system's share sheet and are never drawn by us.
bool IsShareRow(size_t a_id) { return a_id == 17 || a_id == 18 || (a_id >= 51 && a_id <= 55); }

void AddCodePoints(std::string_view a_text, std::set<uint32_t>& a_out) {
  for (size_t i = 0; i < a_text.size();) {
    const auto lead = static_cast<unsigned char>(a_text[i]);
    const int extra = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    uint32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int k = 1; k <= extra && i + k < a_text.size(); ++k)
      code = (code << 6) | (static_cast<unsigned char>(a_text[i + k]) & 0x3F);
    a_out.insert(code);
    i += static_cast<size_t>(extra) + 1;
  }
}

// What the screen draws: the texts' characters without their mark-up.
std::set<uint32_t> DrawnCharacters() {
  std::set<uint32_t> chars;
  const std::vector<TextData>& rows = TextData::kTextData();
  for (size_t id = 0; id < rows.size(); ++id) {
    if (IsShareRow(id)) continue;
    for (const std::string* text : {&rows[id].jp, &rows[id].en})
      for (const ui::RichTextRun& run : ui::ParseRichText(*text, {}, 20)) AddCodePoints(run.text, chars);
  }
  return chars;
}

struct TtfSession {
  TtfSession() { ok = TTF_Init() == 0; }
  ~TtfSession() {
    if (ok) TTF_Quit();
  }
  bool ok = false;
};

TEST(GlyphCoverage, EveryDrawnCharacterHasAGlyphInTheFontOrItsFallback) {
  TtfSession ttf;
  ASSERT_TRUE(ttf.ok) << TTF_GetError();
  const auto primary = LocateJapaneseFont();
  const auto fallback = LocateFallbackFont();
  ASSERT_TRUE(primary.has_value()) << "no Japanese font (fonts-mplus)";
  ASSERT_TRUE(fallback.has_value()) << "no fallback font (fonts-dejavu-core)";
  TTF_Font* main = TTF_OpenFontIndex(primary->path.c_str(), 20, primary->index);
  TTF_Font* spare = TTF_OpenFontIndex(fallback->path.c_str(), 20, fallback->index);
  ASSERT_NE(main, nullptr) << primary->path;
  ASSERT_NE(spare, nullptr) << fallback->path;

  std::string missing;
  for (uint32_t c : DrawnCharacters())
    if (!TTF_GlyphIsProvided32(main, c) && !TTF_GlyphIsProvided32(spare, c)) {
      char buf[16];
      std::snprintf(buf, sizeof buf, " U+%04X", c);
      missing += buf;
    }
  EXPECT_EQ(missing, "") << "glyphs missing from " << primary->path << " and " << fallback->path;
  // The reference mark is the reason for the fallback: the main font lacks it.
  EXPECT_TRUE(TTF_GlyphIsProvided32(spare, 0x203B));
  TTF_CloseFont(main);
  TTF_CloseFont(spare);
}

}  // namespace
