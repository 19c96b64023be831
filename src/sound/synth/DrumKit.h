#pragma once
// The drum letters of the note texts: each hit is one or two fixed voices.

#include <span>

#include "sound/synth/Instrument.h"

struct DrumLayer {
  Instrument m_Instrument;
  float m_Key;  // MIDI key; for noise it sets the brightness
};

class DrumKit {
 public:
  // The layers of a drum letter, empty for an unknown one.
  static std::span<const DrumLayer> Hit(char a_drum);
};
