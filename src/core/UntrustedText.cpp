#include "core/UntrustedText.h"

namespace UntrustedText {

std::string Echo(std::string_view a_text, size_t a_max) {
  size_t end = 0;
  for (size_t characters = 0; end < a_text.size() && characters < a_max; ++characters) {
    ++end;
    // The continuation bytes of a UTF-8 character stay with it: three at most,
    // so a run of stray ones counts as several characters.
    for (int more = 0; more < 3 && end < a_text.size() && (static_cast<unsigned char>(a_text[end]) & 0xC0) == 0x80;
         ++more)
      ++end;
  }
  if (end == a_text.size()) return std::string(a_text);
  return std::string(a_text.substr(0, end)) + "...";
}

bool JsonNestsDeeperThan(std::string_view a_text, int a_max) {
  int depth = 0;
  bool inString = false;
  for (size_t i = 0; i < a_text.size(); ++i) {
    const char c = a_text[i];
    if (inString) {
      if (c == '\\') {
        ++i;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > a_max) return true;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return false;
}

}  // namespace UntrustedText
