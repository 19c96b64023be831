#pragma once
// One clip as data: a tempo and voice lines, each line an instrument playing a
// note text (see NoteText.h), plus how loud the finished clip should be.

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "sound/synth/Instrument.h"
#include "sound/synth/NoteText.h"

struct Track {
  Instrument m_Instrument;
  std::string_view m_Notes;
  float m_Gain = 1.0f;
  // A feedback delay on this line only; 0 seconds: none.
  float m_EchoSeconds = 0.0f;
  float m_EchoFeedback = 0.0f;
  float m_EchoMix = 0.0f;
};

struct Score {
  // Music is matched by its average loudness, effects by their peak.
  enum class eLevel : int32_t { Rms, Peak };

  float m_Tempo = 120.0f;  // quarter notes per minute
  int32_t m_BarTicks = NoteText::kWholeTicks;
  // A looped score lasts as long as its longest line; shorter lines repeat to
  // fill it and must divide it evenly.
  bool m_Loop = false;
  eLevel m_Level = eLevel::Peak;
  float m_LevelDb = -4.0f;
  std::vector<Track> m_Tracks;

  // Music: every piece is matched to the same average loudness, so none stands
  // out against another. The fight music loops; the jingles play once.
  static constexpr float kMusicLevelDb = -18.0f;
  static Score Music(float a_tempo, std::vector<Track> a_tracks) {
    Score score;
    score.m_Tempo = a_tempo;
    score.m_Level = eLevel::Rms;
    score.m_LevelDb = kMusicLevelDb;
    score.m_Tracks = std::move(a_tracks);
    return score;
  }
  static Score LoopedMusic(float a_tempo, std::vector<Track> a_tracks) {
    Score score = Music(a_tempo, std::move(a_tracks));
    score.m_Loop = true;
    return score;
  }
};
