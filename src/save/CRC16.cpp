/*
 * Computes the check code a byte at a time with a table built at compile time; HashCore carries
 * the register on, so data may come in several pieces before HashFinal reads it.
 */
#include "save/CRC16.h"

namespace {

constexpr std::array<uint16_t, 256> MakeTable() {
  std::array<uint16_t, 256> table{};
  for (uint32_t i = 0; i < 256; ++i) {
    uint16_t value = static_cast<uint16_t>(i);
    for (int bit = 0; bit < 8; ++bit) {
      value = (value & 1) ? static_cast<uint16_t>((value >> 1) ^ CRC16::kPolynomial)
                          : static_cast<uint16_t>(value >> 1);
    }
    table[i] = value;
  }
  return table;
}

constexpr std::array<uint16_t, 256> kTable = MakeTable();

}  // namespace

uint16_t CRC16::TableEntry(uint8_t a_index) { return kTable[a_index]; }

void CRC16::HashCore(const uint8_t* a_array, size_t a_start, size_t a_count) {
  for (size_t i = a_start; i < a_start + a_count; ++i) {
    // One lookup replaces eight single-bit steps. From 0xFFFF, a zero byte picks entry 0xFF and
    // combines it with 0x00FF.
    m_CrcValue = static_cast<uint16_t>(kTable[(a_array[i] ^ m_CrcValue) & 0xFF] ^ (m_CrcValue >> 8));
  }
}

std::array<uint8_t, 2> CRC16::HashFinal() const {
  return {static_cast<uint8_t>(m_CrcValue >> 8), static_cast<uint8_t>(m_CrcValue & 0xFF)};
}

std::array<uint8_t, 2> CRC16::ComputeHash(std::span<const uint8_t> a_data) {
  HashCore(a_data.data(), 0, a_data.size());
  const auto hash = HashFinal();
  Initialize();
  return hash;
}
