/*
 * Maps a drum letter to a fixed table of voices, each an instrument with the key it is played at.
 * The tables are static, so the spans Hit returns stay valid while the program runs, and their
 * sizes follow the arrays: a layer added to a table needs no other change, a new drum also needs a
 * case in Hit.
 */
#include "sound/synth/DrumKit.h"

namespace {

using eShape = Instrument::eShape;

// A sine that drops two octaves in a blink: the thump of a kick.
const DrumLayer kKick[] = {
    {{.m_Shape = eShape::Sine, .m_Attack = 0.001f, .m_Decay = 0.22f, .m_Sustain = 0.0f, .m_Gain = 1.0f,
      .m_SlideSemitones = -26.0f, .m_SlideSeconds = 0.06f},
     52.0f},
    {{.m_Shape = eShape::Noise, .m_Attack = 0.0008f, .m_Decay = 0.012f, .m_Sustain = 0.0f, .m_Gain = 0.25f,
      .m_LowPassHz = 3000.0f},
     100.0f},
};
const DrumLayer kSnare[] = {
    {{.m_Shape = eShape::Noise, .m_Attack = 0.001f, .m_Decay = 0.16f, .m_Sustain = 0.0f, .m_Gain = 0.55f,
      .m_LowPassHz = 7000.0f, .m_HighPassHz = 400.0f},
     124.0f},
    {{.m_Shape = eShape::Triangle, .m_Attack = 0.001f, .m_Decay = 0.07f, .m_Sustain = 0.0f, .m_Gain = 0.5f,
      .m_SlideSemitones = -7.0f, .m_SlideSeconds = 0.05f},
     55.0f},
};
const DrumLayer kHat[] = {
    {{.m_Shape = eShape::Noise, .m_Attack = 0.0008f, .m_Decay = 0.035f, .m_Sustain = 0.0f, .m_Gain = 0.22f,
      .m_HighPassHz = 6000.0f},
     135.0f},
};
// Shares the closed hat's key but decays over 0.18 s instead of 0.035 s and has a lower high-pass.
const DrumLayer kOpenHat[] = {
    {{.m_Shape = eShape::Noise, .m_Attack = 0.001f, .m_Decay = 0.18f, .m_Sustain = 0.0f, .m_Gain = 0.2f,
      .m_HighPassHz = 5000.0f},
     135.0f},
};
const DrumLayer kCrash[] = {
    {{.m_Shape = eShape::Noise, .m_Attack = 0.001f, .m_Decay = 0.9f, .m_Sustain = 0.0f, .m_Gain = 0.3f,
      .m_HighPassHz = 3000.0f},
     132.0f},
};

}  // namespace

// Letters are case-sensitive: 'K' gives an empty span, and a loop over it does nothing.
std::span<const DrumLayer> DrumKit::Hit(char a_drum) {
  switch (a_drum) {
    case 'k': return kKick;
    case 's': return kSnare;
    case 'h': return kHat;
    case 'o': return kOpenHat;
    case 'c': return kCrash;
    default: return {};
  }
}
