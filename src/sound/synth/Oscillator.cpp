/*
 * Turns a phase running from 0 to 1 into one waveform sample per call. Next() reads the phase
 * before advancing it, so the first sample is taken at phase 0, and for noise each wrap draws a
 * fresh value. Every call continues from the state the previous one left.
 */
#include "sound/synth/Oscillator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
// The correction that rounds off a unit step at phase 0 of a cycle of width a_dt.
double PolyBlep(double a_phase, double a_dt) {
  if (a_phase < a_dt) {
    const double t = a_phase / a_dt;
    return t + t - t * t - 1.0;
  }
  if (a_phase > 1.0 - a_dt) {
    const double t = (a_phase - 1.0) / a_dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}
}  // namespace

// Forcing the seed odd keeps the xorshift state from being zero, where it would stay forever.
Oscillator::Oscillator(Instrument::eShape a_shape, float a_duty, uint32_t a_seed)
    : m_Shape(a_shape), m_Duty(std::clamp(static_cast<double>(a_duty), 0.05, 0.95)), m_Noise(a_seed | 1u) {
  if (m_Shape == Instrument::eShape::Noise) m_NoiseValue = NextNoise();
}

float Oscillator::NextNoise() {
  // xorshift32: cheap, and the same seed always gives the same hiss.
  m_Noise ^= m_Noise << 13;
  m_Noise ^= m_Noise >> 17;
  m_Noise ^= m_Noise << 5;
  return static_cast<float>(m_Noise >> 8) * (2.0f / 16777216.0f) - 1.0f;
}

float Oscillator::Next(double a_cycles) {
  // The floor avoids a division by zero in PolyBlep, and the 0.5 keeps its two zones from
  // overlapping.
  const double dt = std::clamp(a_cycles, 1e-9, 0.5);
  const double phase = m_Phase;
  double value = 0.0;
  switch (m_Shape) {
    case Instrument::eShape::Square: {
      value = phase < m_Duty ? 1.0 : -1.0;
      value += PolyBlep(phase, dt);
      double fall = phase - m_Duty;
      if (fall < 0.0) fall += 1.0;
      value -= PolyBlep(fall, dt);
      // At duty 0.25 the raw wave averages 0.25 - 0.75 = -0.5, which is exactly what is taken off
      // here.
      value -= 2.0 * m_Duty - 1.0;
      break;
    }
    case Instrument::eShape::Triangle:
      value = 4.0 * std::abs(phase - 0.5) - 1.0;
      break;
    case Instrument::eShape::Saw:
      value = 2.0 * phase - 1.0 - PolyBlep(phase, dt);
      break;
    case Instrument::eShape::Sine:
      value = std::sin(2.0 * std::numbers::pi * phase);
      break;
    case Instrument::eShape::Noise:
      value = m_NoiseValue;
      break;
  }
  m_Phase += a_cycles;
  if (m_Phase >= 1.0) {
    m_Phase -= std::floor(m_Phase);
    if (m_Shape == Instrument::eShape::Noise) m_NoiseValue = NextNoise();
  }
  return static_cast<float>(value);
}
