#pragma once
// The layers around the save record's JSON text: AES-128-ECB with zero padding,
// Base64, and a four-digit check code of the cipher bytes.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class EncryptUtil {
 public:
  using Bytes = std::vector<uint8_t>;

  // The cipher settings: key and IV as 16 bytes each.
  struct Aes {
    std::array<uint8_t, 16> m_Key{};
    std::array<uint8_t, 16> m_Iv{};
  };

  // Key = the first 16 bytes of the password, extended with zero bytes when
  // shorter; likewise the IV.
  static Aes MakeAes(std::span<const uint8_t> a_password, std::span<const uint8_t> a_iv);
  // The cipher of this build's save file.
  static Aes GameAes();

  // UTF-8 bytes of the text (or the bytes), zero-padded to whole blocks, enciphered.
  static Bytes Encriypt(std::string_view a_data, const Aes& a_aes);
  static Bytes Encriypt(std::span<const uint8_t> a_data, const Aes& a_aes);
  // Deciphers every block; nothing when the bytes are not whole blocks.
  static std::optional<Bytes> DecryptBin(std::span<const uint8_t> a_data, const Aes& a_aes);
  // DecryptBin cut at the first zero byte, as text.
  static std::optional<std::string> Decrypt(std::span<const uint8_t> a_data, const Aes& a_aes);

  // Base64 of the cipher followed by the check code in four upper-case hex digits.
  static std::string EncriyptCRC(std::string_view a_data, const Aes& a_aes);
  // The JSON text of a file content, or nothing when the content is damaged; then
  // a_why (when given) says which check failed.
  static std::optional<std::string> DecryptCRC(std::string_view a_data, const Aes& a_aes,
                                               std::string* a_why = nullptr);

  // The four-character check code of cipher bytes.
  static std::string CheckCode(std::span<const uint8_t> a_cipher);
};
