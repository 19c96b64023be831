#pragma once
// The loudness of one note over time: attack, decay to the sustain level while
// the key is held, then release. With no sustain the note is struck: it decays
// to silence on its own. Curves end exactly at zero, so a voice never stops
// with a click.

#include "sound/synth/Instrument.h"

class Envelope {
 public:
  Envelope(const Instrument& a_instrument, float a_keyOffSeconds);

  // How long the note sounds, release included.
  float Seconds() const { return m_End; }
  float At(float a_seconds) const;

 private:
  float Held(float a_seconds) const;

  float m_Attack;
  float m_Decay;
  float m_Sustain;
  float m_Release;
  float m_KeyOff;
  float m_ReleaseFrom;
  float m_End;
};
