#pragma once
// Every music track and effect of the game, made on demand from its score.
// Rendering is deterministic (the same id always gives the same samples) and
// needs no window or audio device; the player converts the float samples.

#include "sound/SoundID.h"
#include "sound/synth/Pcm.h"

class SoundSynth {
 public:
  // Loops come back with m_Loop set and repeat seamlessly; COUNT gives an
  // empty clip.
  static Pcm RenderBgm(SoundID::BGM a_id);
  static Pcm RenderSe(SoundID::SE a_id);
};
