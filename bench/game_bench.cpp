// The cost of one frame of the whole game (GameHost::Frame): while it waits for
// a touch, and while a move's panels fly and fall. Each benchmark iteration is
// one frame in the measured mode; the frames between (the tap, the wait, the
// windows) are played untimed; "allocs" counts the heap allocations of the
// timed frames alone. Read the medians:
//   pelorix_bench --benchmark_filter=GameFrame --benchmark_repetitions=5

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "HeapCount.h"
#include "battle/MapMgr.h"
#include "boardview/BlockObject.h"
#include "core/Log.h"
#include "engine/Random.h"
#include "engine/UtilSearch.h"
#include "game/GameHost.h"
#include "game/GreedyChoice.h"
#include "game/HeadlessClock.h"
#include "game/HeadlessInput.h"
#include "save/SaveData.h"
#include "save/SaveLocation.h"
#include "text/SystemLanguage.h"

namespace {

// A fresh game in a data folder of its own, on a RAM disk when there is one.
class BenchGame {
 public:
  BenchGame() {
    const std::filesystem::path shm = "/dev/shm";
    const std::filesystem::path base = std::filesystem::is_directory(shm) ? shm : std::filesystem::temp_directory_path();
    m_Dir = base / ("pelorix_game_bench_" + std::to_string(getpid()));
    std::filesystem::remove_all(m_Dir);
    std::filesystem::create_directories(m_Dir);
    SaveLocation::SetDataDir(m_Dir);
    Log::SetEnabled(false);
    SystemLanguage::Set("en");
    m_Host = std::make_unique<GameHost>();
    engine::Random::InitState(1);
    m_Host->Start();
    m_Clock = std::make_unique<HeadlessClock>(*m_Host);
  }
  ~BenchGame() {
    m_Clock.reset();
    m_Host.reset();
    std::filesystem::remove_all(m_Dir);
  }

  // Plays untimed until the flow is in a_mode; taps the title, the windows'
  // buttons (the tips' among them: a new game tells its first tips on the way)
  // and, when a_tap, a move whenever the game takes one.
  void PlayUntil(MapMgr::eMode a_mode, bool a_tap) {
    for (;;) {
      MapMgr* map = m_Host->mapMgr();
      if (map && map->GetMode() == a_mode && (a_mode != MapMgr::eMode::TouchWait || map->WaitsForTouch())) return;
      Answer(map, a_tap);
      m_Clock->Step();
    }
  }
  // One timed frame, its allocations added to a_allocations.
  double TimedFrame(uint64_t& a_allocations) {
    const heapcount::Scope counting(a_allocations);
    const auto start = std::chrono::steady_clock::now();
    m_Clock->Step();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }

 private:
  void Answer(MapMgr* a_map, bool a_tap) {
    engine::Element& root = m_Host->scene().root();
    for (const char* path : {"Title", "Result/btn_ok", "Ads/btn_ok", "Tips/btn_ok"}) {
      std::string error;
      if (engine::Element* e = HeadlessInput::Find(root, path, error); e && e->activeInHierarchy())
        HeadlessInput::Click(*e);
    }
    if (!a_tap || !a_map || a_map->GetMode() != MapMgr::eMode::TouchWait || !a_map->pointer().IsOpen() ||
        a_map->pointer().PendingTap())
      return;
    if (auto tap = GreedyChoice::Choose(a_map->board(), BlockObject::GetNumMax()))
      HeadlessInput::Click(*a_map->panels().Block(tap->column, tap->row).element());
  }

  std::filesystem::path m_Dir;
  std::unique_ptr<GameHost> m_Host;
  std::unique_ptr<HeadlessClock> m_Clock;
};

void GameFrameWaitingForATouch(benchmark::State& a_state) {
  BenchGame game;
  game.PlayUntil(MapMgr::eMode::TouchWait, false);
  uint64_t allocations = 0;
  for (auto _ : a_state) a_state.SetIterationTime(game.TimedFrame(allocations));
  heapcount::Report(a_state, allocations);
}
BENCHMARK(GameFrameWaitingForATouch)->UseManualTime()->Unit(benchmark::kMicrosecond);

void GameFrameWhilePanelsFall(benchmark::State& a_state) {
  BenchGame game;
  uint64_t allocations = 0;
  for (auto _ : a_state) {
    game.PlayUntil(MapMgr::eMode::PaneAct, true);
    a_state.SetIterationTime(game.TimedFrame(allocations));
  }
  heapcount::Report(a_state, allocations);
}
BENCHMARK(GameFrameWhilePanelsFall)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
