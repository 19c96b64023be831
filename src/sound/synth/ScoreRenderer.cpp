/*
 * Renders a score in two stages: Parse() turns the note texts into events and collects faults,
 * then Render() plays each line into its own buffer, echoes it and adds it to the mix. Check()
 * runs the first stage alone. The parsed lines keep one entry per track, so one index serves both.
 * Folding or trimming comes before measuring, so the level is taken from the samples the clip
 * keeps.
 */
#include "sound/synth/ScoreRenderer.h"

#include <algorithm>
#include <cmath>

#include "core/Log.h"
#include "sound/synth/DrumKit.h"
#include "sound/synth/Mixer.h"
#include "sound/synth/Voice.h"

namespace {

// The last moments of a one-shot are ramped down even if every voice has
// already ended, so no filter or echo residue is cut off mid-swing.
constexpr float kEndFade = 0.03f;

struct ParsedScore {
  std::vector<NoteLine> m_Lines;
  std::vector<std::string> m_Faults;
  int32_t m_LengthTicks = 0;
};

ParsedScore Parse(const Score& a_score) {
  ParsedScore parsed;
  for (size_t i = 0; i < a_score.m_Tracks.size(); ++i) {
    NoteLine line = NoteText::Parse(a_score.m_Tracks[i].m_Notes, a_score.m_BarTicks);
    if (!line.m_Error.empty()) {
      parsed.m_Faults.push_back("line " + std::to_string(i) + ": " + line.m_Error);
      // An empty line holds the faulty track's place, so later indexes still match their tracks;
      // its zero length leaves the longest line unchanged.
      line = NoteLine{};
    }
    parsed.m_LengthTicks = std::max(parsed.m_LengthTicks, line.m_LengthTicks);
    parsed.m_Lines.push_back(std::move(line));
  }
  if (a_score.m_Loop) {
    for (size_t i = 0; i < parsed.m_Lines.size(); ++i) {
      const int32_t length = parsed.m_Lines[i].m_LengthTicks;
      // In a 384-tick loop a 96-tick line fits four times, but a 144-tick line leaves 96 over and
      // is silenced. Empty lines are skipped first, as a remainder by zero is undefined.
      if (length > 0 && parsed.m_LengthTicks % length != 0) {
        parsed.m_Faults.push_back("line " + std::to_string(i) + " does not divide the loop");
        parsed.m_Lines[i] = NoteLine{};
      }
    }
  }
  if (parsed.m_LengthTicks == 0) parsed.m_Faults.push_back("the score is silent");
  return parsed;
}

// Mixes track, event and pass so that noise varies from hit to hit, yet a second rendering repeats
// it exactly. The + 1 keeps index 0 from wiping out its factor.
uint32_t Seed(size_t a_track, size_t a_event, int32_t a_pass) {
  uint32_t seed = 0x9E3779B9u * static_cast<uint32_t>(a_track + 1);
  seed ^= 0x85EBCA6Bu * static_cast<uint32_t>(a_event + 1);
  seed ^= 0xC2B2AE35u * static_cast<uint32_t>(a_pass + 1);
  return seed;
}

void RenderLine(const Track& a_track, const NoteLine& a_line, size_t a_trackIndex, int32_t a_passes,
                double a_samplesPerTick, std::vector<float>& a_out) {
  const double secondsPerTick = a_samplesPerTick / Pcm::kSampleRate;
  for (int32_t pass = 0; pass < a_passes; ++pass) {
    for (size_t e = 0; e < a_line.m_Events.size(); ++e) {
      const NoteEvent& event = a_line.m_Events[e];
      const int64_t tick = static_cast<int64_t>(pass) * a_line.m_LengthTicks + event.m_StartTick;
      // Rounded from the absolute tick, so rounding errors do not add up over the line.
      const size_t start = static_cast<size_t>(std::llround(static_cast<double>(tick) * a_samplesPerTick));
      VoiceNote note;
      note.m_Seed = Seed(a_trackIndex, e, pass);
      if (event.m_Drum != '\0') {
        // All layers of a hit start together and share its seed. The written length is not used,
        // so the key-off time stays at VoiceNote's default.
        for (const DrumLayer& layer : DrumKit::Hit(event.m_Drum)) {
          note.m_Key = layer.m_Key;
          Voice::Render(layer.m_Instrument, note, a_out, start);
        }
        continue;
      }
      note.m_Key = static_cast<float>(event.m_Key);
      note.m_KeyOffSeconds =
          static_cast<float>(event.m_LengthTicks * secondsPerTick) * a_track.m_Instrument.m_Gate;
      Voice::Render(a_track.m_Instrument, note, a_out, start);
    }
  }
}

}  // namespace

std::vector<std::string> ScoreRenderer::Check(const Score& a_score) { return Parse(a_score).m_Faults; }

Pcm ScoreRenderer::Render(const Score& a_score) {
  const ParsedScore parsed = Parse(a_score);
  for (const std::string& fault : parsed.m_Faults) Log::Error("ScoreRenderer: " + fault);

  // At 140 bpm a quarter note lasts 44100 * 60 / 140 = 18900 samples, or 787.5 for each of its 24
  // ticks.
  const double samplesPerTick =
      Pcm::kSampleRate * 60.0 / std::max(a_score.m_Tempo, 1.0f) / (NoteText::kWholeTicks / 4.0);
  const size_t loopLength =
      static_cast<size_t>(std::llround(static_cast<double>(parsed.m_LengthTicks) * samplesPerTick));

  Pcm pcm;
  pcm.m_Loop = a_score.m_Loop;
  std::vector<float>& mix = pcm.m_Samples;
  std::vector<float> line;
  for (size_t t = 0; t < a_score.m_Tracks.size(); ++t) {
    const NoteLine& notes = parsed.m_Lines[t];
    if (notes.m_Events.empty()) continue;
    const Track& track = a_score.m_Tracks[t];
    const int32_t passes = a_score.m_Loop ? parsed.m_LengthTicks / notes.m_LengthTicks : 1;
    line.assign(loopLength, 0.0f);
    RenderLine(track, notes, t, passes, samplesPerTick, line);
    Mixer::Echo(line, track.m_EchoSeconds, track.m_EchoFeedback, track.m_EchoMix);
    // Notes may ring past loopLength and grow their line's buffer, so the mix grows to the longest
    // one.
    if (mix.size() < line.size()) mix.resize(line.size(), 0.0f);
    for (size_t i = 0; i < line.size(); ++i) mix[i] += line[i] * track.m_Gain;
  }
  if (mix.empty()) return pcm;

  if (a_score.m_Loop) {
    Mixer::FoldLoop(mix, loopLength);
  } else {
    Mixer::TrimSilentTail(mix);
    Mixer::FadeOut(mix, kEndFade);
  }

  const float measured = a_score.m_Level == Score::eLevel::Rms ? Mixer::Rms(mix) : Mixer::Peak(mix);
  if (measured > 0.0f) Mixer::Scale(mix, Mixer::DbToGain(a_score.m_LevelDb) / measured);
  Mixer::SoftLimit(mix);
  return pcm;
}
