/*
 * Builds the cipher key and IV from two build settings, each once on first use, and hands out
 * references to static blocks that callers need not copy.
 */
#include "save/SaveKeys.h"

#include <algorithm>
#include <string_view>

namespace {

SaveKeys::Block ToBlock(std::string_view a_source) {
  SaveKeys::Block block{};
  const size_t n = std::min(a_source.size(), block.size());
  std::copy_n(a_source.begin(), n, block.begin());
  return block;
}

}  // namespace

const SaveKeys::Block& SaveKeys::Key() {
  static const Block kKey = ToBlock(PELORIX_SAVE_KEY);
  return kKey;
}

const SaveKeys::Block& SaveKeys::Iv() {
  static const Block kIv = ToBlock(PELORIX_SAVE_IV);
  return kIv;
}
