// The cost of the board on screen: one whole move on a full 6 x 5 board (tap
// with the flying copies and trails it starts, relabel, fall, refill, relabel
// with looks) and the stuck-board check. core_bench.cpp times the rules alone.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <unistd.h>

#include "BenchBoards.h"
#include "battle/MapMgr.h"
#include "boardview/BlockObjectDead.h"
#include "boardview/EffTrail.h"
#include "core/Log.h"
#include "engine/DestroyQueue.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/TemplateLibrary.h"
#include "engine/Time.h"
#include "fight/Succession.h"
#include "save/SaveData.h"
#include "save/SaveLocation.h"
#include "tables/ParamStage.h"
#include "ui/ResMgr.h"

namespace {

// A board of its own on a game screen, with its record in a folder of its own.
class BenchBoard {
 public:
  BenchBoard() : m_Dir(std::filesystem::temp_directory_path() / ("pelorix_board_bench_" + std::to_string(getpid()))) {
    std::filesystem::create_directories(m_Dir);
    SaveLocation::SetDataDir(m_Dir);
    Log::SetEnabled(false);  // as the game root does
    SaveData::Reset();
    engine::Random::InitState(12345);
    engine::TemplateLibrary& lib = engine::TemplateLibrary::Instance();
    if (lib.Names().empty()) lib.LoadEmbedded();
    m_Managers = engine::Element::Create("Managers");
    m_Managers->AddBehaviour<ResMgr>();
    m_Scene.root().AddChild(m_Managers);
    m_Screen = lib.Instantiate("Game", &m_Scene.root());
    m_Map = std::make_unique<MapMgr>(m_Screen.get());
    m_Map->CreateBlock("Panel", 6, 5);
    m_Map->TakeFoe(fight::FightStageEnemy(SaveData::Instance(), 1, 1));
    SaveData::Instance().m_EnmeyHp = 1000000;
  }
  ~BenchBoard() {
    m_Map.reset();
    m_Screen.reset();
    m_Managers.reset();
    SaveData::Reset();
    SaveLocation::ResetDataDir();
    std::error_code ec;
    std::filesystem::remove_all(m_Dir, ec);
  }

  MapMgr& map() { return *m_Map; }

  // Lets the flying copies and trails of the last move land, outside the
  // measured time, so they do not pile up from one iteration to the next.
  void Settle(benchmark::State& a_state) {
    a_state.PauseTiming();
    for (int frame = 0; frame < 600; ++frame) {
      if (BlockObjectDead::m_PaneNum == 0 && EffTrail::m_EffectCnt == 0 && engine::DestroyQueue::Empty()) break;
      engine::Time::BeginFrame(1.0f / 60, 0);
      m_Scene.Update();
    }
    a_state.ResumeTiming();
  }

  void SetStuck() { m_Map->SetBoard(benchboards::Stuck()); }
  void Set(const board::Board& a_values) { m_Map->SetBoard(a_values); }

 private:
  std::filesystem::path m_Dir;
  engine::Scene m_Scene;
  engine::ElementPtr m_Managers;
  engine::ElementPtr m_Screen;
  std::unique_ptr<MapMgr> m_Map;
};

void WholeMove(MapMgr& a_map) {
  a_map.Touch(0, 0);
  a_map.TouchCheckState(false);
  a_map.MoveOverBlock();
  a_map.NewBlock();
  a_map.TouchCheckState(true);
}

// Only the restoring of the board between moves, to take off the figures below.
void BM_RestoreBoard(benchmark::State& a_state) {
  BenchBoard board;
  const board::Board values = benchboards::SummingMove();
  for (auto _ : a_state) board.Set(values);
}
BENCHMARK(BM_RestoreBoard);

void WholeMoves(benchmark::State& a_state, const board::Board& a_values, bool a_ten) {
  if (!benchboards::TapMakes(a_state, a_values, a_ten)) return;
  BenchBoard board;
  for (auto _ : a_state) {
    board.Set(a_values);
    WholeMove(board.map());
    board.Settle(a_state);
  }
}

void BM_SummingMove(benchmark::State& a_state) { WholeMoves(a_state, benchboards::SummingMove(), false); }
BENCHMARK(BM_SummingMove);

void BM_TenEraseMove(benchmark::State& a_state) { WholeMoves(a_state, benchboards::TenEraseMove(), true); }
BENCHMARK(BM_TenEraseMove);

void BM_EraseCheckStuck(benchmark::State& a_state) {
  BenchBoard board;
  board.SetStuck();
  for (auto _ : a_state) benchmark::DoNotOptimize(board.map().EraseCheck());
}
BENCHMARK(BM_EraseCheckStuck);

}  // namespace
