/*
 * Wraps a message greedily at spaces, measuring lines in UTF-8 characters, and words the notice
 * for a second copy.
 */
#include "MessageBoxText.h"

namespace MessageBoxText {

namespace {

// Characters, not bytes: a path may hold any UTF-8.
size_t Characters(std::string_view a_text) {
  size_t n = 0;
  // UTF-8 continuation bytes have the form 10xxxxxx; counting the others counts characters, so a
  // two-byte letter adds 1.
  for (char c : a_text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

}  // namespace

std::string Wrapped(std::string_view a_message) {
  std::string out;
  size_t column = 0;
  while (!a_message.empty()) {
    const size_t space = a_message.find(' ');
    const std::string_view word = a_message.substr(0, space);
    a_message.remove_prefix(space == std::string_view::npos ? a_message.size() : space + 1);
    if (word.empty()) continue;
    const size_t length = Characters(word);
    // The 1 is the joining space: at column 54 a 5-character word still fits (60), a 6-character
    // one breaks.
    if (column > 0 && column + 1 + length > kColumns) {
      out += '\n';
      column = 0;
    } else if (column > 0) {
      out += ' ';
      ++column;
    }
    out += word;
    column += length;
  }
  return out;
}

std::string AlreadyRunning(const std::filesystem::path& a_dataDir) {
  return "Pelorix is already running\n" + a_dataDir.string();
}

}  // namespace MessageBoxText
