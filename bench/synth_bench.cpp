// How long the synthesiser takes to make the game's sounds. Everything is made
// in the background at start-up, so the whole set must be quick.
//   ./pelorix_bench --benchmark_filter=Synth --benchmark_repetitions=9 --benchmark_report_aggregates_only

#include <benchmark/benchmark.h>

#include "sound/SoundID.h"
#include "sound/synth/SoundSynth.h"

namespace {

// The argument registered below arrives through range(0) as a plain number and is cast back to the
// enum. The label adds the sound's name to a report line that would otherwise show only that
// number.
void BM_SynthMusic(benchmark::State& a_state) {
  const auto id = static_cast<SoundID::BGM>(a_state.range(0));
  for (auto _ : a_state) benchmark::DoNotOptimize(SoundSynth::RenderBgm(id));
  a_state.SetLabel(std::string(SoundID::Name(id)));
}
BENCHMARK(BM_SynthMusic)
    ->Arg(static_cast<int64_t>(SoundID::BGM::ZAM_STAGE01))
    ->Arg(static_cast<int64_t>(SoundID::BGM::ZAM_MIDDLE_BOSS))
    ->Arg(static_cast<int64_t>(SoundID::BGM::ZAM_BOSS))
    ->Arg(static_cast<int64_t>(SoundID::BGM::ZAM_JINGLE_STAGESTART))
    ->Arg(static_cast<int64_t>(SoundID::BGM::ZAM_JINGLE_SATANKILL))
    ->Unit(benchmark::kMillisecond);

// Works as the music benchmark does, but renders one sound effect per iteration.
void BM_SynthEffect(benchmark::State& a_state) {
  const auto id = static_cast<SoundID::SE>(a_state.range(0));
  for (auto _ : a_state) benchmark::DoNotOptimize(SoundSynth::RenderSe(id));
  a_state.SetLabel(std::string(SoundID::Name(id)));
}
BENCHMARK(BM_SynthEffect)
    ->Arg(static_cast<int64_t>(SoundID::SE::ZAM_SE_BUTTONTAP))
    ->Arg(static_cast<int64_t>(SoundID::SE::ZAM_SE_PANEL_VANISH5))
    ->Arg(static_cast<int64_t>(SoundID::SE::ZAM_SE_REBORNSLOT))
    ->Unit(benchmark::kMicrosecond);

// One iteration renders the whole set, one sound after another on the calling thread, so the time
// reported is a total and not an average per sound. The casts rely on both enums numbering their
// sounds from 0 without gaps up to their counts.
void BM_SynthEverything(benchmark::State& a_state) {
  for (auto _ : a_state) {
    for (int32_t i = 0; i < SoundID::kBgmCount; ++i) {
      benchmark::DoNotOptimize(SoundSynth::RenderBgm(static_cast<SoundID::BGM>(i)));
    }
    for (int32_t i = 0; i < SoundID::kSeCount; ++i) {
      benchmark::DoNotOptimize(SoundSynth::RenderSe(static_cast<SoundID::SE>(i)));
    }
  }
}
BENCHMARK(BM_SynthEverything)->Unit(benchmark::kMillisecond);

}  // namespace
