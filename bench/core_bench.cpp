// The cost of the board's rules alone, on values, with no panel, element or
// effect: one whole move on a full 6 x 5 board (tap, fall, refill, the
// labelling the panels' looks are drawn from) and the stuck-board check, each
// beside its floor: the same move in plain loops over fixed arrays
// (ArrayFloor.h). "allocs" is the heap allocations per move.
//   pelorix_bench --benchmark_filter='BM_(Core|Floor)' --benchmark_repetitions=5

#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "ArrayFloor.h"
#include "BenchBoards.h"
#include "HeapCount.h"
#include "board/Fall.h"
#include "board/Groups.h"
#include "board/Labelling.h"
#include "board/Move.h"
#include "board/NewPanel.h"

namespace {

constexpr int32_t kNumMax = 99;
constexpr board::PanelDraw kWith{34, 33, 1};
// One panel for each column, all with number 1 and block id 0. FloorMove copies the same row into
// its own type, so both sides refill from equal panels.
const board::Row kNext{{1, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0}};

// The bound is inclusive: a sum of 999 does not finish, 1000 does. The first argument is ignored,
// and core and floor are handed this same function.
bool Finishes(int32_t, int32_t a_sum) { return a_sum >= 1000; }

// The game's draw: a stream of uniform whole numbers in [min, max).
struct StreamDraw {
  // The fixed seed gives every default-made draw the same stream; Disagreement replaces it with a
  // seed of its own.
  std::mt19937 random{12345};
  // The standard distribution includes both its ends, hence a_max - 1: a call with (0, 5) gives 0
  // to 4. a_min must be below a_max.
  int32_t operator()(int32_t a_min, int32_t a_max) {
    return std::uniform_int_distribution<int32_t>(a_min, a_max - 1)(random);
  }
};

// The board must allow a move at (0, 0), because the tap's result is dereferenced without a test.
// Each step feeds the next: the tap's emptied cells drive the fall, and the fall's empty cells
// drive the refill. The refill goes out through a_refill, the labels through the return value.
board::Labelling CoreMove(const board::Board& a_before, StreamDraw& a_draw, board::Refill& a_refill) {
  const std::optional<board::Move> move = board::Tap(a_before, {0, 0}, kNumMax);
  const board::Drop drop = board::Fall(board::AfterMove(a_before, *move), move->emptied);
  // The draw is captured by reference, so its stream moves on from cell to cell and from move to
  // move.
  a_refill = board::FillFromNext(drop.board, drop.empty, kNext, -1, [&](bool a_chest) {
    return board::NewPanel(a_chest ? board::NewKind::Chest : board::NewKind::Colour, kWith, a_draw);
  });
  return board::Label(a_refill.board, Finishes);
}

arrayfloor::Grid GridOf(const board::Board& a_board) {
  arrayfloor::Grid grid;
  for (int32_t c = 0; c < arrayfloor::kW; ++c)
    for (int32_t r = 0; r < arrayfloor::kH; ++r) grid.at[c][r] = {a_board.At(c, r).m_Num, a_board.At(c, r).m_BlockId};
  return grid;
}

void FloorMove(const arrayfloor::Grid& a_before, StreamDraw& a_draw, arrayfloor::Result& a_out) {
  arrayfloor::Panel next[arrayfloor::kW];
  for (int32_t c = 0; c < arrayfloor::kW; ++c) next[c] = {kNext[c].m_Num, kNext[c].m_BlockId};
  arrayfloor::WholeMove(a_before, next, kNumMax, kWith, a_draw, Finishes, a_out);
}

// The first cell where the floor and the core part, or empty when they agree
// on every panel, origin, label and state.
std::string Disagreement(const board::Board& a_before, uint32_t a_seed) {
  // Two separate streams from one seed: the refills match only if core and floor ask for the same
  // ranges in the same order.
  StreamDraw coreDraw{std::mt19937(a_seed)};
  StreamDraw floorDraw{std::mt19937(a_seed)};
  board::Refill refill;
  const board::Labelling labels = CoreMove(a_before, coreDraw, refill);
  arrayfloor::Result out;
  FloorMove(GridOf(a_before), floorDraw, out);
  // CoreMove hands back only the labels and the refill, so the tap and the fall are worked out
  // again here for the group's cells and the fall origins. Neither takes a draw, so the streams
  // are not disturbed.
  const std::optional<board::Move> move = board::Tap(a_before, {0, 0}, kNumMax);
  const board::Drop drop = board::Fall(board::AfterMove(a_before, *move), move->emptied);
  // Order counts as well as content: the same cells listed in another order are a difference.
  // Testing the size first keeps the loop within a_count entries.
  const auto same = [](const board::CellList& a_cells, const arrayfloor::Pos* a_pos, int32_t a_count) {
    if (a_cells.size() != static_cast<size_t>(a_count)) return false;
    for (size_t i = 0; i < a_cells.size(); ++i)
      if (a_cells[i].column != a_pos[i].c || a_cells[i].row != a_pos[i].r) return false;
    return true;
  };
  if (!same(move->members, out.members, out.memberCount)) return "the tapped group's members";
  if (move->tappedNum != out.tappedNum) return "the tapped panel's number";
  // Blanks are held against each other only for a move that makes a ten; otherwise a difference in
  // them is let pass.
  if (!same(move->blanks, out.blanks, out.blankCount) && move->ten) return "the tapped group's blanks";
  for (int32_t c = 0; c < arrayfloor::kW; ++c) {
    const BlockParam next = refill.next[static_cast<size_t>(c)];
    if (next.m_Num != out.next[c].num || next.m_BlockId != out.next[c].kind) return "next row " + std::to_string(c);
    for (int32_t r = 0; r < arrayfloor::kH; ++r) {
      const std::string at = " at " + std::to_string(c) + ", " + std::to_string(r);
      const BlockParam panel = refill.board.At(c, r);
      if (panel.m_Num != out.board.at[c][r].num || panel.m_BlockId != out.board.at[c][r].kind) return "panel" + at;
      const size_t i = refill.board.Index(c, r);
      if (drop.from[i].column != out.fallFrom[c][r].c || drop.from[i].row != out.fallFrom[c][r].r) return "fall" + at;
      if (refill.from[i].column != out.refillFrom[c][r].c || refill.from[i].row != out.refillFrom[c][r].r)
        return "refill" + at;
      if (labels.LabelAt({c, r}) != out.label[c][r]) return "label" + at;
      if (labels.blanksGoing.Has(c, r) != out.blanksGoing[c][r]) return "blank going" + at;
    }
  }
  // Two more ids than there are cells: 6 x 5 + 2 = 32, so ids 0 to 31.
  for (size_t id = 0; id < arrayfloor::kW * arrayfloor::kH + 2; ++id)
    if (labels.states[id] != out.state[id]) return "state of group " + std::to_string(id);
  if (labels.anyTen != out.anyTen || refill.blankArrived != out.blankArrived || refill.chestArrived != out.chestArrived)
    return "flags";
  return {};
}

// Random full boards with a move at (0, 0), the benchmark's own first.
bool FloorAgrees(benchmark::State& a_state, const board::Board& a_before) {
  // A fixed seed, so that a disagreement comes back on the next run. The round number seeds the
  // refill draws in the same way.
  std::mt19937 random(7);
  board::Board tried = a_before;
  for (uint32_t round = 0; round < 2000; ++round) {
    if (const std::string where = Disagreement(tried, round); !where.empty()) {
      a_state.SkipWithError(("the floor parts from the core: " + where).c_str());
      return false;
    }
    // Boards are drawn anew until a tap at (0, 0) makes a move, which CoreMove relies on. The
    // braces fix the order of the draws: number first, then block id.
    do {
      for (int32_t c = 0; c < arrayfloor::kW; ++c)
        for (int32_t r = 0; r < arrayfloor::kH; ++r)
          tried.At(c, r) = {std::uniform_int_distribution<int32_t>(1, 12)(random),
                            std::uniform_int_distribution<int32_t>(0, 4)(random)};
    } while (!board::Tap(tried, {0, 0}, kNumMax));
  }
  return true;
}

void CoreWholeMove(benchmark::State& a_state, const board::Board& a_before, bool a_ten) {
  if (!benchboards::TapMakes(a_state, a_before, a_ten)) return;
  // Made outside the loop, so the stream runs on: every iteration starts from the same board but
  // may refill it with other panels.
  StreamDraw draw;
  board::Refill refill;
  uint64_t allocations = 0;
  {
    // The inner block ends the counting before Report reads the total.
    const heapcount::Scope counting(allocations);
    for (auto _ : a_state) {
      benchmark::DoNotOptimize(CoreMove(a_before, draw, refill));
      benchmark::ClobberMemory();
    }
  }
  heapcount::Report(a_state, allocations);
}

void FloorWholeMove(benchmark::State& a_state, const board::Board& a_before, bool a_ten) {
  // The order matters: the comparison needs a board whose tap makes a move. Both checks run before
  // the timed loop, and a failure leaves without timing anything.
  if (!benchboards::TapMakes(a_state, a_before, a_ten) || !FloorAgrees(a_state, a_before)) return;
  // Converted once, outside the timing; the next row is converted inside FloorMove and so is part
  // of each timed move.
  const arrayfloor::Grid before = GridOf(a_before);
  StreamDraw draw;
  arrayfloor::Result out;
  uint64_t allocations = 0;
  {
    const heapcount::Scope counting(allocations);
    for (auto _ : a_state) {
      FloorMove(before, draw, out);
      benchmark::DoNotOptimize(out);
      benchmark::ClobberMemory();
    }
  }
  heapcount::Report(a_state, allocations);
}

// The flag is only what TapMakes checks the board against; it does not change the move that is
// timed.
void BM_CoreSummingMove(benchmark::State& a_state) { CoreWholeMove(a_state, benchboards::SummingMove(), false); }
BENCHMARK(BM_CoreSummingMove);
void BM_FloorSummingMove(benchmark::State& a_state) { FloorWholeMove(a_state, benchboards::SummingMove(), false); }
BENCHMARK(BM_FloorSummingMove);

void BM_CoreTenEraseMove(benchmark::State& a_state) { CoreWholeMove(a_state, benchboards::TenEraseMove(), true); }
BENCHMARK(BM_CoreTenEraseMove);
void BM_FloorTenEraseMove(benchmark::State& a_state) { FloorWholeMove(a_state, benchboards::TenEraseMove(), true); }
BENCHMARK(BM_FloorTenEraseMove);

void BM_CoreHasMoveStuck(benchmark::State& a_state) {
  // Built once before the loop, so only the check itself is timed.
  const board::Board stuck = benchboards::Stuck();
  for (auto _ : a_state) benchmark::DoNotOptimize(board::HasMove(stuck));
}
BENCHMARK(BM_CoreHasMoveStuck);

}  // namespace
