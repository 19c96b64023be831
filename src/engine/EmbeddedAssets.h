#pragma once
// The content files under assets/, compiled into the program.

#include <optional>
#include <string_view>
#include <vector>

namespace EmbeddedAssets {

struct Entry {
  std::string_view path;  // relative to assets/, with "/" separators
  std::string_view data;
};

// Every embedded file, sorted by path.
const std::vector<Entry>& All();

// The content of one file, or nothing when no such file was embedded.
std::optional<std::string_view> Find(std::string_view path);

}  // namespace EmbeddedAssets
