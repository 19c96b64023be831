/*
 * Finds an embedded file by binary search, which is correct only while All() stays sorted by path
 * in string_view order.
 */
#include "engine/EmbeddedAssets.h"

#include <algorithm>

namespace EmbeddedAssets {

std::optional<std::string_view> Find(std::string_view path) {
  const auto& all = All();
  auto it = std::lower_bound(all.begin(), all.end(), path,
                             [](const Entry& e, std::string_view p) { return e.path < p; });
  if (it == all.end() || it->path != path) return std::nullopt;
  return it->data;
}

}  // namespace EmbeddedAssets
