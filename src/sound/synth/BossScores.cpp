// The two fight loops.
//
// "Standoff" (a boss): D minor, 152 bpm, 16 bars (about 25 s). Octave-pulse
// bass and off-beat stabs under a hollow square lead. A (1-8): Dm Bb Gm A
// twice; B (9-16): Bb C Dm Dm | Bb C A A, climbing chromatically to C#6 and
// falling back onto A so the loop restarts on Dm.
//
// "Descent" (Satan): C minor with a Phrygian Db, 160 bpm, 16 bars (24 s).
// Growling saw bass riff, a dark detuned saw lead and a slow pad, driven by
// eighth-note kicks. A (1-8): Cm Db Ab G | Cm Db Ab-G G; B (9-16): Ab Bb G Cm |
// Ab Db G G, the lead soaring to F6 before falling back to G.

#include "sound/synth/Instruments.h"
#include "sound/synth/ScoreBook.h"

namespace {

constexpr std::string_view kStandoffLead =
    "D5/4. E5/8 F5/4 A5 | Bb5/4. A5/8 F5/2 | G5/8 F5 E5 D5 Bb4/4 D5 | C#5/4. D5/8 E5/2 |"
    "A5/8 A5 G5 A5 F5/4 D5 | D6/8 C6 Bb5 A5 F5/2 | G5/8 A5 Bb5 G5 E5 F5 G5 C#5 | E5/2 A4/8 C#5 E5 G5 |"
    "F5/4 F5/8 G5 F5/4 D5 | E5/4 E5/8 F5 G5/2 | A5/8 G5 F5 E5 D5/4 F5 | A5/8 Bb5 B5 C6 C#6/2 |"
    "D6/4. C6/8 Bb5/4 F5 | G5/4. F5/8 E5/4 C5 | C#5/8 D5 E5 F5 G5 F5 E5 D5 | C#5/2 E5/4 A4 |";

constexpr std::string_view kStandoffStabs =
    "[ [r/8 D4,F4,A4]x4 | [r/8 D4,F4,Bb4]x4 | [r/8 D4,G4,Bb4]x4 | [r/8 C#4,E4,A4]x4 | ]x2"
    "[r/8 D4,F4,Bb4]x4 | [r/8 C4,E4,G4]x4 | [r/8 D4,F4,A4]x4 | [r/8 D4,F4,A4]x4 |"
    "[r/8 D4,F4,Bb4]x4 | [r/8 C4,E4,G4]x4 | [r/8 C#4,E4,A4]x4 | [r/8 C#4,E4,A4]x4 |";

constexpr std::string_view kStandoffBass =
    "[ [D2/8 D3]x4 | [Bb1/8 Bb2]x4 | [G1/8 G2]x4 | [A1/8 A2]x3 C#3/8 A2 | ]x2"
    "[Bb1/8 Bb2]x4 | [C2/8 C3]x4 | [D2/8 D3]x4 | D2/8 D3 D2 D3 D2 D3 E2 F2 |"
    "[Bb1/8 Bb2]x4 | [C2/8 C3]x4 | [A1/8 A2]x4 | A1/8 A2 A1 A2 G2 F2 E2 C#2 |";

constexpr std::string_view kStandoffDrums =
    "[ [k,h/8 h k,s,h h k,h h k,s,h h]x7 | k,h/8 h k,s,h h s/16 s s s s s s s | ]x2";

constexpr std::string_view kDescentLead =
    "C5/4. D5/8 Eb5/4 G5 | Ab5/4. G5/8 Db5/2 | C5/8 Eb5 Ab5 G5 F5/4 Eb5 | D5/4. Eb5/8 B4/2 |"
    "G5/8 G5 Ab5 G5 Eb5/4 C5 | F5/8 Eb5 Db5 C5 Ab4/2 | Ab4/8 C5 Eb5 Ab5 G5 F5 D5 B4 | B4/2. r/4 |"
    "Eb6/4 D6/8 C6 Ab5/2 | D6/4 C6/8 Bb5 F5/2 | G5/8 Ab5 B5 D6 F6/4 D6 | Eb6/2 C6 |"
    "C6/8 Bb5 Ab5 G5 Ab5/4 Eb5 | F5/8 Ab5 Db6 C6 Ab5/2 | G5/8 F5 Eb5 D5 B4/4 D5 | G5/2 G4 |";

constexpr std::string_view kDescentPad =
    "C4,Eb4,G4/1 | Db4,F4,Ab4/1 | C4,Eb4,Ab4/1 | B3,D4,G4/1 |"
    "C4,Eb4,G4/1 | Db4,F4,Ab4/1 | C4,Eb4,Ab4/2 B3,D4,G4/2 | B3,D4,G4/1 |"
    "C4,Eb4,Ab4/1 | D4,F4,Bb4/1 | B3,D4,G4/1 | C4,Eb4,G4/1 |"
    "C4,Eb4,Ab4/1 | Db4,F4,Ab4/1 | B3,D4,G4/1 | B3,D4,G4/1 |";

constexpr std::string_view kDescentBass =
    "C2/8 C2 C3 C2 Eb2 C2 Bb1 C2 | Db2/8 Db2 Db3 Db2 F2 Db2 C2 Db2 |"
    "Ab1/8 Ab1 Ab2 Ab1 C2 Ab1 G1 Ab1 | G1/8 G1 G2 G1 B1 G1 D2 G1 |"
    "C2/8 C2 C3 C2 Eb2 C2 Bb1 C2 | Db2/8 Db2 Db3 Db2 F2 Db2 C2 Db2 |"
    "Ab1/8 Ab1 Ab2 Ab1 G1 G1 G2 G1 | G1/8 G1 G2 G1 B1 G1 D2 G1 |"
    "Ab1/8 Ab1 Ab2 Ab1 C2 Ab1 G1 Ab1 | Bb1/8 Bb1 Bb2 Bb1 D2 Bb1 F2 Bb1 |"
    "G1/8 G1 G2 G1 B1 G1 D2 G1 | C2/8 C2 C3 C2 Eb2 C2 Bb1 C2 |"
    "Ab1/8 Ab1 Ab2 Ab1 C2 Ab1 G1 Ab1 | Db2/8 Db2 Db3 Db2 F2 Db2 C2 Db2 |"
    "G1/8 G1 G2 G1 B1 G1 D2 G1 | G1/8 G1 G2 G1 B1 D2 F2 G2 |";

constexpr std::string_view kDescentDrums =
    "[ c,k,h/8 k,h s,h h k,h k,h s,h k,h | [k,h/8 k,h s,h h k,h k,h s,h k,h]x6 |"
    "k,h/8 k s k s/16 s s s s s k/8 | ]x2";

}  // namespace

