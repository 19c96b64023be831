/*
 * Asks the fonts found on this machine whether they can draw the characters of the Japanese and
 * English texts, in regular and in bold, and whether the bold face is a real one. The results
 * depend on the installed fonts: a missing family fails with its message and is not skipped.
 */
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <cstdio>
#include <set>
#include <string>

#include "FontLocator.h"
#include "FontSet.h"
#include "text/TextData.h"
#include "ui/RichText.h"

namespace {

// What the screen may draw: every text's characters without their mark-up,
// the share texts too (the gallery shows them, and so may a share preview).
std::set<uint32_t> DrawnCharacters() {
  // A set, so a character used in many texts is checked once. The innermost loop has no step of
  // its own: NextCodePoint must move i past the character it decodes, or the loop would not end.
  std::set<uint32_t> chars;
  for (const TextData& row : TextData::kTextData())
    for (const std::string* text : {&row.jp, &row.en})
      for (const ui::RichTextRun& run : ui::ParseRichText(*text, {}, 20))
        for (size_t i = 0; i < run.text.size();) chars.insert(NextCodePoint(run.text, i));
  return chars;
}

// Pairs TTF_Quit with a TTF_Init that succeeded. Declared before the FontSet in the test, it is
// destroyed after it, so SDL_ttf stays up for the set's whole life.
struct TtfSession {
  TtfSession() { ok = TTF_Init() == 0; }
  ~TtfSession() {
    if (ok) TTF_Quit();
  }
  bool ok = false;
};

TEST(GlyphCoverage, EveryDrawnCharacterHasAGlyphInTheFontsTheGameFinds) {
  TtfSession ttf;
  ASSERT_TRUE(ttf.ok) << TTF_GetError();
  const auto fonts = LocateFonts();
  ASSERT_TRUE(fonts.has_value()) << kNoJapaneseFontMessage;
  ASSERT_TRUE(fonts->fallback.has_value()) << kNoFallbackFontMessage;
  FontSet set(*fonts);
  ASSERT_TRUE(set.ok()) << set.error();

  // Gathered into one string so that a single failure lists all the missing glyphs at once.
  std::string missing;
  for (uint32_t c : DrawnCharacters())
    for (bool bold : {false, true})
      if (!set.Draws(c, bold)) {
        // The longest entry is 3 characters of prefix, 8 hex digits, 7 for the bold note and the
        // terminator: 19 bytes.
        char buf[24];
        std::snprintf(buf, sizeof buf, " U+%04X%s", c, bold ? " (bold)" : "");
        missing += buf;
      }
  EXPECT_EQ(missing, "") << "glyphs missing from " << fonts->regular.path << ", " << fonts->bold.path << " and "
                         << fonts->fallback->path;
}

TEST(GlyphCoverage, BoldTextsTakeTheFamilysOwnBoldFace) {
  const auto fonts = LocateFonts();
  ASSERT_TRUE(fonts.has_value()) << kNoJapaneseFontMessage;
  EXPECT_NE(fonts->bold, fonts->regular) << "no bold face of " << fonts->regular.path;
  // Being different from the regular face is not enough, since another weight would differ too.
  EXPECT_NE(fonts->bold.path.find("Bold"), std::string::npos) << fonts->bold.path;
}

}  // namespace
