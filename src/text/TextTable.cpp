/*
 * Turns the JSON text into the table's rows in one pass, or into a single message about the first
 * problem met. Parse returns either the full set of rows or, through Fail, an empty list with an
 * error, so its caller does not see half a table. A row's position is also its text id, and its
 * key is checked against TextData::kKeys before the two languages are read.
 */
#include "text/TextTable.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "text/TagReplace.h"

namespace TextTable {

namespace {

constexpr int kRowCount = static_cast<int>(TextData::eID::COUNT);

Result Fail(std::string a_message) { return Result{{}, "text table: " + std::move(a_message)}; }

// One row per line with a "[" line above the first, so byte offsets of a
// syntax error translate into the row a reader looks for.
int LineOf(std::string_view a_json, size_t a_byte) {
  const size_t end = std::min(a_byte, a_json.size());
  return 1 + static_cast<int>(std::count(a_json.begin(), a_json.begin() + static_cast<ptrdiff_t>(end), '\n'));
}

std::string RowName(int a_id) {
  return "row " + std::to_string(a_id) + " (" + TextData::kKeys[a_id] + ")";
}

}  // namespace

Result Parse(std::string_view a_json, std::string_view a_web_page) {
  nlohmann::json doc;
  try {
    doc = nlohmann::json::parse(a_json);
  } catch (const nlohmann::json::parse_error& e) {
    return Fail("not valid JSON at line " + std::to_string(LineOf(a_json, e.byte)) + ": " + e.what());
  }
  if (!doc.is_array()) return Fail("expected an array of rows");
  // Checked before the loop, so that indexing doc and kKeys by id stays in range.
  if (doc.size() != static_cast<size_t>(kRowCount)) {
    return Fail("has " + std::to_string(doc.size()) + " rows, expected " + std::to_string(kRowCount));
  }

  Result result;
  result.rows.reserve(kRowCount);
  for (int id = 0; id < kRowCount; ++id) {
    const nlohmann::json& row = doc[static_cast<size_t>(id)];
    if (!row.is_array() || row.size() != 3 || !row[0].is_string() || !row[1].is_string() || !row[2].is_string()) {
      return Fail(RowName(id) + ": expected [\"key\", \"Japanese\", \"English\"]");
    }
    const std::string& key = row[0].get_ref<const std::string&>();
    if (key != TextData::kKeys[id]) {
      return Fail(RowName(id) + ": found key \"" + key + "\" (rows out of order or misspelt)");
    }
    const std::string& jp = row[1].get_ref<const std::string&>();
    const std::string& en = row[2].get_ref<const std::string&>();
    if (jp.empty() || en.empty()) return Fail(RowName(id) + ": empty " + (jp.empty() ? "Japanese" : "English") + " text");
    result.rows.emplace_back(key, TagReplace::ReplaceAll(jp, kWebPageMarker, a_web_page),
                             TagReplace::ReplaceAll(en, kWebPageMarker, a_web_page));
  }
  return result;
}

}  // namespace TextTable
