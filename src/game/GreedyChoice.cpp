#include "game/GreedyChoice.h"

#include <algorithm>
#include <vector>

#include "board/Fall.h"
#include "board/Groups.h"
#include "board/Labelling.h"
#include "board/Move.h"

namespace GreedyChoice {

namespace {

// What the refill will bring is unknown: a cell of no kind, which joins no group.
constexpr int32_t kUnknown = -1;

bool IsTen(const board::Group& a_group) { return a_group.IsTen(); }

}  // namespace

board::Board AfterMoveAndFall(const board::Board& a_board, const board::Move& a_move) {
  board::Drop drop = board::Fall(board::AfterMove(a_board, a_move), a_move.emptied);
  for (int32_t c = 0; c < a_board.width(); ++c)
    for (int32_t r = 0; r < a_board.height(); ++r)
      if (drop.empty.Has(c, r)) drop.board.At(c, r) = {0, kUnknown};
  return drop.board;
}

std::optional<int32_t> LargestTen(const board::Board& a_board) {
  // The skills' planner asks this of many boards: the groups are visited, not listed.
  std::optional<int32_t> largest;
  board::ForEachGroup(a_board, [&largest](const board::Group& a_group) {
    if (a_group.IsTen() && (!largest || a_group.sum > *largest)) largest = a_group.sum;
  });
  return largest;
}

std::optional<board::Cell> Choose(const board::Board& a_board, int32_t a_numMax) {
  const std::vector<board::Group> groups = board::AllGroups(a_board);
  const board::Group* bestTen = nullptr;
  for (const board::Group& g : groups)
    if (IsTen(g) && (!bestTen || g.sum > bestTen->sum)) bestTen = &g;
  if (bestTen) return bestTen->members.front();
  for (const board::Group& g : groups) {
    for (const board::Cell& tap : g.members) {
      const std::optional<board::Move> move = board::Tap(a_board, tap, a_numMax);
      // Labelling knows whether any group of two or more is a ten-erase,
      // without making a list of the groups.
      if (board::Label(AfterMoveAndFall(a_board, *move)).anyTen) return tap;
    }
  }
  if (!groups.empty()) return groups.front().members.front();
  return std::nullopt;
}

}  // namespace GreedyChoice
