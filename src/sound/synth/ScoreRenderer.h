#pragma once
// Turns a score into a finished clip: every line rendered, echoed and mixed,
// a loop folded onto itself so it repeats seamlessly, a one-shot faded to
// silence, and the result brought to the score's level.

#include <string>
#include <vector>

#include "sound/synth/Pcm.h"
#include "sound/synth/Score.h"

class ScoreRenderer {
 public:
  // What is wrong with a score's note texts, one line per fault; empty when
  // every line reads and a loop's lines fit its length.
  static std::vector<std::string> Check(const Score& a_score);

  // A faulty line is left out (and logged) rather than failing the clip.
  static Pcm Render(const Score& a_score);
};
