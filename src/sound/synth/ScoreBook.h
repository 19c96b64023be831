#pragma once
// Every clip's score, by id. The scores themselves live in one file per kind
// of clip (stage music, boss music, jingles, effects).

#include "sound/SoundID.h"
#include "sound/synth/Score.h"

class ScoreBook {
 public:
  static const Score& Bgm(SoundID::BGM a_id);
  static const Score& Se(SoundID::SE a_id);

  // Builders of the individual files, called once by the book.
  static Score Stage();
  static Score MiddleBoss();
  static Score Satan();
  static Score Jingle(SoundID::BGM a_id);
  static Score Effect(SoundID::SE a_id);
};
