/*
 * Encode() builds the complete file in memory, a 44-byte header followed by the samples, and
 * Write() puts those bytes on disk. Numbers go through PutU16 and PutU32, which emit the low byte
 * first as WAV requires, whatever the machine's own byte order. The header states the sizes, so
 * the data size is worked out before any sample is converted.
 */
#include "sound/synth/WavWriter.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "core/Log.h"

namespace {

constexpr uint16_t kChannels = 1;
constexpr uint16_t kBitsPerSample = 16;
constexpr uint32_t kHeaderBytes = 44;

void PutU16(std::string& a_out, uint16_t a_value) {
  a_out.push_back(static_cast<char>(a_value & 0xFF));
  a_out.push_back(static_cast<char>(a_value >> 8));
}

void PutU32(std::string& a_out, uint32_t a_value) {
  for (int shift = 0; shift < 32; shift += 8) a_out.push_back(static_cast<char>((a_value >> shift) & 0xFF));
}

}  // namespace

std::string WavWriter::Encode(const Pcm& a_pcm) {
  const uint32_t dataBytes = static_cast<uint32_t>(a_pcm.m_Samples.size() * sizeof(int16_t));
  const uint32_t blockAlign = kChannels * kBitsPerSample / 8;
  std::string out;
  out.reserve(kHeaderBytes + dataBytes);
  out += "RIFF";
  // The RIFF size leaves out its own tag and size field: 100 samples give 36 + 200 = 236.
  PutU32(out, kHeaderBytes - 8 + dataBytes);
  out += "WAVEfmt ";
  PutU32(out, 16);
  PutU16(out, 1);  // integer PCM
  PutU16(out, kChannels);
  PutU32(out, Pcm::kSampleRate);
  PutU32(out, Pcm::kSampleRate * blockAlign);
  PutU16(out, static_cast<uint16_t>(blockAlign));
  PutU16(out, kBitsPerSample);
  out += "data";
  PutU32(out, dataBytes);
  for (const float sample : a_pcm.m_Samples) {
    // NaN would pass through clamp and has no defined rounding, so non-finite samples become
    // silence.
    const float held = std::isfinite(sample) ? std::clamp(sample, -1.0f, 1.0f) : 0.0f;
    const auto value = static_cast<int16_t>(std::lround(held * 32767.0f));
    PutU16(out, static_cast<uint16_t>(value));
  }
  return out;
}

bool WavWriter::Write(const std::filesystem::path& a_path, const Pcm& a_pcm) {
  const std::string bytes = Encode(a_pcm);
  std::ofstream file(a_path, std::ios::binary | std::ios::trunc);
  if (file) file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!file) {
    Log::Error("WavWriter: cannot write " + a_path.string());
    return false;
  }
  return true;
}
