/*
 * Loads the text table from the embedded file once, at the first request, and ends the program if
 * the file is missing or does not parse, so callers never see a partial table.
 */
#include "text/TextData.h"

#include <cstdlib>

#include "core/Log.h"
#include "engine/EmbeddedAssets.h"
#include "text/TextTable.h"
#include "text/WebPage.h"

namespace {

std::vector<TextData> LoadTable() {
  const auto asset = EmbeddedAssets::Find(TextTable::kAssetPath);
  if (!asset) {
    Log::Error("text table: the embedded file text/texts.json is missing");
    std::abort();
  }
  TextTable::Result table = TextTable::Parse(*asset, WebPage::Address());
  if (!table.error.empty()) {
    Log::Error(table.error);
    std::abort();
  }
  return std::move(table.rows);
}

}  // namespace

const std::vector<TextData>& TextData::kTextData() {
  static const std::vector<TextData> s_rows = LoadTable();
  return s_rows;
}
