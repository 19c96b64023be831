#pragma once
// Finds, through fontconfig, a font file that can show both the Japanese and
// the English texts.

#include <optional>
#include <string>

struct FontFile {
  std::string path;
  int index = 0;  // face within a collection
};

// Prefers M+ (the fonts-mplus package); takes any other font that covers our
// sample of kana and kanji. Nothing when no installed font does.
std::optional<FontFile> LocateJapaneseFont();

// DejaVu Sans (fonts-dejavu-core), drawn in place of the glyphs the Japanese
// font lacks (M+ has no reference mark). Nothing when it is not installed.
std::optional<FontFile> LocateFallbackFont();
