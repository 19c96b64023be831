#include "sound/synth/Envelope.h"

#include <algorithm>

namespace {
// Below this an attack is heard as a click.
constexpr float kMinAttack = 0.0008f;
constexpr float kMinRelease = 0.002f;

float EaseOut(float a_x) { return (1.0f - a_x) * (1.0f - a_x); }
}  // namespace

Envelope::Envelope(const Instrument& a_instrument, float a_keyOffSeconds)
    : m_Attack(std::max(a_instrument.m_Attack, kMinAttack)),
      m_Decay(std::max(a_instrument.m_Decay, 0.0f)),
      m_Sustain(std::clamp(a_instrument.m_Sustain, 0.0f, 1.0f)),
      m_Release(std::max(a_instrument.m_Release, kMinRelease)),
      m_KeyOff(std::max(a_keyOffSeconds, kMinAttack)) {
  // A percussive voice (no sustain) rings out its decay whatever the key does,
  // like a struck bell or drum.
  if (m_Sustain == 0.0f) m_KeyOff = m_Attack + m_Decay;
  m_ReleaseFrom = Held(m_KeyOff);
  m_End = m_Sustain == 0.0f ? m_KeyOff : m_KeyOff + m_Release;
}

float Envelope::Held(float a_seconds) const {
  if (a_seconds < m_Attack) return a_seconds / m_Attack;
  const float intoDecay = a_seconds - m_Attack;
  if (intoDecay < m_Decay) return m_Sustain + (1.0f - m_Sustain) * EaseOut(intoDecay / m_Decay);
  return m_Sustain;
}

float Envelope::At(float a_seconds) const {
  if (a_seconds < 0.0f || a_seconds >= m_End) return 0.0f;
  if (a_seconds < m_KeyOff) return Held(a_seconds);
  return m_ReleaseFrom * EaseOut((a_seconds - m_KeyOff) / m_Release);
}