Score ScoreBook::MiddleBoss() {
  return Score::LoopedMusic(152.0f, {
      {.m_Instrument = Instruments::kHollowLead, .m_Notes = kStandoffLead, .m_Gain = 0.42f,
       .m_EchoSeconds = 60.0f / 152.0f * 0.5f, .m_EchoFeedback = 0.25f, .m_EchoMix = 0.2f},
      {.m_Instrument = Instruments::kStab, .m_Notes = kStandoffStabs, .m_Gain = 0.12f},
      {.m_Instrument = Instruments::kGrowlBass, .m_Notes = kStandoffBass, .m_Gain = 0.5f},
      {.m_Instrument = Instruments::kDrums, .m_Notes = kStandoffDrums, .m_Gain = 0.45f},
  });
}

Score ScoreBook::Satan() {
  return Score::LoopedMusic(160.0f, {
      {.m_Instrument = Instruments::kDarkLead, .m_Notes = kDescentLead, .m_Gain = 0.4f,
       .m_EchoSeconds = 60.0f / 160.0f * 0.75f, .m_EchoFeedback = 0.35f, .m_EchoMix = 0.25f},
      {.m_Instrument = Instruments::kPad, .m_Notes = kDescentPad, .m_Gain = 0.1f},
      {.m_Instrument = Instruments::kGrowlBass, .m_Notes = kDescentBass, .m_Gain = 0.6f},
      {.m_Instrument = Instruments::kDrums, .m_Notes = kDescentDrums, .m_Gain = 0.5f},
  });
}
