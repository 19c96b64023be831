#pragma once
// Fills the placeholders of a table text ("[0]", "[1]" ...) with their values.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace TagReplace {

// One placeholder binding: every occurrence of `tag` becomes `val`.
struct Tag {
  std::string tag;
  std::string val;
};

// Every occurrence of a_tag in a_text, scanning left to right without overlap,
// replaced by a_val. An empty tag matches nothing.
std::string ReplaceAll(std::string_view a_text, std::string_view a_tag, std::string_view a_val);

// Applies the bindings one after another in list order, so a later binding also
// rewrites what an earlier one inserted (binding "[0]" to "[1]" and then "[1]"
// to "x" turns "[0]" into "x"). A placeholder with no binding stays as written.
std::string Apply(std::string_view a_text, const std::vector<Tag>& a_tags);

}  // namespace TagReplace
