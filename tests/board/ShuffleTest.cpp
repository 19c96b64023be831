// The shuffle that rescues a stuck board.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BoardPicture.h"
#include "Draws.h"
#include "board/Groups.h"
#include "board/Shuffle.h"

namespace boardtest {
namespace {

std::vector<std::string> SortedCells(const board::Board& a_board) {
  std::vector<std::string> cells;
  for (const BlockParam& cell : a_board.cells()) cells.push_back(Cell(cell));
  std::sort(cells.begin(), cells.end());
  return cells;
}

TEST(Shuffle, AShuffleOnlyRearrangesThePanels) {
  const board::Board board = BoardOf(
      "R1 B2 G3 X4 _ R6 / B7 G8 R9 B10 G11 R12 / X13 _ B15 G16 R17 B18 /"
      "G19 R20 B21 G22 R23 X24 / R25 B26 G27 R28 B29 G30");
  for (uint32_t seed = 1; seed <= 10; ++seed) {
    const board::Board mixed = board::Shuffle(board, SeededDraw(seed));
    EXPECT_EQ(SortedCells(mixed), SortedCells(board)) << seed;
    EXPECT_NE(mixed, board) << seed;
  }
}

TEST(Shuffle, EachPanelInReadingOrderIsSwappedWithTheFirst) {
  // The list reads R1 B2 G3 / R4 B5 G6; the draws swap entries 2, 0, 5, 1, 1, 3
  // in turn with entry 0.
  ScriptedDraw draw{{2, 0, 5, 1, 1, 3}};
  const board::Board mixed = board::Shuffle(BoardOf("R1 B2 G3 / R4 B5 G6"), draw.Draw());
  EXPECT_EQ(Draw(mixed), "R4 B2 R1 / G6 B5 G3");
  EXPECT_EQ(draw.asked->size(), 6u);
  EXPECT_EQ(draw.asked->front(), (std::pair<int32_t, int32_t>{0, 6}));
}

TEST(Shuffle, AShuffleThatCannotFreeTheBoardGivesUp) {
  int32_t generators = 0;
  const board::Board mixed = board::ShuffleForAMove(BoardOf("R1 B1"), 10, [&] {
    ++generators;
    return SeededDraw(static_cast<uint32_t>(generators));
  });
  EXPECT_FALSE(board::HasMove(mixed));
  EXPECT_EQ(SortedCells(mixed), (std::vector<std::string>{"B1", "R1"}));
  EXPECT_EQ(generators, 10) << "every shuffle draws from a generator of its own";
}

TEST(Shuffle, TheShufflingStopsOnceAMoveIsLeft) {
  // The first generator leaves the checkerboard as it is; the second swaps
  // its first two panels, which puts two reds side by side.
  int32_t generators = 0;
  const board::Board mixed = board::ShuffleForAMove(BoardOf("R1 B1 R1 / B1 R1 B1"), 10, [&]() -> board::Draw {
    ++generators;
    return ScriptedDraw{generators == 1 ? std::vector<int32_t>{0} : std::vector<int32_t>{1, 0}}.Draw();
  });
  EXPECT_TRUE(board::HasMove(mixed));
  EXPECT_EQ(generators, 2);
}

}  // namespace
}  // namespace boardtest
