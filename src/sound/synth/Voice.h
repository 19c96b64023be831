#pragma once
// Renders one note of one instrument and adds it into a buffer.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "sound/synth/Instrument.h"

struct VoiceNote {
  float m_Key = 69.0f;            // MIDI key, fractions allowed
  float m_KeyOffSeconds = 0.25f;  // when the key is let go
  float m_Gain = 1.0f;
  uint32_t m_Seed = 1;            // noise only
};

class Voice {
 public:
  static float KeyToHz(float a_key);

  // Adds the note from sample a_start on, growing a_buffer as needed.
  static void Render(const Instrument& a_instrument, const VoiceNote& a_note, std::vector<float>& a_buffer,
                     size_t a_start);
};
