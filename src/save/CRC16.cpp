/*
 * Computes the save check code through tables built at compile time. HashCore carries the register
 * in m_CrcValue between calls, so data may arrive in pieces of any length, in order; HashFinal
 * reads it without changing it, and only ComputeHash restarts it afterwards.
 */
#include "save/CRC16.h"

namespace {

constexpr std::array<uint16_t, 256> MakeTable() {
  std::array<uint16_t, 256> table{};
  for (uint32_t i = 0; i < 256; ++i) {
    uint16_t value = static_cast<uint16_t>(i);
    // Index 1 runs 0x8408, 0x4204, 0x2102, 0x1081, 0x8C48, 0x4624, 0x2312 and ends as 0x1189.
    for (int bit = 0; bit < 8; ++bit) {
      value = (value & 1) ? static_cast<uint16_t>((value >> 1) ^ CRC16::kPolynomial)
                          : static_cast<uint16_t>(value >> 1);
    }
    table[i] = value;
  }
  return table;
}

// kSlices[k][i]: byte i followed by k zero bytes, so eight bytes are taken
// in one step ("slicing by eight"); kSlices[0] is the one-byte table.
constexpr std::array<std::array<uint16_t, 256>, 8> MakeSlices() {
  std::array<std::array<uint16_t, 256>, 8> slices{};
  slices[0] = MakeTable();
  for (size_t k = 1; k < 8; ++k)
    for (size_t i = 0; i < 256; ++i)
      slices[k][i] = static_cast<uint16_t>((slices[k - 1][i] >> 8) ^ slices[0][slices[k - 1][i] & 0xFF]);
  return slices;
}

constexpr std::array<std::array<uint16_t, 256>, 8> kSlices = MakeSlices();
constexpr const std::array<uint16_t, 256>& kTable = kSlices[0];

}  // namespace

uint16_t CRC16::TableEntry(uint8_t a_index) { return kTable[a_index]; }

void CRC16::HashCore(const uint8_t* a_array, size_t a_start, size_t a_count) {
  const uint8_t* p = a_array + a_start;
  const uint8_t* const end = p + a_count;
  uint16_t crc = m_CrcValue;
  for (; end - p >= 8; p += 8) {
    // The 16-bit register overlaps only the first two bytes, low half first; p[0] has seven bytes
    // after it, hence slice 7.
    crc = static_cast<uint16_t>(kSlices[7][(p[0] ^ crc) & 0xFF] ^ kSlices[6][(p[1] ^ (crc >> 8)) & 0xFF] ^
                                kSlices[5][p[2]] ^ kSlices[4][p[3]] ^ kSlices[3][p[4]] ^ kSlices[2][p[5]] ^
                                kSlices[1][p[6]] ^ kSlices[0][p[7]]);
  }
  // The zero to seven bytes left over: 11 bytes take one wide step and three single ones.
  for (; p < end; ++p) crc = static_cast<uint16_t>(kTable[(*p ^ crc) & 0xFF] ^ (crc >> 8));
  m_CrcValue = crc;
}

std::array<uint8_t, 2> CRC16::HashFinal() const {
  return {static_cast<uint8_t>(m_CrcValue >> 8), static_cast<uint8_t>(m_CrcValue & 0xFF)};
}

std::array<uint8_t, 2> CRC16::ComputeHash(std::span<const uint8_t> a_data) {
  // Starts from the current register, so bytes already given to HashCore count too.
  HashCore(a_data.data(), 0, a_data.size());
  const auto hash = HashFinal();
  Initialize();
  return hash;
}
