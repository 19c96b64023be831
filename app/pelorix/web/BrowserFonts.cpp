// A page has no font folder to search: it carries its own fonts, cut down at
// build time to the characters the game's texts use, at fixed places in its
// data.

#include <filesystem>

#include "FontLocator.h"

std::optional<FontChoice> LocateFonts() {
  FontChoice choice;
  choice.regular = {"/fonts/Mplus2-Medium.otf", 0};
  choice.bold = {"/fonts/Mplus2-Bold.otf", 0};
  choice.fallback = FontFile{"/fonts/ipag.ttf", 0};
  std::error_code ec;
  for (const FontFile* file : {&choice.regular, &choice.bold, &*choice.fallback})
    if (!std::filesystem::is_regular_file(file->path, ec)) return std::nullopt;
  return choice;
}
