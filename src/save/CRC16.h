#pragma once
// The save file's check code: CRC-16/MCRF4XX (polynomial 0x1021 taken least
// significant bit first, register starting at 0xFFFF, no final exclusive-or).

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

class CRC16 {
 public:
  static constexpr int32_t kHashSize = 16;
  static constexpr uint16_t kPolynomial = 0x8408;

  CRC16() = default;

  void Initialize() { m_CrcValue = 0xFFFF; }
  void HashCore(const uint8_t* a_array, size_t a_start, size_t a_count);
  // The register as two bytes, high byte first.
  std::array<uint8_t, 2> HashFinal() const;
  // HashCore over everything, HashFinal, then Initialize, so one object gives the
  // same answer every time.
  std::array<uint8_t, 2> ComputeHash(std::span<const uint8_t> a_data);

  // Entry i is i run through eight steps of shift-right, folding in the
  // polynomial whenever a one bit falls out.
  static uint16_t TableEntry(uint8_t a_index);

 private:
  uint16_t m_CrcValue = 0xFFFF;
};
