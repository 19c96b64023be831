// What a tap does on the battle screen: the board's move and the fight's strike
// (whose rules tests/fight holds) reach the panels, the damage to show and the
// tips; only a completed tap counts.

#include <gtest/gtest.h>

#include "BoardHarness.h"
#include "save/SaveData.h"

namespace boardtest {
namespace {

class TouchTest : public ::testing::Test {
 protected:
  // Built before each test body and destroyed after it, so it outlives the BoardHarness that the
  // body creates.
  testsupport::FreshGame m_Fresh;
};

// A guarded enemy with 5 hit points is left at 1 instead of being finished. The group of eight
// ones sums to 8, so this is a plain sum and no ten-erase.
TEST_F(TouchTest, AGuardedBlowOpensTheBossOrSatanTip) {
  struct Case {
    int32_t stage, enemy;
    bool satan;
    int tip;
  };
  for (const Case& c : {Case{1, 5, false, 16}, Case{4, 1, true, 25}}) {
    SCOPED_TRACE(c.tip);
    BoardHarness board(4, 2);
    board.Fight(c.stage, c.enemy, c.satan);
    SaveData::Instance().m_EnmeyHp = 5;
    board.Set("R1 R1 R1 R1 / R1 R1 R1 R1");
    ASSERT_TRUE(board.map().Touch(0, 0));
    EXPECT_EQ(SaveData::Instance().m_EnmeyHp, 1);
    EXPECT_TRUE(board.map().enemyGuarded());
    // Both tips are checked in each case, so a boss that also raised Satan's tip, or the reverse,
    // would fail.
    for (int tip : {16, 25}) EXPECT_EQ(board.map().TipRaised(static_cast<size_t>(tip)), tip == c.tip) << tip;
  }
}

TEST_F(TouchTest, ATenEraseOpensItsTipAndLeavesTheBoardToFall) {
  BoardHarness board(3, 2);
  SaveData::Instance().m_EnmeyHp = 1000;
  // 4 + 6 = 10 empties both cells, the tapped one too. The damage is E(10) = 30, which an enemy of
  // 1000 survives.
  board.Set("R4 R6 B1 / G1 B1 G2");
  ASSERT_TRUE(board.map().Touch(0, 0));
  EXPECT_EQ(board.Picture(), ". . B1 / G1 B1 G2");
  EXPECT_EQ(board.map().enemyDamage(), 30);
  EXPECT_TRUE(board.map().TipRaised(4));
}

TEST_F(TouchTest, OnlyACompletedMoveIsCounted) {
  BoardHarness board(3, 2);
  MapMgr& map = board.map();
  SaveData& save = SaveData::Instance();
  save.m_EnmeyHp = 1000;
  board.Set("R3 R3 B1 / G1 B2 G2");
  // A new board ignores presses until it is opened. Without this call the two zero counts below
  // would pass for the wrong reason.
  map.OpenBoard();

  map.OnPointerDownDelegateBlock(1, 1, {});
  map.OnPointerUpDelegateBlock(1, 1);
  map.OnPointerClickDelegateBlock(1, 1);  // a single panel
  map.UpdateTouch();
  EXPECT_EQ(save.m_ClickTotalCount, 0);

  map.OnPointerDownDelegateBlock(0, 0, {});
  // Leaving the panel spends the press, so the click that follows has nothing to complete.
  map.OnPointerExitDelegateBlock(0, 0);  // slid off before letting go
  map.OnPointerClickDelegateBlock(0, 0);
  map.UpdateTouch();
  EXPECT_EQ(save.m_ClickTotalCount, 0);
  EXPECT_EQ(board.Picture(), "R3 R3 B1 / G1 B2 G2");

  map.OnPointerDownDelegateBlock(0, 0, {});
  map.OnPointerUpDelegateBlock(0, 0);
  map.OnPointerClickDelegateBlock(0, 0);
  map.UpdateTouch();
  // 3 + 3 = 6 lands in the tapped cell and the other cell empties.
  EXPECT_EQ(board.Picture(), "R6 . B1 / G1 B2 G2");
  for (int32_t count : {save.m_ClickTotalCount, save.m_ClickEnemyCount, save.m_TreasureBoxClickCount,
                        save.m_EnmeyStepCount, save.m_AdsClickCount})
    EXPECT_EQ(count, 1);
  EXPECT_TRUE(map.MoveUnderWay());
  EXPECT_FALSE(map.LastMoveWasTen());
}

TEST_F(TouchTest, TapsAreIgnoredWhileTouchIsInactive) {
  BoardHarness board(3, 2);
  MapMgr& map = board.map();
  board.Set("R3 R3 B1 / G1 R1 G2");
  ASSERT_FALSE(map.pointer().IsOpen()) << "a fresh board waits for the wait for a touch to open it";
  map.OnPointerDownDelegateBlock(0, 0, {});
  map.OnPointerClickDelegateBlock(0, 0);
  EXPECT_FALSE(map.pointer().PendingTap());
  // Not even the press may be recorded.
  EXPECT_FALSE(map.pointer().press().down);
}

}  // namespace
}  // namespace boardtest
