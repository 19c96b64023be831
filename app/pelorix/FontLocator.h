#pragma once
// Finds, through fontconfig, the fonts that show both the Japanese and the
// English texts: one family in a regular and a real bold weight, and a
// Japanese font for the characters that family does not draw.

#include <optional>
#include <string>

struct FontFile {
  std::string path;
  int index = 0;  // face within a collection

  friend bool operator==(const FontFile&, const FontFile&) = default;
};

struct FontChoice {
  FontFile regular;  // the medium weight of the main family
  FontFile bold;     // the family's own bold face; the regular one when it has none
  // The rest of JIS X 0208 (【 】 ＋ ※ …), which M+ leaves out; nothing when
  // the main family has them itself or no installed font does.
  std::optional<FontFile> fallback;
  bool symbolsMissing = false;  // no installed font has them: they show as boxes
};

// Prefers M+ (the fonts-mplus package) and IPA Gothic (fonts-ipafont-gothic)
// as its fallback; takes any other font that covers our samples. Nothing when
// no installed font shows Japanese.
std::optional<FontChoice> LocateFonts();

// What to tell the player when a font is missing.
inline constexpr const char* kNoJapaneseFontMessage = "no installed font shows Japanese text; install fonts-mplus";
inline constexpr const char* kNoFallbackFontMessage =
    "no installed font has every Japanese symbol (【 】 ＋ ※); they show as boxes until fonts-ipafont-gothic is "
    "installed";
