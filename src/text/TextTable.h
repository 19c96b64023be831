#pragma once
// Reads the text table from its JSON form: an array of rows (TextData::eID::COUNT), each
// ["key", "Japanese", "English"], in id order.

#include <string>
#include <string_view>
#include <vector>

#include "text/TextData.h"

namespace TextTable {

inline constexpr std::string_view kAssetPath = "text/texts.json";
// Stands in the share texts for the game's web page address.
inline constexpr std::string_view kWebPageMarker = "{web_page}";

struct Result {
  std::vector<TextData> rows;
  std::string error;  // empty when the table is sound; otherwise names the row
};

// Checks the row count, each row's shape, that every key sits at its id and
// that no text is empty; a_web_page replaces every kWebPageMarker.
Result Parse(std::string_view a_json, std::string_view a_web_page);

}  // namespace TextTable
