#pragma once
// Standard Base64 ("+" and "/", "=" padding, no line breaks) for the save file.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class Base64 {
 public:
  static std::string Encode(std::span<const uint8_t> a_bytes);
  // Nothing unless the text is exactly the canonical encoding of some bytes: no
  // whitespace, no other alphabet, padding only at the end.
  static std::optional<std::vector<uint8_t>> Decode(std::string_view a_text);
};
