/*
 * Checks which panel the greedy bot taps on small boards written out as text. Each row of a
 * picture is turned into board cells, the choice is made with a panel maximum of 99, and the tap
 * is compared as column and row, counted from zero at the top left.
 */
#include <gtest/gtest.h>

#include "ScriptedGame.h"
#include "game/GreedyChoice.h"

using Tap = board::Cell;

namespace {

// The width is fixed at six, so each row of a picture needs six panels; the height follows from
// the number of rows.
board::Board BoardOf(const scriptedgame::Rows& a_rows) {
  board::Board board(6, static_cast<int32_t>(a_rows.size()));
  const SaveData::BlockInfo info = scriptedgame::BoardInfo(a_rows);
  for (int32_t c = 0; c < board.width(); ++c)
    for (int32_t r = 0; r < board.height(); ++r) board.At(c, r) = *info[board.Index(c, r)];
  return board;
}

}  // namespace

TEST(GreedyChoice, PrefersTheLargestTenThenASumThatLeadsToATenThenAnyMove) {
  struct Case {
    const char* why;
    scriptedgame::Rows rows;
    // Empty when the board has no move at all.
    std::optional<Tap> expected;
  };
  // In the first case 9 and 11 in column 4 make 20 and beat 4 and 6. In the third, summing the
  // blue pair in column 2 empties one cell, the red 3 falls a row and stands beside the 7; with a
  // 6 there, the sum would be 9.
  const Case kCases[] = {
      {"the ten of sum 20 beats the ten of sum 10",
       {"R4 R6 G1 B1 G1 B1",
        "B1 G1 B1 G1 B1 G1",
        "G1 B1 G1 B1 G1 B1",
        "B1 G1 B1 G1 R9 G1",
        "G1 B1 G1 B1 R11 B1"},
       Tap{4, 3}},
      {"a gold chest ten beats a plain group",
       {"X5 X5 G1 B1 G1 B1",
        "B1 G1 B1 G1 B1 G1",
        "G1 B1 G1 B1 G1 B1",
        "B1 G1 B1 G1 B1 G1",
        "G1 B1 G1 B1 R1 R1"},
       Tap{0, 0}},
      {"the blue three make no ten; summing the blue pair drops the red 3 beside the red 7",
       {"B1 B1 G1 B1 G1 B1",
        "B1 G1 R3 G1 B1 G1",
        "G1 R7 G1 B1 G1 B1",
        "B1 G1 B1 G1 B1 G1",
        "G1 R1 B1 R1 G1 B1"},
       Tap{2, 3}},
      {"with a red 6 no sum leads to a ten: the first group",
       {"B1 B1 G1 B1 G1 B1",
        "B1 G1 R3 G1 B1 G1",
        "G1 R6 G1 B1 G1 B1",
        "B1 G1 B1 G1 B1 G1",
        "G1 R1 B1 R1 G1 B1"},
       Tap{0, 0}},
      {"blank panels make no group",
       {"R1 G1 B1 R1 G1 B1",
        "B1 R1 G1 B1 R1 G1",
        "G1 B1 R1 G1 B1 R1",
        "R1 G1 B1 R1 G1 B1",
        "B1 R1 G1 B1 K1 K1"},
       std::nullopt},
  };
  for (const Case& c : kCases) EXPECT_EQ(GreedyChoice::Choose(BoardOf(c.rows), 99), c.expected) << c.why;
}
