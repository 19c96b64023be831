/*
 * Checks the bytes WavWriter makes from a Pcm: the 44-byte header field by field, the step from
 * float samples to 16-bit integers, and the file on disk. The first two tests read the string from
 * Encode back through U32 and S16, and the last one compares the file that Write leaves with that
 * same string.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "TempDir.h"
#include "sound/synth/WavWriter.h"

namespace {

uint32_t U32(const std::string& a_bytes, size_t a_at) {
  uint32_t value = 0;
  // Without the inner cast to an unsigned byte, a char of 0x80 or more could be sign-extended and
  // set the higher bits too. The first byte is the lowest, the order WAV files use.
  for (size_t i = 0; i < 4; ++i) value |= static_cast<uint32_t>(static_cast<uint8_t>(a_bytes[a_at + i])) << (8 * i);
  return value;
}

int16_t S16(const std::string& a_bytes, size_t a_at) {
  return static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint8_t>(a_bytes[a_at]) |
                                                    static_cast<uint8_t>(a_bytes[a_at + 1]) << 8));
}

TEST(WavWriterTest, WritesAMono16BitHeader) {
  Pcm pcm;
  pcm.m_Samples.assign(10, 0.0f);
  const std::string bytes = WavWriter::Encode(pcm);
  ASSERT_EQ(bytes.size(), 44u + 20u);
  EXPECT_EQ(bytes.substr(0, 4), "RIFF");
  // The RIFF size leaves out the tag and the size field itself: 64 - 8 = 56.
  EXPECT_EQ(U32(bytes, 4), bytes.size() - 8);
  EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
  EXPECT_EQ(U32(bytes, 16), 16u);
  EXPECT_EQ(U32(bytes, 20), 1u | (1u << 16));  // integer PCM, one channel
  EXPECT_EQ(U32(bytes, 24), 44100u);
  // Bytes per second: 44100 frames of 2 bytes.
  EXPECT_EQ(U32(bytes, 28), 88200u);
  EXPECT_EQ(U32(bytes, 32), 2u | (16u << 16));  // two bytes a frame, 16 bits
  EXPECT_EQ(bytes.substr(36, 4), "data");
  EXPECT_EQ(U32(bytes, 40), 20u);
}

TEST(WavWriterTest, RoundsAndHoldsSamplesInRange) {
  // The figures fit a scale of 32767 rounded half away from zero: 0.5 gives 16383.5 and so 16384.
  // The lower limit is -32767, not -32768, and NaN becomes silence.
  const std::pair<float, int16_t> cases[] = {
      {0.0f, 0}, {0.5f, 16384}, {-0.5f, -16384}, {1.0f, 32767}, {-1.0f, -32767},
      {1.7f, 32767}, {-3.0f, -32767}, {std::numeric_limits<float>::quiet_NaN(), 0},
  };
  Pcm pcm;
  for (const auto& [sample, expected] : cases) pcm.m_Samples.push_back(sample);
  const std::string bytes = WavWriter::Encode(pcm);
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(S16(bytes, 44 + 2 * i), cases[i].second) << cases[i].first;
  }
}

TEST(WavWriterTest, WritesTheFileAndReportsAFolderThatIsMissing) {
  testsupport::TempDir dir;
  Pcm pcm;
  pcm.m_Samples = {0.25f, -0.25f};
  const std::filesystem::path path = dir.path() / "clip.wav";
  ASSERT_TRUE(WavWriter::Write(path, pcm));
  std::ifstream file(path, std::ios::binary);
  const std::string written((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  EXPECT_EQ(written, WavWriter::Encode(pcm));

  // Write does not create the parent folder; it reports the failure through its result.
  EXPECT_FALSE(WavWriter::Write(dir.path() / "missing" / "clip.wav", pcm));
}

}  // namespace
