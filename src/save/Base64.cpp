/*
 * Converts through libcrypto's block functions and makes decoding strict by testing the characters
 * beforehand and encoding the result again afterwards.
 */
#include "save/Base64.h"

#include <openssl/evp.h>

#include <algorithm>

namespace {

bool IsAlphabet(char a_c) {
  return (a_c >= 'A' && a_c <= 'Z') || (a_c >= 'a' && a_c <= 'z') || (a_c >= '0' && a_c <= '9') ||
         a_c == '+' || a_c == '/';
}

}  // namespace

std::string Base64::Encode(std::span<const uint8_t> a_bytes) {
  if (a_bytes.empty()) return {};
  // Four characters for each started group of three bytes, plus one for the terminating zero that
  // EVP_EncodeBlock writes: 4 bytes need 8 + 1.
  std::string text(4 * ((a_bytes.size() + 2) / 3) + 1, '\0');
  const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), a_bytes.data(),
                                static_cast<int>(a_bytes.size()));
  text.resize(static_cast<size_t>(n));
  return text;
}

std::optional<std::vector<uint8_t>> Base64::Decode(std::string_view a_text) {
  if (a_text.size() % 4 != 0) return std::nullopt;
  // This must come before the padding loop, which reads the last character.
  if (a_text.empty()) return std::vector<uint8_t>{};
  // The libcrypto decoder forgives surrounding whitespace; a save file may not.
  size_t padding = 0;
  while (padding < 2 && a_text[a_text.size() - 1 - padding] == '=') ++padding;
  if (!std::all_of(a_text.begin(), a_text.end() - static_cast<std::ptrdiff_t>(padding), IsAlphabet)) {
    return std::nullopt;
  }
  std::vector<uint8_t> bytes(a_text.size() / 4 * 3);
  const int n = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(a_text.data()),
                                static_cast<int>(a_text.size()));
  if (n < 0 || static_cast<size_t>(n) != bytes.size()) return std::nullopt;
  // The decoder turns padding into zero bytes: "TQ==" yields three bytes, and cutting two leaves
  // the single real one.
  bytes.resize(bytes.size() - padding);
  // Stray bits under the padding would make two texts for the same bytes.
  if (Encode(bytes) != a_text) return std::nullopt;
  return bytes;
}
