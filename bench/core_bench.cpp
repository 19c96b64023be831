// The cost of the board's rules alone, on values, with no panel, element or
// effect: one whole move on a full 6 x 5 board (tap, fall, refill, the
// labelling the panels' looks are drawn from) and the stuck-board check.
//   pelorix_bench --benchmark_filter=BM_Core --benchmark_repetitions=5

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "BenchBoards.h"
#include "board/Fall.h"
#include "board/Groups.h"
#include "board/Labelling.h"
#include "board/Move.h"
#include "board/NewPanel.h"

namespace {

constexpr int32_t kNumMax = 99;

void WholeMove(benchmark::State& a_state, const board::Board& a_before, bool a_ten) {
  if (!benchboards::TapMakes(a_state, a_before, a_ten)) return;
  std::mt19937 random(12345);
  const board::Draw draw = [&random](int32_t a_min, int32_t a_max) {
    return std::uniform_int_distribution<int32_t>(a_min, a_max - 1)(random);
  };
  const board::PanelDraw with{34, 33, 1};
  const auto finishes = [](int32_t, int32_t a_sum) { return a_sum >= 1000; };
  std::vector<BlockParam> next(6, BlockParam{1, 0});
  for (auto _ : a_state) {
    const std::optional<board::Move> move = board::Tap(a_before, {0, 0}, kNumMax);
    const board::Drop drop = board::Fall(board::AfterMove(a_before, *move), move->emptied);
    const board::Refill refill = board::FillFromNext(drop.board, drop.empty, next, -1, [&](bool a_chest) {
      return board::NewPanel(a_chest ? board::NewKind::Chest : board::NewKind::Colour, with, draw);
    });
    benchmark::DoNotOptimize(board::Label(refill.board, finishes));
  }
}

void BM_CoreSummingMove(benchmark::State& a_state) { WholeMove(a_state, benchboards::SummingMove(), false); }
BENCHMARK(BM_CoreSummingMove);

void BM_CoreTenEraseMove(benchmark::State& a_state) { WholeMove(a_state, benchboards::TenEraseMove(), true); }
BENCHMARK(BM_CoreTenEraseMove);

void BM_CoreHasMoveStuck(benchmark::State& a_state) {
  const board::Board stuck = benchboards::Stuck();
  for (auto _ : a_state) benchmark::DoNotOptimize(board::HasMove(stuck));
}
BENCHMARK(BM_CoreHasMoveStuck);

}  // namespace
