#pragma once
// The floor the board core's move is measured against: the same move (tap,
// fall, refill, labels) with the same rules, draws and visiting orders, written
// as plain loops over fixed 6 x 5 arrays for this one size. core_bench.cpp
// checks it cell for cell against the core before timing either.

#include <algorithm>
#include <cstdint>

#include "board/Groups.h"
#include "board/Labelling.h"
#include "board/NewPanel.h"
#include "board/ParamDefine.h"
#include "core/Saturate.h"

namespace arrayfloor {

inline constexpr int32_t kW = 6;
inline constexpr int32_t kH = 5;
inline constexpr int32_t kBlank = ParamDefine::ToInt(ParamDefine::Block::Blank);

struct Panel {
  int32_t num = 0;
  int32_t kind = 0;
};
// Plain, so that a list of them costs nothing until written.
struct Pos {
  int32_t c;
  int32_t r;
};

// [column][row], as the save order.
struct Grid {
  Panel at[kW][kH];
};

struct Result {
  // The tapped group as the search reached it, and the blanks beside it.
  Pos members[kW * kH];
  int32_t memberCount = 0;
  Pos blanks[kW * kH];
  int32_t blankCount = 0;
  // What the tapped panel ends at (a ten-erase's too, though it goes).
  int32_t tappedNum = 0;
  Grid board;
  Panel next[kW];
  Pos fallFrom[kW][kH];    // where each panel fell from
  Pos refillFrom[kW][kH];  // where each refilled panel came from; the others' own cells
  bool blankArrived = false;
  bool chestArrived = false;
  int32_t label[kW][kH];
  board::GroupState state[kW * kH + 2];
  bool blanksGoing[kW][kH];
  bool anyTen = false;
};

inline bool Groupable(int32_t a_kind) {
  return ParamDefine::IsKind(a_kind) && a_kind != kBlank;
}

// Depth first from (a_c, a_r) over the cells a_seen does not hold; fills the
// members and the blanks beside them, gives the sum.
inline int32_t Search(const Grid& a_grid, int32_t a_c, int32_t a_r, bool (&a_seen)[kW][kH],
                      Pos* a_members, int32_t& a_memberCount, Pos* a_blanks,
                      int32_t& a_blankCount) {
  const int32_t kind = a_grid.at[a_c][a_r].kind;
  bool blankSeen[kW][kH] = {};
  Pos stack[kW * kH];
  int32_t top = 0;
  int32_t sum = 0;
  a_memberCount = 0;
  a_blankCount = 0;
  stack[top++] = {a_c, a_r};
  a_seen[a_c][a_r] = true;
  while (top > 0) {
    const Pos p = stack[--top];
    a_members[a_memberCount++] = p;
    sum = SatAdd(sum, a_grid.at[p.c][p.r].num);
    const Pos around[4] = {{p.c - 1, p.r}, {p.c + 1, p.r}, {p.c, p.r - 1}, {p.c, p.r + 1}};
    for (const Pos& n : around) {
      if (n.c < 0 || n.r < 0 || n.c >= kW || n.r >= kH) continue;
      const int32_t k = a_grid.at[n.c][n.r].kind;
      if (k == kBlank) {
        if (!blankSeen[n.c][n.r]) a_blanks[a_blankCount++] = n;
        blankSeen[n.c][n.r] = true;
      } else if (k == kind && !a_seen[n.c][n.r]) {
        a_seen[n.c][n.r] = true;
        stack[top++] = n;
      }
    }
  }
  return sum;
}

// The tap at (0, 0) on a_before (a group of two or more), the fall, the refill
// from a_next and the labels of the board it leaves.
template <class Draw, class Finishes>
void WholeMove(const Grid& a_before, const Panel (&a_next)[kW], int32_t a_numMax,
               const board::PanelDraw& a_with, Draw& a_draw, const Finishes& a_finishes,
               Result& a_out) {
  // The tap.
  bool seen[kW][kH] = {};
  Pos* const members = a_out.members;
  Pos* const blanks = a_out.blanks;
  int32_t& memberCount = a_out.memberCount;
  int32_t& blankCount = a_out.blankCount;
  const int32_t sum = Search(a_before, 0, 0, seen, members, memberCount, blanks, blankCount);
  const bool ten = sum % board::kTenErase == 0;
  bool emptied[kW][kH] = {};
  for (int32_t i = 0; i < memberCount; ++i) emptied[members[i].c][members[i].r] = true;
  if (ten) {
    for (int32_t i = 0; i < blankCount; ++i) emptied[blanks[i].c][blanks[i].r] = true;
  } else {
    emptied[0][0] = false;
  }
  int32_t& num = a_out.tappedNum;
  num = a_before.at[0][0].num;
  for (int32_t c = 0; c < kW; ++c)
    for (int32_t r = 0; r < kH; ++r)
      if (emptied[c][r])
        num = std::clamp(SatAdd(num, c == 0 && r == 0 ? num : a_before.at[c][r].num), 0, a_numMax);

  // The fall.
  Grid& b = a_out.board;
  bool empty[kW][kH] = {};
  for (int32_t c = 0; c < kW; ++c) {
    int32_t to = kH - 1;
    for (int32_t r = kH - 1; r >= 0; --r) {
      a_out.fallFrom[c][r] = {c, r};
      a_out.refillFrom[c][r] = {c, r};
      if (emptied[c][r]) continue;
      b.at[c][to] = a_before.at[c][r];
      if (c == 0 && r == 0) b.at[c][to].num = num;
      a_out.fallFrom[c][to] = {c, r};
      --to;
    }
    for (; to >= 0; --to) empty[c][to] = true;
  }

  // The refill.
  std::copy(a_next, a_next + kW, a_out.next);
  a_out.blankArrived = false;
  a_out.chestArrived = false;
  int32_t chest = -1;
  for (int32_t c = 0; c < kW; ++c) {
    int32_t above = 1;
    for (int32_t r = kH - 1; r >= 0; --r) {
      if (!empty[c][r]) continue;
      Panel& slot = a_out.next[c];
      b.at[c][r] = slot;
      if (slot.kind == kBlank) a_out.blankArrived = true;
      if (slot.kind == ParamDefine::ToInt(ParamDefine::Block::Box)) a_out.chestArrived = true;
      const int32_t kind = chest == 0 ? ParamDefine::ToInt(ParamDefine::Block::Box)
                                      : ParamDefine::ToInt(board::ColorFromDraw(
                                            a_draw(0, 100), a_with.redPercent, a_with.bluePercent));
      slot = {a_with.number, kind};
      a_out.refillFrom[c][r] = {c, -above};
      --chest;
      ++above;
    }
  }

  // The labels.
  bool labelled[kW][kH] = {};
  Pos groupMembers[kW * kH];
  Pos groupBlanks[kW * kH];
  int32_t groupMemberCount = 0;
  int32_t groupBlankCount = 0;
  std::fill(&a_out.label[0][0], &a_out.label[0][0] + kW * kH, 0);
  std::fill(a_out.state, a_out.state + kW * kH + 2, board::GroupState::Single);
  std::fill(&a_out.blanksGoing[0][0], &a_out.blanksGoing[0][0] + kW * kH, false);
  a_out.anyTen = false;
  for (int32_t r = 0; r < kH; ++r) {
    for (int32_t c = 0; c < kW; ++c) {
      if (a_out.label[c][r] != 0 || !Groupable(b.at[c][r].kind)) continue;
      const int32_t groupSum =
          Search(b, c, r, labelled, groupMembers, groupMemberCount, groupBlanks, groupBlankCount);
      const int32_t id = 1 + r * kW + c;
      for (int32_t i = 0; i < groupMemberCount; ++i)
        a_out.label[groupMembers[i].c][groupMembers[i].r] = id;
      for (int32_t i = 0; i < groupBlankCount; ++i)
        a_out.label[groupBlanks[i].c][groupBlanks[i].r] = board::kLabelBlankReached;
      if (groupMemberCount < 2) continue;
      if (groupSum % board::kTenErase != 0) {
        a_out.state[id] = board::GroupState::Plain;
        continue;
      }
      a_out.anyTen = true;
      a_out.state[id] = a_finishes(b.at[c][r].kind, groupSum) ? board::GroupState::TenFinish
                                                              : board::GroupState::Ten;
      for (int32_t i = 0; i < groupBlankCount; ++i)
        a_out.blanksGoing[groupBlanks[i].c][groupBlanks[i].r] = true;
    }
  }
}

}  // namespace arrayfloor
