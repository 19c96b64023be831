// Groups on a settled board: labels, the look each group takes, stuck boards and
// the sum shown under a resting finger.

#include <gtest/gtest.h>

#include "BoardHarness.h"
#include "save/SaveData.h"

namespace boardtest {
namespace {

// gtest builds a new fixture for each test, so m_Fresh is constructed before the body touches the
// SaveData singleton and outlives the BoardHarness local to that body.
class GroupsTest : public ::testing::Test {
 protected:
  testsupport::FreshGame m_Fresh;
};

struct LookCase {
  const char* name;
  const char* picture;
  int32_t hp;
  // One letter per cell, laid out like picture: f for a ten that would finish the enemy, t for
  // another ten, g for a group that is no ten or a blank going with a ten, s for a cell on its
  // own.
  const char* looks;
  bool anyTen;
};

// WithParamInterface adds only the parameter; TestWithParam would bring in a second testing::Test
// base beside the one from GroupsTest.
class GroupLookTest : public GroupsTest, public ::testing::WithParamInterface<LookCase> {};

TEST_P(GroupLookTest, EachGroupShowsWhatATapWouldDo) {
  const LookCase& c = GetParam();
  BoardHarness board(3, 2);
  // The hit points must be in place before TouchCheckState, which weighs the damage of a ten
  // against them to choose between f and t.
  SaveData::Instance().m_EnmeyHp = c.hp;
  board.Set(c.picture);
  EXPECT_EQ(board.map().TouchCheckState(true), c.anyTen);
  EXPECT_EQ(board.AnimPicture(), c.looks);
}

INSTANTIATE_TEST_SUITE_P(
    Boards, GroupLookTest,
    ::testing::Values(
        // E(20) = 70 with no combo and no upgrade: exactly enough finishes.
        LookCase{"FinishingTen", "R10 R10 B1 / G1 B2 G3", 70, "f f s / s s s", true},
        LookCase{"PlainTen", "R10 R10 B1 / G1 B2 G3", 71, "t t s / s s s", true},
        // Only the diagonal joins the 5 to the pair: it stays on its own.
        LookCase{"DiagonalIsNotAGroup", "R4 R6 B1 / G1 B2 R5", 100, "t t s / s s s", true},
        LookCase{"BlankBesideATenGoesWithIt", "R4 R6 _ / B1 B2 _", 100, "t t g / g g s", true},
        LookCase{"BlankBesidePlainGroupStays", "R4 R5 _ / G1 B2 G3", 100, "g g s / s s s", false},
        // A gold chest group's preview does no damage, so it only finishes a
        // fallen enemy.
        LookCase{"GoldChestTen", "X5 X5 B1 / G1 B2 G3", 1, "t t s / s s s", true},
        LookCase{"GoldChestPair", "X1 X1 B1 / G1 B2 G3", 1, "g g s / s s s", false}),
    [](const auto& a_info) { return std::string(a_info.param.name); });

// With one combo behind it the next ten-erase deals 2 x 30 = 60, enough for 60 hit points but not
// for 61. Counting the boost of 5 as well would give 7 x 30 = 210 and finish both.
TEST_F(GroupsTest, TheFinishingLookCountsTheNextCombo) {
  BoardHarness board(3, 2);
  SaveData& save = SaveData::Instance();
  save.m_BlockTenComboCnt = 1;  // the next ten-erase strikes twice: 2 x E(10) = 60
  save.m_BlockComboBoostCnt = 5;  // the boost is not counted in the preview
  board.Set("R5 R5 B1 / G1 B2 G3");
  save.m_EnmeyHp = 60;
  board.map().TouchCheckState(true);
  EXPECT_EQ(board.AnimPicture(), "f f s / s s s");
  save.m_EnmeyHp = 61;
  // The panels are unchanged and only the hit points moved, so this second check has to turn f
  // back into t.
  board.map().TouchCheckState(true);
  EXPECT_EQ(board.AnimPicture(), "t t s / s s s");
}

TEST_F(GroupsTest, LabellingNotesAPanelAtTheMaximum) {
  BoardHarness board(3, 1);
  board.Set("R99 B1 G1");
  board.map().TouchCheckState(false);
  EXPECT_TRUE(board.map().PanelAtMaximum());
  board.Set("R98 B1 G1");
  board.map().TouchCheckState(false);
  EXPECT_FALSE(board.map().PanelAtMaximum());
}

struct StuckCase {
  const char* picture;
  bool move;
};

class EraseCheckTest : public GroupsTest, public ::testing::WithParamInterface<StuckCase> {};

TEST_P(EraseCheckTest, AMoveExistsExactlyWhenTwoPanelsOfAKindTouch) {
  BoardHarness board(3, 2);
  board.Set(GetParam().picture);
  EXPECT_EQ(board.map().EraseCheck(), GetParam().move);
}

// Touching means sharing a side: diagonal neighbours do not count, and blanks neither link panels
// nor form a pair themselves. The third board's only pair stands upright in the last column, so
// the scan has to reach that edge.
INSTANTIATE_TEST_SUITE_P(Boards, EraseCheckTest,
                         ::testing::Values(StuckCase{"R1 B1 G1 / G1 R1 B1", false},
                                           StuckCase{"R1 _ R1 / _ R1 _", false},
                                           StuckCase{"_ _ B1 / R1 G1 B1", true},
                                           StuckCase{"X1 X1 R1 / B1 G1 B1", true},
                                           StuckCase{"_ _ R1 / _ G1 B1", false}));

// How long the sum takes to show, and that it spends the press: BoardPointerTest.
TEST_F(GroupsTest, APressHoldsTheSumOfItsGroup) {
  BoardHarness board(3, 2);
  MapMgr& map = board.map();
  board.Set("R4 R9 B1 / G1 B2 G3");
  map.OpenBoard();
  map.OnPointerDownDelegateBlock(0, 0, {});
  EXPECT_EQ(map.pointer().press().sum, 13);
}

TEST_F(GroupsTest, ASingleOrBlankPanelHasNoHeldSum) {
  BoardHarness board(3, 2);
  MapMgr& map = board.map();
  board.Set("R7 B1 _ / G1 R2 G3");
  map.OpenBoard();
  map.OnPointerDownDelegateBlock(0, 0, {});
  EXPECT_EQ(map.pointer().press().sum, 0);
  EXPECT_EQ(map.TouchCheck(2, 0), 0);
}

}  // namespace
}  // namespace boardtest
