/*
 * Wraps the save text for the file and unwraps it again. EncriyptCRC pads and enciphers the text,
 * encodes it in Base64 and appends the check code; DecryptCRC undoes this from the outside in. The
 * code is taken over the cipher bytes, so a mismatch is found before anything is deciphered. Both
 * directions need the same key.
 */
#include "save/EncryptUtil.h"

#include <openssl/evp.h>

#include <algorithm>
#include <memory>

#include "save/Base64.h"
#include "save/CRC16.h"
#include "save/SaveKeys.h"

namespace {

constexpr size_t kBlock = 16;
constexpr size_t kCodeLength = 4;

// Lets the smart pointer free the context on every early return of RunBlocks.
struct CtxFree {
  void operator()(EVP_CIPHER_CTX* a_ctx) const { EVP_CIPHER_CTX_free(a_ctx); }
};
using CtxPtr = std::unique_ptr<EVP_CIPHER_CTX, CtxFree>;

// Runs whole blocks through AES-128-ECB without the library's own padding; the
// zero padding is ours. Nothing when libcrypto refuses.
std::optional<EncryptUtil::Bytes> RunBlocks(std::span<const uint8_t> a_in, const EncryptUtil::Aes& a_aes,
                                            bool a_encrypt) {
  CtxPtr ctx(EVP_CIPHER_CTX_new());
  if (!ctx) return std::nullopt;
  // ECB mode uses no IV, so m_Iv does not change the bytes produced.
  if (EVP_CipherInit_ex(ctx.get(), EVP_aes_128_ecb(), nullptr, a_aes.m_Key.data(), a_aes.m_Iv.data(),
                        a_encrypt ? 1 : 0) != 1) {
    return std::nullopt;
  }
  // With the library's padding left on, enciphering would add a further block, and deciphering
  // would look for padding bytes that were never written.
  EVP_CIPHER_CTX_set_padding(ctx.get(), 0);
  EncryptUtil::Bytes out(a_in.size() + kBlock);
  int written = 0;
  if (!a_in.empty() &&
      EVP_CipherUpdate(ctx.get(), out.data(), &written, a_in.data(), static_cast<int>(a_in.size())) != 1) {
    return std::nullopt;
  }
  int tail = 0;
  if (EVP_CipherFinal_ex(ctx.get(), out.data() + written, &tail) != 1) return std::nullopt;
  out.resize(static_cast<size_t>(written + tail));
  return out;
}

std::array<uint8_t, 16> ToBlock(std::span<const uint8_t> a_source) {
  // Starts as zeros, so a source shorter than 16 bytes is extended and a longer one is cut.
  std::array<uint8_t, 16> block{};
  std::copy_n(a_source.begin(), std::min(a_source.size(), block.size()), block.begin());
  return block;
}

void Tell(std::string* a_why, const char* a_text) {
  if (a_why) *a_why = a_text;
}

}  // namespace

EncryptUtil::Aes EncryptUtil::MakeAes(std::span<const uint8_t> a_password, std::span<const uint8_t> a_iv) {
  return Aes{ToBlock(a_password), ToBlock(a_iv)};
}

EncryptUtil::Aes EncryptUtil::GameAes() { return MakeAes(SaveKeys::Key(), SaveKeys::Iv()); }

EncryptUtil::Bytes EncryptUtil::Encriypt(std::string_view a_data, const Aes& a_aes) {
  return Encriypt(std::span(reinterpret_cast<const uint8_t*>(a_data.data()), a_data.size()), a_aes);
}

EncryptUtil::Bytes EncryptUtil::Encriypt(std::span<const uint8_t> a_data, const Aes& a_aes) {
  Bytes plain(a_data.begin(), a_data.end());
  // Rounds up to a multiple of 16: 17 bytes become 32, while 16 stay 16 and none stay none. The
  // original length is not stored.
  plain.resize((plain.size() + kBlock - 1) / kBlock * kBlock, 0);
  // Whole blocks under a fixed-size key: libcrypto has no reason to refuse.
  return RunBlocks(plain, a_aes, true).value_or(Bytes{});
}

std::optional<EncryptUtil::Bytes> EncryptUtil::DecryptBin(std::span<const uint8_t> a_data, const Aes& a_aes) {
  if (a_data.size() % kBlock != 0) return std::nullopt;
  return RunBlocks(a_data, a_aes, false);
}

std::optional<std::string> EncryptUtil::Decrypt(std::span<const uint8_t> a_data, const Aes& a_aes) {
  auto plain = DecryptBin(a_data, a_aes);
  if (!plain) return std::nullopt;
  // The first zero byte marks the end, so a text has to be free of zero bytes to come back whole.
  // A text that filled its last block has no zero, and all of it is returned.
  const auto end = std::find(plain->begin(), plain->end(), uint8_t{0});
  return std::string(plain->begin(), end);
}

std::string EncryptUtil::CheckCode(std::span<const uint8_t> a_cipher) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  const auto hash = CRC16().ComputeHash(a_cipher);
  std::string code;
  // Two digits per byte, leading zeros kept, so the length always equals kCodeLength and
  // DecryptCRC can split it off without a separator.
  for (uint8_t byte : hash) {
    code += kHex[byte >> 4];
    code += kHex[byte & 0xF];
  }
  return code;
}

std::string EncryptUtil::EncriyptCRC(std::string_view a_data, const Aes& a_aes) {
  const Bytes cipher = Encriypt(a_data, a_aes);
  return Base64::Encode(cipher) + CheckCode(cipher);
}

std::optional<std::string> EncryptUtil::DecryptCRC(std::string_view a_data, const Aes& a_aes, std::string* a_why) {
  if (a_data.size() < kCodeLength) {
    Tell(a_why, "content shorter than its four-digit check code");
    return std::nullopt;
  }
  // Content of exactly four characters leaves an empty cipher; its code is the untouched register,
  // so "FFFF" alone gives an empty text.
  const std::string_view stored = a_data.substr(a_data.size() - kCodeLength);
  const auto cipher = Base64::Decode(a_data.substr(0, a_data.size() - kCodeLength));
  if (!cipher) {
    Tell(a_why, "cipher text is not valid Base64");
    return std::nullopt;
  }
  if (CheckCode(*cipher) != stored) {
    Tell(a_why, "check code does not match the cipher bytes");
    return std::nullopt;
  }
  auto text = Decrypt(*cipher, a_aes);
  if (!text) Tell(a_why, "cipher bytes do not form whole 16-byte blocks");
  return text;
}
