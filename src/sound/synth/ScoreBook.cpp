/*
 * Builds a whole table of scores on the first request and hands out references into it. The
 * function-local statics make each table once, separately, and keep it until the program ends, so
 * the references stay valid. An id outside the table gets a default Score without tracks instead
 * of an out-of-range read.
 */
#include "sound/synth/ScoreBook.h"

#include <array>

namespace {

std::array<Score, SoundID::kBgmCount> MakeBgm() {
  std::array<Score, SoundID::kBgmCount> scores;
  for (int32_t i = 0; i < SoundID::kBgmCount; ++i) {
    const auto id = static_cast<SoundID::BGM>(i);
    // Three ids have a builder of their own; the rest share Jingle(), which is passed the id to
    // tell them apart.
    switch (id) {
      case SoundID::BGM::ZAM_STAGE01: scores[static_cast<size_t>(i)] = ScoreBook::Stage(); break;
      case SoundID::BGM::ZAM_MIDDLE_BOSS: scores[static_cast<size_t>(i)] = ScoreBook::MiddleBoss(); break;
      case SoundID::BGM::ZAM_BOSS: scores[static_cast<size_t>(i)] = ScoreBook::Satan(); break;
      default: scores[static_cast<size_t>(i)] = ScoreBook::Jingle(id); break;
    }
  }
  return scores;
}

std::array<Score, SoundID::kSeCount> MakeSe() {
  std::array<Score, SoundID::kSeCount> scores;
  for (int32_t i = 0; i < SoundID::kSeCount; ++i) {
    scores[static_cast<size_t>(i)] = ScoreBook::Effect(static_cast<SoundID::SE>(i));
  }
  return scores;
}

}  // namespace

const Score& ScoreBook::Bgm(SoundID::BGM a_id) {
  static const std::array<Score, SoundID::kBgmCount> kScores = MakeBgm();
  static const Score kSilence;
  const auto index = static_cast<int32_t>(a_id);
  return index >= 0 && index < SoundID::kBgmCount ? kScores[static_cast<size_t>(index)] : kSilence;
}

const Score& ScoreBook::Se(SoundID::SE a_id) {
  static const std::array<Score, SoundID::kSeCount> kScores = MakeSe();
  static const Score kSilence;
  const auto index = static_cast<int32_t>(a_id);
  return index >= 0 && index < SoundID::kSeCount ? kScores[static_cast<size_t>(index)] : kSilence;
}
