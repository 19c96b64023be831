/*
 * Swaps tags for values by copying the text piece by piece into a new string, one pass per
 * binding.
 */
#include "text/TagReplace.h"

namespace TagReplace {

std::string ReplaceAll(std::string_view a_text, std::string_view a_tag, std::string_view a_val) {
  // An empty tag would be found at every position without moving on, and the loop would never end.
  if (a_tag.empty()) return std::string(a_text);
  std::string out;
  out.reserve(a_text.size());
  size_t from = 0;
  for (size_t at = a_text.find(a_tag); at != std::string_view::npos; at = a_text.find(a_tag, from)) {
    out.append(a_text.substr(from, at - from));
    out.append(a_val);
    from = at + a_tag.size();
  }
  out.append(a_text.substr(from));
  return out;
}

std::string Apply(std::string_view a_text, const std::vector<Tag>& a_tags) {
  std::string text(a_text);
  for (const Tag& t : a_tags) text = ReplaceAll(text, t.tag, t.val);
  return text;
}

}  // namespace TagReplace
