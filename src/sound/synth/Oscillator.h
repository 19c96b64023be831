#pragma once
// One band-limited-enough oscillator. Square and saw edges are smoothed
// (polyBLEP) so high notes do not fizz; the square is shifted to average zero
// at any duty, so its loudness changes never thump. Noise holds a random value
// per cycle, so its pitch sets how bright it is.

#include <cstdint>

#include "sound/synth/Instrument.h"

class Oscillator {
 public:
  Oscillator(Instrument::eShape a_shape, float a_duty, uint32_t a_seed);

  // The next sample; a_cycles is the share of a cycle one sample advances.
  float Next(double a_cycles);

 private:
  float NextNoise();

  Instrument::eShape m_Shape;
  double m_Duty;
  double m_Phase = 0.0;
  uint32_t m_Noise;
  float m_NoiseValue = 0.0f;
};
