// After a move: the fall with its origins, the refill from the next row, and
// where a due gold chest goes.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BoardPicture.h"
#include "Draws.h"
#include "board/Fall.h"
#include "board/NewPanel.h"

namespace boardtest {
namespace {

std::vector<board::Cell> ColumnOrigins(const board::Origins& a_from, int32_t a_column, int32_t a_height) {
  return std::vector<board::Cell>(a_from.begin() + a_column * a_height, a_from.begin() + (a_column + 1) * a_height);
}

TEST(Fall, AColumnFallsInOrderAndRefillsFromAbove) {
  const Picture before = Parse("R1 / . / G2 / . / B3");
  const board::Drop drop = board::Fall(before.board, before.empty);
  EXPECT_EQ(Draw(drop.board, drop.empty), ". / . / R1 / G2 / B3");
  // A panel falls from the cell it was in, however far it drops.
  const std::vector<board::Cell> fallen = ColumnOrigins(drop.from, 0, 5);
  EXPECT_EQ(std::vector<board::Cell>(fallen.begin() + 2, fallen.end()), (std::vector<board::Cell>{{0, 0}, {0, 2}, {0, 4}}));

  int32_t drawn = 0;
  const board::Refill refill = board::FillFromNext(drop.board, drop.empty, board::Row{{7, 1}}, -1, [&](bool) {
    ++drawn;
    return BlockParam{drawn, 2};
  });
  // The panel shown in the next row lands lowest; the one drawn after it above.
  EXPECT_EQ(Draw(refill.board), "G1 / B7 / R1 / G2 / B3");
  EXPECT_EQ(Cell(refill.next[0]), "G2");
  // The refill knows only its own part: the other panels stay where the fall put them.
  EXPECT_EQ(ColumnOrigins(refill.from, 0, 5), (std::vector<board::Cell>{{0, -2}, {0, -1}, {0, 2}, {0, 3}, {0, 4}}));
}

TEST(Fall, AnEmptyTopCellTakesOnePanelFromJustAboveTheBoard) {
  const Picture before = Parse(". R2 B1 / G1 B2 G2");
  const board::Drop drop = board::Fall(before.board, before.empty);
  EXPECT_EQ(Draw(drop.board, drop.empty), ". R2 B1 / G1 B2 G2");
  const board::Refill refill = board::FillFromNext(drop.board, drop.empty, board::Row{{5, 0}, {6, 0}, {7, 0}}, -1,
                                                   [](bool) { return BlockParam{1, 1}; });
  EXPECT_EQ(Draw(refill.board), "R5 R2 B1 / G1 B2 G2");
  EXPECT_EQ(refill.from[refill.board.Index(0, 0)], (board::Cell{0, -1}));
  EXPECT_EQ(refill.from[refill.board.Index(1, 0)], (board::Cell{1, 0}));
  EXPECT_EQ(refill.next, (board::Row{{1, 1}, {6, 0}, {7, 0}}));
}

TEST(Fall, TheChestTakesTheSlotItsPlaceCountsDownTo) {
  const Picture before = Parse(". . / . .");
  // Four refills: column 0 bottom, column 0 top, column 1 bottom, column 1 top.
  std::vector<bool> chests;
  board::FillFromNext(before.board, before.empty, board::Row{{1, 0}, {1, 0}}, 2, [&](bool a_chest) {
    chests.push_back(a_chest);
    return BlockParam{1, a_chest ? 3 : 0};
  });
  EXPECT_EQ(chests, (std::vector<bool>{false, false, true, false}));
}

TEST(Fall, ABlankOrChestReachingTheBoardIsNoted) {
  const Picture before = Parse(". . R1");
  const board::Refill refill =
      board::FillFromNext(before.board, before.empty, board::Row{{1, 4}, {1, 3}, {1, 0}}, -1, [](bool) { return BlockParam{1, 0}; });
  EXPECT_TRUE(refill.blankArrived);
  EXPECT_TRUE(refill.chestArrived);
  const board::Refill plain =
      board::FillFromNext(before.board, before.empty, board::Row{{1, 0}, {1, 1}, {1, 0}}, -1, [](bool) { return BlockParam{1, 0}; });
  EXPECT_FALSE(plain.blankArrived);
  EXPECT_FALSE(plain.chestArrived);
}

struct SlotCase {
  int32_t empty, width;
  int32_t drawn;
  int32_t slot;
};

class ChestSlotTest : public ::testing::TestWithParam<SlotCase> {};

TEST_P(ChestSlotTest, TheChestIsDrawnAmongAllRefillsButLandsWithinTheFirstRow) {
  const SlotCase& c = GetParam();
  ScriptedDraw draw{{c.drawn}};
  EXPECT_EQ(board::ChestSlot(c.empty, c.width, draw.Draw()), c.slot);
  EXPECT_EQ(*draw.asked, (std::vector<std::pair<int32_t, int32_t>>{{0, c.empty}}));
}

INSTANTIATE_TEST_SUITE_P(Slots, ChestSlotTest,
                         ::testing::Values(SlotCase{9, 3, 0, 0}, SlotCase{9, 3, 2, 2}, SlotCase{9, 3, 3, 0},
                                           SlotCase{9, 3, 8, 2}, SlotCase{2, 6, 1, 1}));

}  // namespace
}  // namespace boardtest
