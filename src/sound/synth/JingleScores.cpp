// The jingles: short pieces that play once between the loops.
//
// - Stage start: G major fanfare, 150 bpm, two and a half bars; hands over to
//   the G major stage loop.
// - Boss appears: D minor, 140 bpm; a creeping figure up to the tritone that
//   resolves onto the boss loop's D.
// - Boss defeated: C major victory, 150 bpm, rising run and a bright cadence.
// - Satan defeated: E flat major, 132 bpm, a broader triumphal call.
// - Boss escapes: a chromatic slide down from E to C, 100 bpm, each note
//   sagging - the "wah-wah" of a chance gone.
// - Satan escapes: a falling chromatic run and a cold C minor end, 120 bpm.
// - Game over: A minor, 90 bpm, a slow sigh down to A.
// - Satan's lead-in: dark organ chords in C minor, 110 bpm, with a Phrygian Db
//   and a rumbling roll, landing on the Satan loop's C minor.

#include "sound/synth/Instruments.h"
#include "sound/synth/ScoreBook.h"

namespace {

using eShape = Instrument::eShape;

// A lead that sags a semitone at the end of each note.
constexpr Instrument kSaggingLead{.m_Shape = eShape::Square, .m_Duty = 0.5f, .m_Attack = 0.01f,
                                  .m_Decay = 0.2f, .m_Sustain = 0.6f, .m_Release = 0.1f, .m_Gate = 0.95f,
                                  .m_SlideSemitones = -1.0f, .m_VibratoSemitones = 0.25f,
                                  .m_VibratoHz = 6.0f, .m_LowPassHz = 2500.0f};
constexpr Instrument kSoftLead{.m_Shape = eShape::Triangle, .m_Attack = 0.02f, .m_Decay = 0.3f,
                               .m_Sustain = 0.7f, .m_Release = 0.3f, .m_Gate = 0.95f,
                               .m_VibratoSemitones = 0.2f, .m_VibratoHz = 4.5f, .m_DetuneCents = 5.0f};
constexpr Instrument kOrgan{.m_Shape = eShape::Square, .m_Duty = 0.5f, .m_Attack = 0.08f, .m_Decay = 0.3f,
                            .m_Sustain = 0.8f, .m_Release = 0.4f, .m_Gate = 0.97f, .m_DetuneCents = 7.0f,
                            .m_LowPassHz = 1500.0f};
constexpr Instrument kBrass{.m_Shape = eShape::Square, .m_Duty = 0.25f, .m_Attack = 0.01f, .m_Decay = 0.15f,
                            .m_Sustain = 0.7f, .m_Release = 0.15f, .m_Gate = 0.9f,
                            .m_VibratoSemitones = 0.15f, .m_VibratoHz = 5.5f, .m_DetuneCents = 6.0f,
                            .m_LowPassHz = 5000.0f};
constexpr Instrument kLongBass{.m_Shape = eShape::Triangle, .m_Attack = 0.005f, .m_Decay = 0.2f,
                               .m_Sustain = 0.8f, .m_Release = 0.3f, .m_Gate = 0.95f};

Score StageStart() {
  return Score::Music(150.0f, {
      {.m_Instrument = kBrass, .m_Notes = "D5/16 D5 D5 D5 G5/4 D5/8 G5 B5/4 | A5/8. B5/16 C6/8 A5 B5/2 | G5/2",
       .m_Gain = 0.45f},
      {.m_Instrument = Instruments::kLead,
       .m_Notes = "B4/16 B4 B4 B4 D5/4 B4/8 D5 G5/4 | F#5/8. G5/16 A5/8 F#5 G5/2 | D5/2", .m_Gain = 0.25f},
      {.m_Instrument = kLongBass, .m_Notes = "G2/4 G2 D2 G2 | D2/4 F#2 G2/2 | G1/2", .m_Gain = 0.55f},
      {.m_Instrument = Instruments::kDrums, .m_Notes = "k/8 h s h k h s h | k/8 h s h s/16 s s s s/8 s | c,k/2",
       .m_Gain = 0.45f},
  });
}

Score BossAppears() {
  return Score::Music(140.0f, {
      {.m_Instrument = Instruments::kHollowLead, .m_Notes = "D4/8 D4 F4 D4 G#4/4 A4 | D5/2.", .m_Gain = 0.45f},
      {.m_Instrument = Instruments::kGrowlBass, .m_Notes = "[D2/16 D2 D2 D2]x4 | D2/2.", .m_Gain = 0.5f},
      {.m_Instrument = Instruments::kDrums, .m_Notes = "k/4 k k k,s | c,k/2.", .m_Gain = 0.45f},
  });
}

Score BossDefeated() {
  return Score::Music(150.0f, {
      {.m_Instrument = kBrass, .m_Notes = "C5/16 E5 G5 C6 E6/4 D6/8 C6 D6 E6 | F6/8 E6 D6 B5 C6/2",
       .m_Gain = 0.4f},
      {.m_Instrument = Instruments::kLead, .m_Notes = "r/4 G5 F5 G5 | A5/4 G5 E5/2", .m_Gain = 0.22f},
      {.m_Instrument = kLongBass, .m_Notes = "C3/4 E3 F3 G3 | F2/4 G2 C2/2", .m_Gain = 0.55f},
      {.m_Instrument = Instruments::kDrums, .m_Notes = "k,c/4 s k s | k/4 s k,c/2", .m_Gain = 0.45f},
  });
}

Score SatanDefeated() {
  return Score::Music(132.0f, {
      {.m_Instrument = kBrass,
       .m_Notes = "Bb4/8 Bb4 Bb4 Eb5/4. Bb4/8 Eb5 | G5/8 F5 G5 Ab5 Bb5/4 C6/8 D6 | Eb6/2", .m_Gain = 0.4f},
      {.m_Instrument = Instruments::kLead,
       .m_Notes = "G4/8 G4 G4 G4/4. G4/8 G4 | Eb5/8 D5 Eb5 F5 G5/4 Ab5/8 Bb5 | G5/2", .m_Gain = 0.22f},
      {.m_Instrument = Instruments::kArp, .m_Notes = "r/1 | r/1 | [Eb6/32 G6 Bb6 Eb7]x4", .m_Gain = 0.12f},
      {.m_Instrument = kLongBass, .m_Notes = "Eb2/4 Bb1 Eb2 G2 | C3/4 Ab2 Bb2/2 | Eb2/2", .m_Gain = 0.55f},
      {.m_Instrument = Instruments::kDrums, .m_Notes = "k,c/4 s k s | k/4 s k s/16 s s s | k,c/2",
       .m_Gain = 0.45f},
  });
}

Score BossEscapes() {
  return Score::Music(100.0f, {
      {.m_Instrument = kSaggingLead, .m_Notes = "E5/4 Eb5 D5 C#5 | C5/2.", .m_Gain = 0.45f},
      {.m_Instrument = kLongBass, .m_Notes = "C3/4 B2 Bb2 A2 | Ab2/2.", .m_Gain = 0.5f},
      {.m_Instrument = Instruments::kDrums, .m_Notes = "k/4 r k r | k/2.", .m_Gain = 0.35f},
  });
}

Score SatanEscapes() {
  return Score::Music(120.0f, {
      {.m_Instrument = Instruments::kDarkLead,
       .m_Notes = "C6/16 B5 Bb5 A5 Ab5 G5 F#5 F5 E5 Eb5 D5 Db5 C5/4 | G4/8 F#4 F4/2.", .m_Gain = 0.4f},
      {.m_Instrument = Instruments::kPad, .m_Notes = "C4,Eb4,G4/2 C4,Eb4,Ab4 | Db4,F4,Ab4/4 B3,D4,G4 C4,Eb4,G4/2",
       .m_Gain = 0.15f},
      {.m_Instrument = kLongBass, .m_Notes = "C3/2 Ab2 | Db2/4 G1 C2/2", .m_Gain = 0.5f},
      {.m_Instrument = Instruments::kDrums, .m_Notes = "k/4 r k r | k/4 k c,k/2", .m_Gain = 0.4f},
  });
}

Score GameOver() {
  return Score::Music(90.0f, {
      {.m_Instrument = kSoftLead, .m_Notes = "E5/4 D5/8 C5 B4/4 G#4 | A4/2", .m_Gain = 0.5f},
      {.m_Instrument = Instruments::kPad, .m_Notes = "C4,E4/2 B3,E4/4 B3,D4 | A3,C4,E4/2", .m_Gain = 0.2f},
      {.m_Instrument = kLongBass, .m_Notes = "A2/2 E2 | A1/2", .m_Gain = 0.5f},
  });
}

Score SatanLeadIn() {
  return Score::Music(110.0f, {
      {.m_Instrument = kOrgan, .m_Notes = "C4,Eb4,G4/2 Db4,F4,Ab4 | B3,D4,G4/2 C4,Eb4,G4/4", .m_Gain = 0.25f},
      {.m_Instrument = kLongBass, .m_Notes = "C2/2 Db2 | G1/2 C2/4", .m_Gain = 0.6f},
      {.m_Instrument = Instruments::kDrums, .m_Notes = "k/2 k | k/16 k k k k k k k c,k/4", .m_Gain = 0.45f},
  });
}

}  // namespace

Score ScoreBook::Jingle(SoundID::BGM a_id) {
  switch (a_id) {
    case SoundID::BGM::ZAM_BOSSJINGLE: return SatanLeadIn();
    case SoundID::BGM::ZAM_JINGLE_BOSSESCAPE: return BossEscapes();
    case SoundID::BGM::ZAM_JINGLE_ENEMYAPPEAR: return BossAppears();
    case SoundID::BGM::ZAM_JINGLE_ENEMYKILL: return BossDefeated();
    case SoundID::BGM::ZAM_JINGLE_GAMEOVER: return GameOver();
    case SoundID::BGM::ZAM_JINGLE_SATANESCAPE: return SatanEscapes();
    case SoundID::BGM::ZAM_JINGLE_SATANKILL: return SatanDefeated();
    case SoundID::BGM::ZAM_JINGLE_STAGESTART: return StageStart();
    default: return {};
  }
}
