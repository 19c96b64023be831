// The sound effects. Each is a tiny score at 240 bpm (a quarter note lasts
// 0.25 s, a thirty-second 31 ms) whose voices mostly decay by themselves, so
// the written lengths only place the notes. Effects are matched by peak: the
// quiet interface sounds around -6 dBFS, the blows and rewards up to -3.

#include "sound/synth/ScoreBook.h"

namespace {

using eShape = Instrument::eShape;

constexpr float kTempo = 240.0f;

// A one-off voice: shape, pitch glide, decay.
constexpr Instrument Blip(eShape a_shape, float a_decay, float a_slide = 0.0f, float a_slideSeconds = 0.0f,
                          float a_lowPass = 0.0f) {
  return {.m_Shape = a_shape, .m_Duty = 0.25f, .m_Attack = 0.002f, .m_Decay = a_decay, .m_Sustain = 0.0f,
          .m_SlideSemitones = a_slide, .m_SlideSeconds = a_slideSeconds,
          .m_LowPassHz = a_lowPass};
}

// A copy of a voice with one of its settings changed.
template <float Instrument::*Setting>
constexpr Instrument With(Instrument a_instrument, float a_value) {
  a_instrument.*Setting = a_value;
  return a_instrument;
}

constexpr auto WithDuty = With<&Instrument::m_Duty>;
constexpr auto WithDetune = With<&Instrument::m_DetuneCents>;
constexpr auto WithAttack = With<&Instrument::m_Attack>;
constexpr auto WithHighPass = With<&Instrument::m_HighPassHz>;

// A held buzz that stops when its note does.
constexpr Instrument kBuzz{.m_Shape = eShape::Square, .m_Duty = 0.5f, .m_Attack = 0.002f, .m_Decay = 0.05f,
                           .m_Sustain = 0.8f, .m_Release = 0.015f, .m_Gate = 0.9f, .m_DetuneCents = 35.0f,
                           .m_LowPassHz = 1800.0f};
// A bell: bright attack, long ring, a breath of vibrato.
constexpr Instrument kBell{.m_Shape = eShape::Triangle, .m_Attack = 0.002f, .m_Decay = 0.45f, .m_Sustain = 0.0f,
                           .m_VibratoSemitones = 0.1f, .m_VibratoHz = 6.0f,
                           .m_DetuneCents = 5.0f};

Score Effect(float a_peakDb, std::vector<Track> a_tracks, float a_tempo = kTempo) {
  Score score;
  score.m_Tempo = a_tempo;
  score.m_Level = Score::eLevel::Peak;
  score.m_LevelDb = a_peakDb;
  score.m_Tracks = std::move(a_tracks);
  return score;
}

// The ten-erase sweep. Each combo step starts a whole tone higher and stacks
// more on top: an octave, a fifth, a shimmer of noise, and at the top a low
// thump and a thick saw.
Score Vanish(int32_t a_step, std::string_view a_start, std::string_view a_octave, std::string_view a_fifth,
             std::string_view a_sparkle) {
  constexpr Instrument kSweep = Blip(eShape::Square, 0.34f, 24.0f, 0.2f, 7000.0f);
  std::vector<Track> tracks = {
      {.m_Instrument = kSweep, .m_Notes = a_start, .m_Gain = 0.6f},
      {.m_Instrument = kBell, .m_Notes = a_sparkle, .m_Gain = 0.45f, .m_EchoSeconds = 0.08f,
       .m_EchoFeedback = 0.3f, .m_EchoMix = 0.35f},
  };
  if (a_step >= 2) tracks.push_back({.m_Instrument = WithDuty(kSweep, 0.125f), .m_Notes = a_octave, .m_Gain = 0.3f});
  if (a_step >= 3) tracks.push_back({.m_Instrument = kSweep, .m_Notes = a_fifth, .m_Gain = 0.25f});
  if (a_step >= 4) {
    tracks.push_back({.m_Instrument = WithHighPass(WithAttack(Blip(eShape::Noise, 0.3f, 12.0f), 0.05f), 5000.0f),
                      .m_Notes = "C9/4", .m_Gain = 0.25f});
  }
  if (a_step >= 5) {
    tracks.push_back({.m_Instrument = Blip(eShape::Sine, 0.3f, -12.0f, 0.1f), .m_Notes = "E2/4", .m_Gain = 0.8f});
    tracks.push_back({.m_Instrument = WithDetune(Blip(eShape::Saw, 0.4f, 24.0f, 0.22f, 4000.0f), 12.0f),
                      .m_Notes = a_start, .m_Gain = 0.3f});
  }
  return Effect(-6.0f + 0.6f * static_cast<float>(a_step), std::move(tracks));
}

Score Make(SoundID::SE a_id) {
  using SE = SoundID::SE;
  switch (a_id) {
    case SE::ZAM_SE_BLANKAPPEAR_MAE:  // the enemy flings a blank panel: a rising zip
      return Effect(-6.0f, {
          {.m_Instrument = Blip(eShape::Square, 0.26f, 19.0f, 0.25f, 4000.0f), .m_Notes = "G3/4", .m_Gain = 0.6f},
          {.m_Instrument = WithAttack(Blip(eShape::Noise, 0.2f, 24.0f, 0.28f, 5000.0f), 0.08f), .m_Notes = "F#6/4",
           .m_Gain = 0.5f},
      });
    case SE::ZAM_SE_BLANKAPPEAR_USHIRO:  // it lands: a dull thud and a clack
      return Effect(-5.0f, {
          {.m_Instrument = Blip(eShape::Sine, 0.2f, -12.0f, 0.08f), .m_Notes = "A2/8", .m_Gain = 1.0f},
          {.m_Instrument = WithDuty(Blip(eShape::Square, 0.04f, -5.0f, 0.04f, 3000.0f), 0.5f), .m_Notes = "E5/8",
           .m_Gain = 0.35f},
          {.m_Instrument = Blip(eShape::Noise, 0.05f, 0.0f, 0.0f, 2500.0f), .m_Notes = "C9/8", .m_Gain = 0.4f},
      });
    case SE::ZAM_SE_BUTTONCLOSE:  // lower and duller than the tap
      return Effect(-6.0f, {
          {.m_Instrument = Blip(eShape::Triangle, 0.09f, -4.0f, 0.08f, 2500.0f), .m_Notes = "C5/8", .m_Gain = 1.0f},
          {.m_Instrument = Blip(eShape::Sine, 0.05f), .m_Notes = "C6/8", .m_Gain = 0.25f},
      });
    case SE::ZAM_SE_BUTTONTAP:  // a soft, round tap
      return Effect(-4.5f, {
          {.m_Instrument = Blip(eShape::Sine, 0.07f, -3.0f, 0.03f), .m_Notes = "A5/8", .m_Gain = 1.0f},
          {.m_Instrument = Blip(eShape::Triangle, 0.03f), .m_Notes = "A6/8", .m_Gain = 0.35f},
      });
    case SE::ZAM_SE_ENEMYATTACK:  // a growl that swells as the enemy winds up
      return Effect(-4.0f, {
          {.m_Instrument = WithAttack(WithDetune(Blip(eShape::Saw, 0.4f, 12.0f, 0.4f, 1500.0f), 15.0f), 0.08f),
           .m_Notes = "E2/2", .m_Gain = 0.8f},
          {.m_Instrument = WithAttack(Blip(eShape::Noise, 0.3f, 12.0f, 0.0f, 3000.0f), 0.15f), .m_Notes = "C7/2",
           .m_Gain = 0.5f},
      });
    case SE::ZAM_SE_ENEMYATTACKHIT:  // the heaviest blow in the game
      return Effect(-3.0f, {
          {.m_Instrument = Blip(eShape::Sine, 0.45f, -18.0f, 0.12f), .m_Notes = "E2/4", .m_Gain = 1.0f},
          {.m_Instrument = Blip(eShape::Noise, 0.3f, -24.0f, 0.3f, 4000.0f), .m_Notes = "A#8/4", .m_Gain = 0.6f},
          {.m_Instrument = WithDuty(Blip(eShape::Square, 0.15f, -12.0f, 0.15f, 1200.0f), 0.5f), .m_Notes = "A2/4",
           .m_Gain = 0.5f},
      });
    case SE::ZAM_SE_ENEMYKILL:  // a burst that crumbles down the scale
      return Effect(-3.0f, {
          {.m_Instrument = Blip(eShape::Noise, 0.7f, -30.0f, 0.7f, 6000.0f), .m_Notes = "D8/2", .m_Gain = 0.6f},
          {.m_Instrument = Blip(eShape::Sine, 0.5f, -12.0f, 0.3f), .m_Notes = "D2/2", .m_Gain = 0.8f},
          {.m_Instrument = Blip(eShape::Square, 0.08f, 0.0f, 0.0f, 5000.0f),
           .m_Notes = "C6/32 G5 E5 C5 G4 E4 C4/8", .m_Gain = 0.3f},
      });
    case SE::ZAM_SE_NG:  // a flat double buzz: not allowed
      return Effect(-6.0f, {
          {.m_Instrument = kBuzz, .m_Notes = "Bb2/16. r/32 Bb2/8", .m_Gain = 1.0f},
      });
    case SE::ZAM_SE_NOTIFY_AN1:
      return Effect(-6.0f, {
          {.m_Instrument = kBell, .m_Notes = "E6/16 B6/8", .m_Gain = 1.0f},
      });
    case SE::ZAM_SE_NOTIFY_AN2:  // a three-note chime as a window pops up
      return Effect(-5.0f, {
          {.m_Instrument = kBell, .m_Notes = "C6/32 E6 G6/8", .m_Gain = 1.0f},
          {.m_Instrument = Blip(eShape::Sine, 0.3f), .m_Notes = "r/16 G7/8", .m_Gain = 0.2f},
      });
    case SE::ZAM_SE_PANEL_MATOME:  // panels gather: a quick upward pop
      return Effect(-6.0f, {
          {.m_Instrument = Blip(eShape::Square, 0.14f, 12.0f, 0.1f, 4000.0f), .m_Notes = "G4/8", .m_Gain = 0.7f},
          {.m_Instrument = Blip(eShape::Triangle, 0.1f), .m_Notes = "r/32 G5/8", .m_Gain = 0.5f},
      });
    case SE::ZAM_SE_PANEL_MATOMEATTACK:
      return Effect(-6.0f, {
          {.m_Instrument = WithAttack(Blip(eShape::Noise, 0.18f, 18.0f, 0.0f, 6000.0f), 0.02f), .m_Notes = "C7/8",
           .m_Gain = 0.6f},
          {.m_Instrument = Blip(eShape::Saw, 0.18f, 12.0f, 0.18f, 2000.0f), .m_Notes = "G3/8", .m_Gain = 0.5f},
      });
    case SE::ZAM_SE_PANEL_MATOMEGUARD_AN1:
      return Effect(-5.0f, {
          {.m_Instrument = WithDuty(Blip(eShape::Square, 0.12f), 0.5f), .m_Notes = "C6/8", .m_Gain = 0.5f},
          {.m_Instrument = WithDuty(Blip(eShape::Square, 0.1f), 0.5f), .m_Notes = "F#6/8", .m_Gain = 0.4f},
          {.m_Instrument = Blip(eShape::Noise, 0.03f), .m_Notes = "C9/8", .m_Gain = 0.4f},
      });
    case SE::ZAM_SE_PANEL_MATOMEGUARD_AN2:  // the blow glances off: a metallic clang
      return Effect(-4.0f, {
          {.m_Instrument = WithDetune(WithDuty(Blip(eShape::Square, 0.3f), 0.3f), 40.0f), .m_Notes = "E6/4",
           .m_Gain = 0.5f},
          {.m_Instrument = Blip(eShape::Triangle, 0.25f), .m_Notes = "B6/4", .m_Gain = 0.4f},
          {.m_Instrument = WithHighPass(Blip(eShape::Noise, 0.04f), 3000.0f), .m_Notes = "C9/8", .m_Gain = 0.5f},
      });
    case SE::ZAM_SE_PANEL_MATOMEHIT:  // a light thud
      return Effect(-5.0f, {
          {.m_Instrument = Blip(eShape::Sine, 0.15f, -12.0f, 0.06f), .m_Notes = "D3/8", .m_Gain = 1.0f},
          {.m_Instrument = Blip(eShape::Noise, 0.04f, 0.0f, 0.0f, 3500.0f), .m_Notes = "G8/8", .m_Gain = 0.4f},
      });
    case SE::ZAM_SE_PANEL_MATOMEMAX:  // the gather pop topped with a ding
      return Effect(-4.5f, {
          {.m_Instrument = Blip(eShape::Square, 0.12f, 12.0f, 0.08f, 4000.0f), .m_Notes = "C5/8", .m_Gain = 0.6f},
          {.m_Instrument = kBell, .m_Notes = "r/32 C7/8", .m_Gain = 0.5f},
      });
    case SE::ZAM_SE_PANEL_VANISH_AN1: return Vanish(1, "C5/4", "", "", "r/16 C7/8");
    case SE::ZAM_SE_PANEL_VANISH2: return Vanish(2, "D5/4", "D6/4", "", "r/16 D7/8");
    case SE::ZAM_SE_PANEL_VANISH3: return Vanish(3, "E5/4", "E6/4", "B5/4", "r/16 E7/8");
    case SE::ZAM_SE_PANEL_VANISH4: return Vanish(4, "F#5/4", "F#6/4", "C#6/4", "r/16 F#6/32 A#6 C#7 F#7/8");
    case SE::ZAM_SE_PANEL_VANISH5: return Vanish(5, "G#5/4", "G#6/4", "D#6/4", "r/16 G#6/32 C7 D#7 G#7 C8/8");
    case SE::ZAM_SE_PANEL_VANISH_AN2:
      return Effect(-5.0f, {
          {.m_Instrument = Blip(eShape::Triangle, 0.34f, 24.0f, 0.2f), .m_Notes = "C5/4", .m_Gain = 0.8f},
          {.m_Instrument = kBell, .m_Notes = "r/16 G6/8", .m_Gain = 0.45f},
      });
    case SE::ZAM_SE_PANEL_VANISHHIT:  // a ten-erase lands: heavier than a summing hit
      return Effect(-3.5f, {
          {.m_Instrument = Blip(eShape::Sine, 0.3f, -18.0f, 0.1f), .m_Notes = "A2/4", .m_Gain = 1.0f},
          {.m_Instrument = Blip(eShape::Noise, 0.15f, 0.0f, 0.0f, 6000.0f), .m_Notes = "C9/4", .m_Gain = 0.5f},
          {.m_Instrument = WithDuty(Blip(eShape::Square, 0.12f, -12.0f, 0.12f, 2000.0f), 0.5f), .m_Notes = "C4/4",
           .m_Gain = 0.4f},
      });
    case SE::ZAM_SE_REBORNDECIDE:  // the slot stops: ding-ding and a major chord
      return Effect(-4.0f, {
          {.m_Instrument = WithDuty(Blip(eShape::Square, 0.2f, 0.0f, 0.0f, 6000.0f), 0.125f),
           .m_Notes = "E6/16 A6/4", .m_Gain = 0.5f},
          {.m_Instrument = kBell, .m_Notes = "r/16 A5,C#6,E6/4", .m_Gain = 0.35f},
      });
    case SE::ZAM_SE_REBORNSLOT: {  // a ticking spin; every tick dies before the next, so it loops cleanly
      Score spin = Effect(-6.0f, {
          {.m_Instrument = Blip(eShape::Square, 0.035f, 0.0f, 0.0f, 5000.0f), .m_Notes = "[C6/32 G5 E6 G5]x2",
           .m_Gain = 0.7f},
          {.m_Instrument = Instrument{}, .m_Notes = "[h/32]x8", .m_Gain = 0.8f},
      }, 150.0f);
      spin.m_Loop = true;
      return spin;
    }
    case SE::ZAM_SE_REBORNWIPE:  // a broad whoosh across the board
      return Effect(-5.0f, {
          {.m_Instrument = WithAttack(Blip(eShape::Noise, 0.35f, 30.0f, 0.3f, 8000.0f), 0.25f), .m_Notes = "B6/2",
           .m_Gain = 0.8f},
          {.m_Instrument = WithAttack(Blip(eShape::Sine, 0.3f, 12.0f, 0.3f), 0.2f), .m_Notes = "D3/2",
           .m_Gain = 0.3f},
      });
    case SE::ZAM_SE_SKILLCANCEL:  // a little step down
      return Effect(-5.5f, {
          {.m_Instrument = Blip(eShape::Triangle, 0.08f), .m_Notes = "G5/32 C5/16", .m_Gain = 0.8f},
          {.m_Instrument = WithDuty(Blip(eShape::Square, 0.06f, 0.0f, 0.0f, 3000.0f), 0.125f),
           .m_Notes = "G5/32 C5/16", .m_Gain = 0.3f},
      });
    case SE::ZAM_SE_SKILLMAX:  // the gauge is full: a bright run up
      return Effect(-4.5f, {
          {.m_Instrument = WithDuty(Blip(eShape::Square, 0.12f, 0.0f, 0.0f, 7000.0f), 0.125f),
           .m_Notes = "C6/32 E6 G6 C7/8", .m_Gain = 0.7f, .m_EchoSeconds = 0.09f, .m_EchoFeedback = 0.3f,
           .m_EchoMix = 0.3f},
      });
    case SE::ZAM_SE_SKILLSELECT:  // a little step up
      return Effect(-5.0f, {
          {.m_Instrument = Blip(eShape::Square, 0.07f, 0.0f, 0.0f, 4000.0f), .m_Notes = "C5/32 G5/16",
           .m_Gain = 0.8f},
      });
    case SE::ZAM_SE_SKILLUSE:  // a magic zap and a chord as the skill fires
      return Effect(-4.0f, {
          {.m_Instrument = WithDuty(Blip(eShape::Square, 0.25f, -36.0f, 0.2f, 6000.0f), 0.5f), .m_Notes = "C7/4",
           .m_Gain = 0.5f},
          {.m_Instrument = Blip(eShape::Noise, 0.15f, 0.0f, 0.0f, 7000.0f), .m_Notes = "C8/8", .m_Gain = 0.3f},
          {.m_Instrument = kBell, .m_Notes = "r/16 C6,E6,G6/8", .m_Gain = 0.35f},
      });
    case SE::ZAM_SE_TIPSAPPEAR:  // a bubble pops and a two-note hint rings
      return Effect(-5.5f, {
          {.m_Instrument = Blip(eShape::Sine, 0.08f, 12.0f, 0.05f), .m_Notes = "G4/8", .m_Gain = 0.8f},
          {.m_Instrument = kBell, .m_Notes = "r/32 E6/32 A6/8", .m_Gain = 0.5f},
      });
    case SE::ZAM_SE_TREASURE_COIN:  // the coin sparkle
      return Effect(-4.5f, {
          {.m_Instrument = WithDuty(Blip(eShape::Square, 0.3f, 0.0f, 0.0f, 8000.0f), 0.5f), .m_Notes = "B6/32 E7/8",
           .m_Gain = 0.5f, .m_EchoSeconds = 0.06f, .m_EchoFeedback = 0.3f, .m_EchoMix = 0.3f},
          {.m_Instrument = kBell, .m_Notes = "r/32 E8/8", .m_Gain = 0.2f},
      });
    case SE::ZAM_SE_TREASURE_COMBO:  // the combo boost: a fast climbing arpeggio
      return Effect(-4.0f, {
          {.m_Instrument = Blip(eShape::Square, 0.09f, 0.0f, 0.0f, 7000.0f), .m_Notes = "C5/32 E5 G5 C6 E6 G6 C7/8",
           .m_Gain = 0.6f, .m_EchoSeconds = 0.07f, .m_EchoFeedback = 0.25f, .m_EchoMix = 0.3f},
      });
    case SE::ZAM_SE_TREASURE_LIFE:  // a warm heart chime
      return Effect(-4.5f, {
          {.m_Instrument = kBell, .m_Notes = "E5,G#5,B5/8 E6/4", .m_Gain = 0.5f},
          {.m_Instrument = Blip(eShape::Sine, 0.5f), .m_Notes = "r/8 E7/4", .m_Gain = 0.2f},
      });
    case SE::ZAM_SE_TREASURE_POTION:  // bubbles rising in a bottle
      return Effect(-5.0f, {
          {.m_Instrument = Blip(eShape::Sine, 0.05f, 7.0f, 0.04f), .m_Notes = "C5/32 G5 E5 A5 D5 B5 F5 C6",
           .m_Gain = 1.0f},
          {.m_Instrument = Blip(eShape::Triangle, 0.2f), .m_Notes = "r/4 C6,G6/8", .m_Gain = 0.3f},
      });
    case SE::ZAM_SE_UPGRADE:  // a little fanfare
      return Effect(-4.0f, {
          {.m_Instrument = WithDuty(Blip(eShape::Square, 0.2f, 0.0f, 0.0f, 6000.0f), 0.25f),
           .m_Notes = "C5/32 E5 G5 C6/8 r/32 G5 C6/4", .m_Gain = 0.5f},
          {.m_Instrument = Blip(eShape::Triangle, 0.2f), .m_Notes = "E4/32 G4 C5 E5/8 r/32 E5 G5/4", .m_Gain = 0.4f},
      });
    case SE::COUNT: break;
  }
  return {};
}

}  // namespace

Score ScoreBook::Effect(SoundID::SE a_id) { return Make(a_id); }
