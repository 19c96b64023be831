#pragma once
// A rendered clip: mono float samples at the output rate. A looped clip repeats
// as a whole, its last sample flowing straight into its first.

#include <cstdint>
#include <vector>

struct Pcm {
  static constexpr int32_t kSampleRate = 44100;

  std::vector<float> m_Samples;
  bool m_Loop = false;

  double Seconds() const { return static_cast<double>(m_Samples.size()) / kSampleRate; }
};
