// "Onward": the stage loop. G major, 140 bpm, 16 bars (about 27 s).
// A (bars 1-8): G Em C D | G Em C-D G, a skipping tune that climbs to G5.
// B (bars 9-16): C D Bm Em | C D C-D D7, reaching up to D6, then the bass walks
// down from D so the loop lands back on G.

#include "sound/synth/Instruments.h"
#include "sound/synth/ScoreBook.h"

namespace {

constexpr std::string_view kMelody =
    "G4/8 B4 D5/4 B4/8 D5 G5/4 | F#5/8 E5 D5/4 B4 E5 | E5/8. D5/16 C5/8 B4 C5/4 E5 | D5/4. A4/8 D5 E5 F#5/4 |"
    "G5/8 F#5 G5 D5 B4/4 G4 | E5/8 F#5 G5 E5 B4/2 | C5/8 E5 A5/4 F#5/8 E5 D5/4 | G5/2. r/4 |"
    "E5/8 E5 G5 E5 C5/4 E5 | F#5/8 F#5 A5 F#5 D5/2 | D5/8 F#5 B5/4 A5/8 F#5 D5/4 | E5/4. F#5/8 G5/4 B5 |"
    "C6/4 B5/8 A5 G5/4 E5 | F#5/4 E5/8 D5 A5/2 | G5/8 E5 C5 E5 F#5 A5 D6/4 | C6/8 B5 A5 F#5 D5/4 r/4 |";

// One bar of broken chord per chord of the tune.
constexpr std::string_view kArp =
    "[G4/16 B4 D5 B4]x4 | [E4/16 G4 B4 G4]x4 | [E4/16 G4 C5 G4]x4 | [F#4/16 A4 D5 A4]x4 |"
    "[G4/16 B4 D5 B4]x4 | [E4/16 G4 B4 G4]x4 | [E4/16 G4 C5 G4]x2 [F#4/16 A4 D5 A4]x2 | [G4/16 B4 D5 B4]x4 |"
    "[E4/16 G4 C5 G4]x4 | [F#4/16 A4 D5 A4]x4 | [F#4/16 B4 D5 B4]x4 | [E4/16 G4 B4 G4]x4 |"
    "[E4/16 G4 C5 G4]x4 | [F#4/16 A4 D5 A4]x4 | [E4/16 G4 C5 G4]x2 [F#4/16 A4 D5 A4]x2 | [F#4/16 A4 C5 A4]x4 |";

constexpr std::string_view kBass =
    "[G2/8 G3 D3 G3]x2 | [E2/8 E3 B2 E3]x2 | [C2/8 C3 G2 C3]x2 | [D2/8 D3 A2 D3]x2 |"
    "[G2/8 G3 D3 G3]x2 | [E2/8 E3 B2 E3]x2 | C2/8 C3 G2 C3 D2 D3 A2 D3 | G2/8 G3 D3 G3 G2 D3 G2/4 |"
    "[C2/8 C3 G2 C3]x2 | [D2/8 D3 A2 D3]x2 | [B1/8 B2 F#2 B2]x2 | [E2/8 E3 B2 E3]x2 |"
    "[C2/8 C3 G2 C3]x2 | [D2/8 D3 A2 D3]x2 | C2/8 C3 G2 C3 D2 D3 A2 D3 | D2/8 D3 A2 D3 C3 B2 A2 F#2 |";

constexpr std::string_view kDrums =
    "[ [k,h/8 h s,h h k,h k,h s,h h]x7 | k,h/8 h s,h h s/16 s s s s/8 s | ]x2";

}  // namespace

Score ScoreBook::Stage() {
  return Score::LoopedMusic(140.0f, {
      {.m_Instrument = Instruments::kLead, .m_Notes = kMelody, .m_Gain = 0.5f, .m_EchoSeconds = 0.32f,
       .m_EchoFeedback = 0.3f, .m_EchoMix = 0.25f},
      {.m_Instrument = Instruments::kArp, .m_Notes = kArp, .m_Gain = 0.16f},
      {.m_Instrument = Instruments::kBass, .m_Notes = kBass, .m_Gain = 0.55f},
      {.m_Instrument = Instruments::kDrums, .m_Notes = kDrums, .m_Gain = 0.45f},
  });
}
