#pragma once
// The band shared by the music: a few voices every score draws from, so the
// tunes sound like one game.

#include "sound/synth/Instrument.h"

namespace Instruments {

using eShape = Instrument::eShape;

// Bright quarter-duty lead with a late, gentle vibrato.
inline constexpr Instrument kLead{.m_Shape = eShape::Square, .m_Duty = 0.25f, .m_Attack = 0.004f,
                                  .m_Decay = 0.12f, .m_Sustain = 0.6f, .m_Release = 0.06f, .m_Gate = 0.88f,
                                  .m_VibratoSemitones = 0.12f, .m_VibratoHz = 5.5f, .m_LowPassHz = 6000.0f};
// A rounder half-duty lead for the tense tunes.
inline constexpr Instrument kHollowLead{.m_Shape = eShape::Square, .m_Duty = 0.5f, .m_Attack = 0.006f,
                                        .m_Decay = 0.15f, .m_Sustain = 0.65f, .m_Release = 0.08f,
                                        .m_Gate = 0.9f, .m_VibratoSemitones = 0.15f, .m_VibratoHz = 5.0f,
                                        .m_LowPassHz = 4000.0f};
// Two detuned saws through a low-pass: the dark voice of Satan.
inline constexpr Instrument kDarkLead{.m_Shape = eShape::Saw, .m_Attack = 0.01f, .m_Decay = 0.2f,
                                      .m_Sustain = 0.7f, .m_Release = 0.12f, .m_Gate = 0.92f,
                                      .m_VibratoSemitones = 0.18f, .m_VibratoHz = 4.5f, .m_DetuneCents = 9.0f,
                                      .m_LowPassHz = 2600.0f};
// Thin, plucked arpeggio voice that sits under the lead.
inline constexpr Instrument kArp{.m_Shape = eShape::Square, .m_Duty = 0.125f, .m_Attack = 0.002f,
                                 .m_Decay = 0.09f, .m_Sustain = 0.0f, .m_LowPassHz = 3500.0f};
// Off-beat chord stabs.
inline constexpr Instrument kStab{.m_Shape = eShape::Square, .m_Duty = 0.25f, .m_Attack = 0.002f,
                                  .m_Decay = 0.1f, .m_Sustain = 0.15f, .m_Release = 0.04f, .m_Gate = 0.6f,
                                  .m_LowPassHz = 2200.0f};
// Slow, soft chord pad.
inline constexpr Instrument kPad{.m_Shape = eShape::Triangle, .m_Attack = 0.25f, .m_Decay = 0.4f,
                                 .m_Sustain = 0.7f, .m_Release = 0.35f, .m_Gate = 0.97f, .m_DetuneCents = 6.0f};
// Triangle bass, the chip classic.
inline constexpr Instrument kBass{.m_Shape = eShape::Triangle, .m_Attack = 0.003f, .m_Decay = 0.08f,
                                  .m_Sustain = 0.8f, .m_Release = 0.03f, .m_Gate = 0.8f};
// A growling saw bass for the boss fights.
inline constexpr Instrument kGrowlBass{.m_Shape = eShape::Saw, .m_Attack = 0.003f, .m_Decay = 0.1f,
                                       .m_Sustain = 0.55f, .m_Release = 0.03f, .m_Gate = 0.75f,
                                       .m_LowPassHz = 700.0f};
// A drum line: the instrument is unused, the drum letters bring their own.
inline constexpr Instrument kDrums{};

}  // namespace Instruments
