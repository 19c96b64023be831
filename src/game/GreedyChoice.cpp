#include "game/GreedyChoice.h"

#include <algorithm>

#include "battle/MapMgr.h"
#include "board/ParamDefine.h"

namespace GreedyChoice {

namespace {

// Kinds no group can have: a cell the refill brings, whose panel is unknown,
// and a cell emptied by the move, before the fall.
constexpr int32_t kUnknown = -1;
constexpr int32_t kRemoved = -2;

struct Group {
  std::vector<Tap> cells;  // the first is its first cell in column order
  int32_t sum = 0;
  int32_t kind = 0;
};

bool Groupable(int32_t a_kind) { return a_kind >= 0 && a_kind != ParamDefine::ToInt(ParamDefine::Block::Blank); }

// Every edge-connected group of two or more panels of one kind.
std::vector<Group> Groups(const Board& a_board) {
  std::vector<Group> groups;
  std::vector<bool> seen(a_board.cells.size(), false);
  std::vector<Tap> stack;
  for (int32_t c = 0; c < a_board.width; ++c) {
    for (int32_t r = 0; r < a_board.height; ++r) {
      const int32_t kind = a_board.At(c, r).m_BlockId;
      if (seen[static_cast<size_t>(c * a_board.height + r)] || !Groupable(kind)) continue;
      Group g;
      g.kind = kind;
      stack.assign(1, Tap{c, r});
      seen[static_cast<size_t>(c * a_board.height + r)] = true;
      while (!stack.empty()) {
        const Tap t = stack.back();
        stack.pop_back();
        g.cells.push_back(t);
        g.sum += a_board.At(t.column, t.row).m_Num;
        const Tap around[4] = {{t.column - 1, t.row}, {t.column + 1, t.row}, {t.column, t.row - 1}, {t.column, t.row + 1}};
        for (const Tap& n : around) {
          if (n.column < 0 || n.row < 0 || n.column >= a_board.width || n.row >= a_board.height) continue;
          const size_t i = static_cast<size_t>(n.column * a_board.height + n.row);
          if (seen[i] || a_board.cells[i].m_BlockId != kind) continue;
          seen[i] = true;
          stack.push_back(n);
        }
      }
      if (g.cells.size() >= 2) groups.push_back(std::move(g));
    }
  }
  return groups;
}

bool IsTen(const Group& a_group) { return a_group.sum % 10 == 0; }

// The board after summing a_group into a_tap and letting the rest fall, with
// the refilled cells unknown.
Board AfterSum(const Board& a_board, const Group& a_group, Tap a_tap, int32_t a_numMax) {
  Board kept = a_board;
  for (const Tap& t : a_group.cells)
    if (!(t == a_tap)) kept.cells[static_cast<size_t>(t.column * a_board.height + t.row)].m_BlockId = kRemoved;
  kept.cells[static_cast<size_t>(a_tap.column * a_board.height + a_tap.row)].m_Num = std::min(a_group.sum, a_numMax);
  Board after = a_board;
  for (int32_t c = 0; c < a_board.width; ++c) {
    int32_t to = a_board.height - 1;
    for (int32_t r = a_board.height - 1; r >= 0; --r) {
      const BlockParam& p = kept.At(c, r);
      if (p.m_BlockId == kRemoved) continue;
      after.cells[static_cast<size_t>(c * a_board.height + to--)] = p;
    }
    for (; to >= 0; --to) after.cells[static_cast<size_t>(c * a_board.height + to)] = {0, kUnknown};
  }
  return after;
}

}  // namespace

Board BoardOf(const MapMgr& a_map) {
  Board board;
  board.width = a_map.GetWidth();
  board.height = a_map.GetHeight();
  for (int32_t c = 0; c < board.width; ++c)
    for (int32_t r = 0; r < board.height; ++r) board.cells.push_back(a_map.Block(c, r).GetParam());
  return board;
}

std::optional<Tap> Choose(const Board& a_board, int32_t a_numMax) {
  const std::vector<Group> groups = Groups(a_board);
  const Group* bestTen = nullptr;
  for (const Group& g : groups)
    if (IsTen(g) && (!bestTen || g.sum > bestTen->sum)) bestTen = &g;
  if (bestTen) return bestTen->cells.front();
  for (const Group& g : groups) {
    for (const Tap& t : g.cells) {
      const std::vector<Group> next = Groups(AfterSum(a_board, g, t, a_numMax));
      if (std::any_of(next.begin(), next.end(), IsTen)) return t;
    }
  }
  if (!groups.empty()) return groups.front().cells.front();
  return std::nullopt;
}

}  // namespace GreedyChoice
