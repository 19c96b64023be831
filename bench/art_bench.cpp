// Rendering cost of each picture family at the sizes the game shows them.

#include <benchmark/benchmark.h>

#include <string>

#include "art/SpriteArt.h"

namespace {

// The image is made and released inside the loop, so both are in the measured time. DoNotOptimize
// keeps the compiler from dropping a result nobody reads.
void RenderOne(benchmark::State& a_state, const char* a_id, int a_w, int a_h) {
  for (auto _ : a_state) {
    auto img = art::RenderSprite(a_id, a_w, a_h);
    benchmark::DoNotOptimize(img);
  }
}

// The second argument is only a label in the report; the size in it has to be kept equal to the
// real one by hand. One id at several sizes shows how the cost grows with area: 128 has four times
// the pixels of 64, and 256 sixteen times.
BENCHMARK_CAPTURE(RenderOne, panel_64, "panel/red", 64, 64)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RenderOne, panel_96, "panel/red", 96, 96)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RenderOne, panel_128, "panel/red", 128, 128)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RenderOne, panel_160, "panel/red", 160, 160)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RenderOne, panel_256, "panel/red", 256, 256)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RenderOne, panel_max_128, "panel_max/blue", 128, 128)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RenderOne, panel_box_256, "panel/box", 256, 256)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RenderOne, icon_96, "icon/upgrade/0", 96, 96)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RenderOne, icon_128, "icon/upgrade/0", 128, 128)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RenderOne, icon_256, "icon/upgrade/0", 256, 256)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RenderOne, face_256, "monster_face/Medusa", 256, 256)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RenderOne, monster_512, "monster/Slime", 512, 512)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RenderOne, boss_512, "monster/Medusa", 512, 512)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RenderOne, satan_512, "monster/Satan", 512, 512)->Unit(benchmark::kMillisecond);
// At 921600 pixels this is about 3.5 times the area of a 512 x 512 picture, so compare the two per
// pixel.
BENCHMARK_CAPTURE(RenderOne, backdrop_720x1280, "bg/4", 720, 1280)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RenderOne, backdrop_satan_720x1280, "bg/8", 720, 1280)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RenderOne, window_600x800, "ui/window", 600, 800)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RenderOne, button_240x80, "ui/button", 240, 80)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RenderOne, logo_560x220, "ui/logo", 560, 220)->Unit(benchmark::kMillisecond);

// Each tips picture by its id, at the tips window's 480 x 270 and twice that
// for a HiDPI screen.
void RenderTips(benchmark::State& a_state, int a_w, int a_h) {
  // Built before the loop, so the string is not part of the measured time.
  const std::string id = "tips/" + std::to_string(a_state.range(0));
  for (auto _ : a_state) {
    auto img = art::RenderSprite(id, a_w, a_h);
    benchmark::DoNotOptimize(img);
  }
}
// DenseRange includes both ends and registers one benchmark for each id from tips/1 to tips/37.
// Ids beyond 37 need the bound raised here and in the next line.
BENCHMARK_CAPTURE(RenderTips, 480x270, 480, 270)->DenseRange(1, 37)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RenderTips, 960x540, 960, 540)->DenseRange(1, 37)->Unit(benchmark::kMillisecond);

// Every sprite once, at 128 x 128: the cost of warming the whole cache.
void RenderAll(benchmark::State& a_state) {
  // One iteration goes through the whole list, so the figure is a total that grows with each
  // sprite added, and it includes fetching the ids.
  for (auto _ : a_state)
    for (const auto& id : art::AllSpriteIds()) {
      auto img = art::RenderSprite(id, 128, 128);
      benchmark::DoNotOptimize(img);
    }
}
BENCHMARK(RenderAll)->Unit(benchmark::kMillisecond);

}  // namespace
