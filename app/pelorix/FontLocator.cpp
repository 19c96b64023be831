#include "FontLocator.h"

#include <fontconfig/fontconfig.h>

#include <memory>
#include <span>

namespace {

// Kana, kanji, long vowel mark and full stop: a font without them would show
// boxes in the Japanese texts. fontconfig's own "ja" coverage test asks for
// more kanji than M+ draws, so we check a sample of our own instead.
constexpr FcChar32 kSample[] = {0x3042, 0x30A2, 0x30FC, 0x3002, 0x65E5, 0x672C, 0x8A9E, 0x6575, 0x5012, 'A', '0'};
// Lenticular brackets, the full-width plus, the reference mark and a kanji:
// symbols of JIS X 0208 that M+ leaves out, which the fallback must have.
constexpr FcChar32 kFallbackSample[] = {0x3010, 0x3011, 0xFF0B, 0x203B, 0x00D7, 0x6575};

struct PatternDeleter {
  void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
struct FontSetDeleter {
  void operator()(FcFontSet* s) const { FcFontSetDestroy(s); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;
using FontSet = std::unique_ptr<FcFontSet, FontSetDeleter>;

bool CoversSample(FcPattern* a_font, std::span<const FcChar32> a_sample = kSample) {
  FcCharSet* chars = nullptr;
  if (FcPatternGetCharSet(a_font, FC_CHARSET, 0, &chars) != FcResultMatch) return false;
  for (FcChar32 c : a_sample)
    if (!FcCharSetHasChar(chars, c)) return false;
  return true;
}

std::optional<FontFile> FileOf(FcPattern* a_font) {
  FcChar8* file = nullptr;
  if (FcPatternGetString(a_font, FC_FILE, 0, &file) != FcResultMatch) return std::nullopt;
  int index = 0;
  FcPatternGetInteger(a_font, FC_INDEX, 0, &index);
  return FontFile{reinterpret_cast<const char*>(file), index};
}

struct ObjectSetDeleter {
  void operator()(FcObjectSet* s) const { FcObjectSetDestroy(s); }
};

// The face of a_family nearest to a_weight that covers the sample. A plain
// listing: much cheaper than sorting every installed font.
std::optional<FontFile> FromFamily(const char* a_family, int a_weight, std::span<const FcChar32> a_sample = kSample) {
  Pattern pattern(FcPatternCreate());
  FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(a_family));
  std::unique_ptr<FcObjectSet, ObjectSetDeleter> objects(
      FcObjectSetBuild(FC_FILE, FC_INDEX, FC_CHARSET, FC_WEIGHT, FC_SLANT, FC_WIDTH, nullptr));
  FontSet fonts(FcFontList(nullptr, pattern.get(), objects.get()));
  if (!fonts) return std::nullopt;
  FcPattern* best = nullptr;
  int bestDistance = 0;
  for (int i = 0; i < fonts->nfont; ++i) {
    FcPattern* font = fonts->fonts[i];
    if (!CoversSample(font, a_sample)) continue;
    int weight = FC_WEIGHT_REGULAR;
    FcPatternGetInteger(font, FC_WEIGHT, 0, &weight);
    int slant = FC_SLANT_ROMAN, width = FC_WIDTH_NORMAL;
    FcPatternGetInteger(font, FC_SLANT, 0, &slant);
    FcPatternGetInteger(font, FC_WIDTH, 0, &width);
    // Upright letters of normal width first (a family may list its oblique and
    // condensed faces under the same name), then the nearest weight.
    const int shape = (slant != FC_SLANT_ROMAN ? 2000 : 0) + (width != FC_WIDTH_NORMAL ? 1000 : 0);
    const int distance = shape + (weight > a_weight ? weight - a_weight : a_weight - weight);
    if (!best || distance < bestDistance) {
      best = font;
      bestDistance = distance;
    }
  }
  return best ? FileOf(best) : std::nullopt;
}

// Any font fontconfig ranks for Japanese that covers the sample.
std::optional<FontFile> AnyJapanese(std::span<const FcChar32> a_sample) {
  Pattern pattern(FcPatternCreate());
  FcPatternAddString(pattern.get(), FC_LANG, reinterpret_cast<const FcChar8*>("ja"));
  FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  FcResult result = FcResultNoMatch;
  FontSet fonts(FcFontSort(nullptr, pattern.get(), FcFalse, nullptr, &result));
  if (!fonts) return std::nullopt;
  for (int i = 0; i < fonts->nfont; ++i)
    if (CoversSample(fonts->fonts[i], a_sample)) return FileOf(fonts->fonts[i]);
  return std::nullopt;
}

std::optional<FontChoice> Search() {
  for (const char* family : {"M PLUS 2", "M PLUS 1", "M+ 1p", "M+ 2p"}) {
    auto regular = FromFamily(family, FC_WEIGHT_MEDIUM);
    if (!regular) continue;
    // Small bold kanji smear when the renderer thickens them itself; the
    // family's own bold face keeps their strokes apart.
    auto bold = FromFamily(family, FC_WEIGHT_BOLD);
    return FontChoice{*regular, bold.value_or(*regular), std::nullopt};
  }
  if (auto any = AnyJapanese(kSample)) return FontChoice{*any, *any, std::nullopt};
  return std::nullopt;
}

std::optional<FontFile> SearchFallback() {
  for (const char* family : {"IPAGothic", "IPAPGothic"})
    if (auto font = FromFamily(family, FC_WEIGHT_REGULAR, kFallbackSample)) return font;
  return AnyJapanese(kFallbackSample);
}

// Whether the face has every character of the sample.
bool FileCovers(const FontFile& a_file, std::span<const FcChar32> a_sample) {
  Pattern pattern(FcPatternCreate());
  FcPatternAddString(pattern.get(), FC_FILE, reinterpret_cast<const FcChar8*>(a_file.path.c_str()));
  FcPatternAddInteger(pattern.get(), FC_INDEX, a_file.index);
  std::unique_ptr<FcObjectSet, ObjectSetDeleter> objects(FcObjectSetBuild(FC_CHARSET, nullptr));
  FontSet fonts(FcFontList(nullptr, pattern.get(), objects.get()));
  return fonts && fonts->nfont > 0 && CoversSample(fonts->fonts[0], a_sample);
}

}  // namespace

std::optional<FontChoice> LocateFonts() {
  if (!FcInit()) return std::nullopt;
  std::optional<FontChoice> fonts = Search();
  if (fonts && !FileCovers(fonts->regular, kFallbackSample)) {
    fonts->fallback = SearchFallback();
    fonts->symbolsMissing = !fonts->fallback;
  }
  // The fonts are found once per run; fontconfig's caches would otherwise stay
  // mapped for the whole game.
  FcFini();
  return fonts;
}
