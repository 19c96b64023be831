/*
 * Looks up an id's score and renders it afresh on each call; COUNT is turned away before the
 * lookup.
 */
#include "sound/synth/SoundSynth.h"

#include "sound/synth/ScoreBook.h"
#include "sound/synth/ScoreRenderer.h"

Pcm SoundSynth::RenderBgm(SoundID::BGM a_id) {
  if (a_id == SoundID::BGM::COUNT) return {};
  return ScoreRenderer::Render(ScoreBook::Bgm(a_id));
}

Pcm SoundSynth::RenderSe(SoundID::SE a_id) {
  if (a_id == SoundID::SE::COUNT) return {};
  return ScoreRenderer::Render(ScoreBook::Se(a_id));
}
