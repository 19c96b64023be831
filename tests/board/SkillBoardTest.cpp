// What a skill leaves on the board once it has settled: the eraser's gap falls
// shut and fills from the next row like a move's, but a refill after a skill
// brings no gold chest and no blank panel.

#include <gtest/gtest.h>

#include "BoardPicture.h"
#include "Draws.h"
#include "board/Fall.h"
#include "board/Move.h"
#include "board/NewPanel.h"

namespace boardtest {
namespace {

constexpr int32_t kNumMax = 99;

TEST(SkillBoard, AnErasedBlankPanelsColumnFallsAndTakesTheNextRowsPanel) {
  const board::Board before = BoardOf("R1 B2 / _ G3 / R4 B5");
  const board::Move erase = board::EraseOne(before, {0, 1}, kNumMax);
  const board::Drop drop = board::Fall(board::AfterMove(before, erase), erase.emptied);
  EXPECT_EQ(Draw(drop.board, drop.empty), ". B2 / R1 G3 / R4 B5");
  const std::vector<BlockParam> next = {ParseCell("G7"), ParseCell("R8")};
  int32_t drawn = 0;
  const board::Refill refill = board::FillFromNext(drop.board, drop.empty, next, -1, [&](bool a_chest) {
    EXPECT_FALSE(a_chest);
    ++drawn;
    return ParseCell("B1");
  });
  EXPECT_EQ(Draw(refill.board), "G7 B2 / R1 G3 / R4 B5");
  EXPECT_EQ(refill.next[0], ParseCell("B1")) << "the slot that gave its panel draws a new one";
  EXPECT_EQ(refill.next[1], ParseCell("R8"));
  EXPECT_EQ(drawn, 1);
}

struct DueCase {
  int32_t countDown;
  bool afterSkill;
  bool enemyStanding;
  bool chest;
  bool blank;
};

class RefillDueTest : public ::testing::TestWithParam<DueCase> {};

TEST_P(RefillDueTest, NothingExtraComesAfterASkill) {
  const DueCase& c = GetParam();
  EXPECT_EQ(board::ChestDue(c.countDown, c.afterSkill), c.chest);
  EXPECT_EQ(board::BlankDue(c.countDown, c.afterSkill, c.enemyStanding), c.blank);
}

INSTANTIATE_TEST_SUITE_P(Cases, RefillDueTest,
                         ::testing::Values(DueCase{0, false, true, true, true},    // both due after a move
                                           DueCase{0, true, true, false, false},   // a skill brings neither
                                           DueCase{3, false, true, false, false},  // not yet
                                           DueCase{-1, false, true, false, false}, // the stage has none
                                           DueCase{0, false, false, true, false}));  // a fallen enemy throws none

}  // namespace
}  // namespace boardtest
