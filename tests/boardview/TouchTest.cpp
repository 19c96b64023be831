// What a tap does: summing moves, ten-erases, damage, gauges, combo, records and
// the rule that a boss falls only to a ten-erase.

#include <gtest/gtest.h>

#include "BoardHarness.h"
#include "save/SaveData.h"

namespace boardtest {
namespace {

class TouchTest : public ::testing::Test {
 protected:
  testsupport::FreshGame m_Fresh;
};

struct MoveCase {
  const char* name;
  const char* before;
  int32_t tapX, tapY;
  int32_t combo, boost;  // C and B before the tap
  bool move;
  const char* after;
  int32_t damage;
  int32_t comboAfter, boostAfter;
  int32_t redGauge;
};

class MoveTest : public TouchTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(MoveTest, ATapResolvesIntoTheRightMove) {
  const MoveCase& c = GetParam();
  BoardHarness board(3, 2);
  SaveData& save = SaveData::Instance();
  save.m_EnmeyHp = 1000;
  save.m_BlockTenComboCnt = c.combo;
  save.m_BlockComboBoostCnt = c.boost;
  board.Set(c.before);
  EXPECT_EQ(board.map().Touch(c.tapX, c.tapY), c.move);
  EXPECT_EQ(board.Picture(), c.after);
  EXPECT_EQ(board.map().m_EnemyDamageVal, c.damage);
  EXPECT_EQ(save.m_EnmeyHp, 1000 - c.damage);
  EXPECT_EQ(save.m_BlockTenComboCnt, c.comboAfter);
  EXPECT_EQ(save.m_BlockComboBoostCnt, c.boostAfter);
  EXPECT_EQ(save.m_BlockRed, c.redGauge);
  EXPECT_EQ(save.m_ClickIsTen, c.move && c.comboAfter > c.combo);
}

INSTANTIATE_TEST_SUITE_P(
    Taps, MoveTest,
    ::testing::Values(
        MoveCase{"SinglePanel", "R7 B1 G1 / G1 R1 B1", 0, 0, 2, 1, false, "R7 B1 G1 / G1 R1 B1", 0, 2, 1, 0},
        MoveCase{"BlankPanel", "_ B1 G1 / G1 R1 B1", 0, 0, 0, 0, false, "_ B1 G1 / G1 R1 B1", 0, 0, 0, 0},
        // The group merges into the tapped panel; the damage counts the panels.
        MoveCase{"Sum", "R3 R3 R5 / G1 B1 G2", 0, 0, 0, 0, true, "R11 . . / G1 B1 G2", 3, 0, 0, 3},
        // M = C + B + 1 = 4 multiplies the scaled group size, then both reset.
        MoveCase{"SumWithCombo", "R1 R1 R1 / R1 R1 B1", 0, 0, 2, 1, true, "R5 . . / . . B1", 20, 0, 0, 5},
        // The blank beside the erased group goes with it; E(10) = 30.
        MoveCase{"TenErase", "R4 R6 _ / G1 B1 G2", 0, 0, 0, 0, true, ". . . / G1 B1 G2", 30, 1, 0, 10},
        MoveCase{"TenEraseWithCombo", "R4 R6 B1 / G1 B1 G2", 1, 0, 1, 0, true, ". . B1 / G1 B1 G2", 60, 2, 0, 10},
        // The boost multiplies a ten-erase and outlives it.
        MoveCase{"TenEraseWithBoost", "R10 R10 B1 / G1 B1 G2", 0, 0, 0, 2, true, ". . B1 / G1 B1 G2", 210, 1, 2, 20},
        // The excess over the panel maximum is lost.
        MoveCase{"SumAtTheMaximum", "R60 R45 B1 / G1 B1 G2", 1, 0, 0, 0, true, ". R99 B1 / G1 B1 G2", 2, 0, 0, 2},
        // Gold chests deal no damage: erased they raise the combo and open a
        // treasure, merged they reset it.
        MoveCase{"GoldChestTen", "X5 X5 B1 / G1 B1 G2", 0, 0, 0, 0, true, ". . B1 / G1 B1 G2", 0, 1, 0, 0},
        MoveCase{"GoldChestSum", "X1 X1 B1 / G1 B1 G2", 0, 0, 3, 2, true, "X2 . B1 / G1 B1 G2", 0, 0, 0, 0}),
    [](const auto& a_info) { return std::string(a_info.param.name); });

TEST_F(TouchTest, ASumScalesTheSizeBeforeTheMultiplierAndATenAfter) {
  BoardHarness board(3, 2);
  SaveData& save = SaveData::Instance();
  save.m_Upgrade[0] = 1;  // red at 110 %
  save.m_EnmeyHp = 1000;
  save.m_BlockTenComboCnt = 1;  // M = 2
  board.Set("R1 R1 R1 / G1 B1 G2");
  ASSERT_TRUE(board.map().Touch(0, 0));
  // 2 x round(3 x 1.1) = 6, where round(6 x 1.1) would have been 7.
  EXPECT_EQ(board.map().m_EnemyDamageVal, 6);

  save.m_BlockTenComboCnt = 2;  // M = 3
  board.Set("B1 R5 R5 / G1 B1 G2");
  ASSERT_TRUE(board.map().Touch(1, 0));
  // round(3 x E(10) x 1.1) = 99.
  EXPECT_EQ(board.map().m_EnemyDamageVal, 99);
}

struct FinishCase {
  const char* name;
  int32_t stage, enemy;
  bool satan;
  const char* before;
  int32_t hp;
  int32_t hpAfter;
  bool guarded;
  int tip;  // the tip the guarded blow opens, -1 for none
};

class FinishTest : public TouchTest, public ::testing::WithParamInterface<FinishCase> {};

TEST_P(FinishTest, BossesAndSatanFallOnlyToATenErase) {
  const FinishCase& c = GetParam();
  BoardHarness board(4, 2);
  board.Fight(c.stage, c.enemy, c.satan);
  SaveData::Instance().m_EnmeyHp = c.hp;
  board.Set(c.before);
  ASSERT_TRUE(board.map().Touch(0, 0));
  EXPECT_EQ(SaveData::Instance().m_EnmeyHp, c.hpAfter);
  EXPECT_EQ(board.map().m_EnemyAttackGuard, c.guarded);
  for (int tip : {16, 25}) EXPECT_EQ(board.map().m_TipsOpenCheck[static_cast<size_t>(tip)], tip == c.tip) << tip;
}

INSTANTIATE_TEST_SUITE_P(
    Enemies, FinishTest,
    ::testing::Values(
        // Eight panels of 1: a sum of 8 and 8 damage.
        FinishCase{"BossSum", 1, 5, false, "R1 R1 R1 R1 / R1 R1 R1 R1", 5, 1, true, 16},
        FinishCase{"SatanSum", 4, 1, true, "R1 R1 R1 R1 / R1 R1 R1 R1", 5, 1, true, 25},
        FinishCase{"BossTen", 1, 5, false, "R4 R6 B1 G1 / G1 B1 G1 B1", 5, -25, false, -1},
        FinishCase{"OrdinaryEnemySum", 1, 1, false, "R1 R1 R1 R1 / R1 R1 R1 R1", 5, -3, false, -1}),
    [](const auto& a_info) { return std::string(a_info.param.name); });

TEST_F(TouchTest, ATenEraseKeepsTheRecordsAndChargesTheGaugePastItsCost) {
  BoardHarness board(3, 2);
  SaveData& save = SaveData::Instance();
  save.m_EnmeyHp = 1000;
  save.m_BlockRed = 195;  // the eraser costs 200
  save.m_BlockTenComboCnt = 4;
  board.Set("R4 R6 B1 / G1 B1 G2");
  ASSERT_TRUE(board.map().Touch(0, 0));
  EXPECT_EQ(save.m_BlockRed, 205);
  EXPECT_EQ(save.m_RecodeTenEraseTotal, 1);
  EXPECT_EQ(save.m_RecodeTenDamageTotal, 10);
  EXPECT_EQ(save.m_RecodeTenComboMax, 5);
  // The erased tapped panel takes every erased number, its own twice over: 4 + 4 + 6.
  EXPECT_EQ(save.m_RecodePaneNumMax, 14);
  EXPECT_TRUE(board.map().m_TipsOpenCheck[4]);
}

TEST_F(TouchTest, ASumFillsTheGaugeOnlyUpToItsCost) {
  BoardHarness board(3, 2);
  SaveData& save = SaveData::Instance();
  save.m_EnmeyHp = 1000;
  save.m_BlockRed = 199;
  board.Set("R1 R1 R1 / G1 B1 G2");
  ASSERT_TRUE(board.map().Touch(0, 0));
  EXPECT_EQ(save.m_BlockRed, 200);
}

TEST_F(TouchTest, OnlyACompletedMoveIsCounted) {
  BoardHarness board(3, 2);
  MapMgr& map = board.map();
  SaveData& save = SaveData::Instance();
  save.m_EnmeyHp = 1000;
  board.Set("R3 R3 B1 / G1 B2 G2");
  map.m_TouchActive = true;

  map.OnPointerDownDelegateBlock(1, 1, {});
  map.OnPointerUpDelegateBlock(1, 1);
  map.OnPointerClickDelegateBlock(1, 1);  // a single panel
  map.UpdateTouch();
  EXPECT_EQ(save.m_ClickTotalCount, 0);

  map.OnPointerDownDelegateBlock(0, 0, {});
  map.OnPointerExitDelegateBlock(0, 0);  // slid off before letting go
  map.OnPointerClickDelegateBlock(0, 0);
  map.UpdateTouch();
  EXPECT_EQ(save.m_ClickTotalCount, 0);
  EXPECT_EQ(board.Picture(), "R3 R3 B1 / G1 B2 G2");

  map.OnPointerDownDelegateBlock(0, 0, {});
  map.OnPointerUpDelegateBlock(0, 0);
  map.OnPointerClickDelegateBlock(0, 0);
  map.UpdateTouch();
  EXPECT_EQ(board.Picture(), "R6 . B1 / G1 B2 G2");
  for (int32_t count : {save.m_ClickTotalCount, save.m_ClickEnemyCount, save.m_TreasureBoxClickCount,
                        save.m_EnmeyStepCount, save.m_AdsClickCount})
    EXPECT_EQ(count, 1);
  EXPECT_TRUE(map.m_MoveExec);
  EXPECT_FALSE(map.m_StateTenErase);
}

TEST_F(TouchTest, TapsAreIgnoredWhileTouchIsInactive) {
  BoardHarness board(3, 2);
  MapMgr& map = board.map();
  board.Set("R3 R3 B1 / G1 R1 G2");
  map.m_TouchActive = false;
  map.OnPointerDownDelegateBlock(0, 0, {});
  map.OnPointerClickDelegateBlock(0, 0);
  EXPECT_FALSE(map.m_TouchFlag);
  EXPECT_FALSE(map.m_ClickStart);
}

}  // namespace
}  // namespace boardtest
