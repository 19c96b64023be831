#pragma once
// How one voice sounds: an oscillator shape shaped by an ADSR envelope, with an
// optional pitch glide, vibrato, detuned twin and one-pole filters.

#include <cstdint>

struct Instrument {
  enum class eShape : int32_t { Square, Triangle, Saw, Sine, Noise };

  eShape m_Shape = eShape::Square;
  float m_Duty = 0.5f;  // square only: the share of the cycle spent high

  // Envelope: seconds, and the level held while the note is down.
  float m_Attack = 0.003f;
  float m_Decay = 0.1f;
  float m_Sustain = 0.7f;
  float m_Release = 0.05f;
  // The share of the written note length before the key is let go; below 1
  // separates repeated notes.
  float m_Gate = 0.9f;

  float m_Gain = 1.0f;

  // The pitch glides by this many semitones over m_SlideSeconds (0: over the
  // held part of the note), then stays.
  float m_SlideSemitones = 0.0f;
  float m_SlideSeconds = 0.0f;

  float m_VibratoSemitones = 0.0f;
  float m_VibratoHz = 5.5f;

  // A second oscillator this many cents sharp thickens the tone (0: none).
  float m_DetuneCents = 0.0f;

  float m_LowPassHz = 0.0f;   // 0: open
  float m_HighPassHz = 0.0f;  // 0: none
};
