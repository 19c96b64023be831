// What a move does to the fight: a board from a picture, a few fields of the
// record, a tap, and the strike that comes out: damage, combo, gauges, the
// guard of bosses and Satan, treasure, counters and records.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "BoardPicture.h"
#include "FightFixture.h"
#include "board/Move.h"
#include "fight/Strike.h"
#include "save/ParamCalc.h"

namespace {

using fighttest::FightTest;

// The game's random stream stands in as a list that always draws its lowest.
int32_t Lowest(int32_t a_min, int32_t) {
  return a_min;
}

struct Tapped {
  std::string after;  // the board after the move, before anything falls
  std::optional<fight::Strike> strike;
};

// A tap on a_cell of a_picture (the eraser's with a_eraser) against a_enemy.
Tapped TapOn(const char* a_picture, board::Cell a_cell, const ParamEnemy* a_enemy = nullptr,
             bool a_eraser = false) {
  const board::Board before = boardtest::BoardOf(a_picture);
  const int32_t numMax = ParamCalc::GetRebornVal(RebornType::PaneCount);
  const std::optional<board::Move> move =
      a_eraser ? std::optional<board::Move>(board::EraseOne(before, a_cell, numMax))
               : board::Tap(before, a_cell, numMax);
  if (!move) return {boardtest::Draw(before), std::nullopt};
  Tapped tapped;
  tapped.strike = fight::StrikeWith(SaveData::Instance(), *move, a_eraser, a_enemy, Lowest);
  tapped.after = boardtest::Draw(board::AfterMove(before, *move), move->emptied);
  return tapped;
}

struct MoveCase {
  const char* name;
  const char* before;
  int32_t combo, boost;  // C and B before the tap
  bool move;
  const char* after;
  int32_t damage;
  int32_t comboAfter, boostAfter;
  int32_t redGauge;
};

class MoveTest : public FightTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(MoveTest, ATapOnTheTopLeftPanelStrikesAsTheMoveGoes) {
  const MoveCase& c = GetParam();
  Save().m_EnmeyHp = 1000;
  Save().m_BlockTenComboCnt = c.combo;
  Save().m_BlockComboBoostCnt = c.boost;
  const Tapped tapped = TapOn(c.before, {0, 0});
  ASSERT_EQ(tapped.strike.has_value(), c.move);
  EXPECT_EQ(tapped.after, c.after);
  if (tapped.strike) {
    EXPECT_EQ(tapped.strike->damage, c.damage);
    EXPECT_EQ(tapped.strike->multiplier, c.combo + c.boost + 1);
    EXPECT_EQ(tapped.strike->comboShown, tapped.strike->ten);
    if (tapped.strike->comboShown) {
      EXPECT_EQ(tapped.strike->combo, c.comboAfter);
    }
    EXPECT_FALSE(tapped.strike->guarded);
  }
  EXPECT_EQ(Save().m_EnmeyHp, 1000 - c.damage);
  EXPECT_EQ(Save().m_BlockTenComboCnt, c.comboAfter);
  EXPECT_EQ(Save().m_BlockComboBoostCnt, c.boostAfter);
  EXPECT_EQ(Save().m_BlockRed, c.redGauge);
  EXPECT_EQ(Save().m_ClickIsTen, c.move && c.comboAfter > c.combo);
  for (int32_t count :
       {Save().m_ClickTotalCount, Save().m_ClickEnemyCount, Save().m_TreasureBoxClickCount,
        Save().m_EnmeyStepCount, Save().m_AdsClickCount})
    EXPECT_EQ(count, c.move ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Taps, MoveTest,
    ::testing::Values(
        MoveCase{"SinglePanel", "R7 B1 G1 / G1 R1 B1", 2, 1, false, "R7 B1 G1 / G1 R1 B1", 0, 2, 1,
                 0},
        MoveCase{"BlankPanel", "_ B1 G1 / G1 R1 B1", 0, 0, false, "_ B1 G1 / G1 R1 B1", 0, 0, 0, 0},
        // The group merges into the tapped panel; the damage counts the panels.
        MoveCase{"Sum", "R3 R3 R5 / G1 B1 G2", 0, 0, true, "R11 . . / G1 B1 G2", 3, 0, 0, 3},
        // M = C + B + 1 = 4 multiplies the scaled group size, then both reset.
        MoveCase{"SumWithCombo", "R1 R1 R1 / R1 R1 B1", 2, 1, true, "R5 . . / . . B1", 20, 0, 0, 5},
        // The blank beside the erased group goes with it; E(10) = 30.
        MoveCase{"TenErase", "R4 R6 _ / G1 B1 G2", 0, 0, true, ". . . / G1 B1 G2", 30, 1, 0, 10},
        MoveCase{"TenEraseWithCombo", "R4 R6 B1 / G1 B1 G2", 1, 0, true, ". . B1 / G1 B1 G2", 60, 2,
                 0, 10},
        // The boost multiplies a ten-erase and outlives it.
        MoveCase{"TenEraseWithBoost", "R10 R10 B1 / G1 B1 G2", 0, 2, true, ". . B1 / G1 B1 G2", 210,
                 1, 2, 20},
        // The excess over the panel maximum is lost.
        MoveCase{"SumAtTheMaximum", "R60 R45 B1 / G1 B1 G2", 0, 0, true, "R99 . B1 / G1 B1 G2", 2,
                 0, 0, 2},
        // Gold chests deal no damage: erased they raise the combo and open a
        // treasure, merged they reset it.
        MoveCase{"GoldChestTen", "X5 X5 B1 / G1 B1 G2", 0, 0, true, ". . B1 / G1 B1 G2", 0, 1, 0,
                 0},
        MoveCase{"GoldChestSum", "X1 X1 B1 / G1 B1 G2", 3, 2, true, "X2 . B1 / G1 B1 G2", 0, 0, 0,
                 0}),
    [](const auto& a_info) { return std::string(a_info.param.name); });

TEST_F(FightTest, ASumScalesTheSizeBeforeTheMultiplierAndATenAfter) {
  Save().m_Upgrade[0] = 1;  // red at 110 %
  Save().m_EnmeyHp = 1000;
  Save().m_BlockTenComboCnt = 1;  // M = 2
  // 2 x round(3 x 1.1) = 6, where round(6 x 1.1) would have been 7.
  EXPECT_EQ(TapOn("R1 R1 R1 / G1 B1 G2", {0, 0}).strike->damage, 6);
  Save().m_BlockTenComboCnt = 2;  // M = 3
  // round(3 x E(10) x 1.1) = 99.
  EXPECT_EQ(TapOn("B1 R5 R5 / G1 B1 G2", {1, 0}).strike->damage, 99);
}

struct FinishCase {
  const char* name;
  int32_t stage, enemy;
  bool satan;
  const char* before;
  int32_t hp;
  int32_t hpAfter;
  bool guarded;
};

class FinishTest : public FightTest, public ::testing::WithParamInterface<FinishCase> {};

TEST_P(FinishTest, BossesAndSatanFallOnlyToATenErase) {
  const FinishCase& c = GetParam();
  const ParamEnemy& enemy =
      (c.satan ? ParamStage::GetSatan(c.stage, c.enemy) : ParamStage::Get(c.stage, c.enemy))
          .GetMonster();
  Save().m_EnmeyHp = c.hp;
  const Tapped tapped = TapOn(c.before, {0, 0}, &enemy);
  ASSERT_TRUE(tapped.strike);
  EXPECT_EQ(Save().m_EnmeyHp, c.hpAfter);
  EXPECT_EQ(tapped.strike->guarded, c.guarded);
}

INSTANTIATE_TEST_SUITE_P(
    Enemies, FinishTest,
    ::testing::Values(
        // Eight panels of 1: a sum of 8 and 8 damage.
        FinishCase{"BossSum", 1, 5, false, "R1 R1 R1 R1 / R1 R1 R1 R1", 5, 1, true},
        FinishCase{"SatanSum", 4, 1, true, "R1 R1 R1 R1 / R1 R1 R1 R1", 5, 1, true},
        FinishCase{"BossTen", 1, 5, false, "R4 R6 B1 G1 / G1 B1 G1 B1", 5, -25, false},
        FinishCase{"OrdinaryEnemySum", 1, 1, false, "R1 R1 R1 R1 / R1 R1 R1 R1", 5, -3, false}),
    [](const auto& a_info) { return std::string(a_info.param.name); });

TEST_F(FightTest, ATenEraseKeepsTheRecordsAndChargesTheGaugePastItsCost) {
  Save().m_EnmeyHp = 1000;
  Save().m_BlockRed = 195;  // the eraser costs 200
  Save().m_BlockTenComboCnt = 4;
  ASSERT_TRUE(TapOn("R4 R6 B1 / G1 B1 G2", {0, 0}).strike);
  EXPECT_EQ(Save().m_BlockRed, 205);
  EXPECT_EQ(Save().m_RecodeTenEraseTotal, 1);
  EXPECT_EQ(Save().m_RecodeTenDamageTotal, 10);
  EXPECT_EQ(Save().m_RecodeTenComboMax, 5);
  // The erased tapped panel takes every erased number, its own twice over: 4 + 4 + 6.
  EXPECT_EQ(Save().m_RecodePaneNumMax, 14);
}

TEST_F(FightTest, ASumFillsTheGaugeOnlyUpToItsCost) {
  Save().m_EnmeyHp = 1000;
  Save().m_BlockRed = 199;
  ASSERT_TRUE(TapOn("R1 R1 R1 / G1 B1 G2", {0, 0}).strike);
  EXPECT_EQ(Save().m_BlockRed, 200);
}

TEST_F(FightTest, AGoldChestTenErasePaysItsTreasureWithTheCombo) {
  Save().m_NowStageLevel = 1;
  Save().m_BlockTenComboCnt = 1;  // M = 2
  const Tapped tapped = TapOn("X10 X10 B1 / G1 B1 G2", {0, 0});
  ASSERT_TRUE(tapped.strike && tapped.strike->treasure);
  EXPECT_EQ(tapped.strike->treasure->kind, fight::TreasureKind::Coin);
  EXPECT_EQ(tapped.strike->treasure->amount, 24000) << "2 x (20 x 600)";
  EXPECT_EQ(Save().m_CoinNum, 24000);
  EXPECT_EQ(tapped.strike->damage, 0);
}

TEST_F(FightTest, TheEraserIsNoMoveItTakesItsPanelAndNothingElseChanges) {
  Save().m_EnmeyHp = 1000;
  Save().m_BlockTenComboCnt = 2;
  Save().m_BlockComboBoostCnt = 1;
  for (const char* picture : {"R7 B1 G1 / G1 R1 B1", "R10 B1 G1 / G1 R1 B1"}) {
    SCOPED_TRACE(picture);
    const Tapped tapped = TapOn(picture, {0, 0}, nullptr, true);
    ASSERT_TRUE(tapped.strike);
    EXPECT_EQ(tapped.after, ". B1 G1 / G1 R1 B1");
    EXPECT_EQ(tapped.strike->damage, 0);
    EXPECT_FALSE(tapped.strike->comboShown);
    EXPECT_FALSE(tapped.strike->treasure);
    EXPECT_EQ(Save().m_EnmeyHp, 1000);
    EXPECT_EQ(Save().m_BlockTenComboCnt, 2);
    EXPECT_EQ(Save().m_BlockComboBoostCnt, 1);
    EXPECT_EQ(Save().m_ClickTotalCount, 0);
    EXPECT_EQ(Save().m_RecodeTenEraseTotal, 0);
  }
  EXPECT_TRUE(TapOn("R10 B1 G1 / G1 R1 B1", {0, 0}, nullptr, true).strike->ten)
      << "a ten all the same";
}

}  // namespace

namespace {

// The finishing look is judged by the blow the ten-erase would strike: the
// same as the strike's own while no combo boost is banked, less once one is.
TEST_F(FightTest, ThePreviewOfATenEraseIsItsStrikeWithoutTheBoost) {
  for (const int32_t combo : {0, 3}) {
    SCOPED_TRACE(combo);
    Save().m_BlockTenComboCnt = combo;
    Save().m_BlockComboBoostCnt = 0;
    const int32_t preview = fight::PredictTenDamage(Save(), 0, 10);
    EXPECT_GT(preview, 0);
    EXPECT_EQ(TapOn("R4 R6 B1", {0, 0}).strike->damage, preview);

    Save().m_BlockTenComboCnt = combo;
    Save().m_BlockComboBoostCnt = 2;
    EXPECT_EQ(fight::PredictTenDamage(Save(), 0, 10), preview) << "the boost is left out";
    EXPECT_GT(TapOn("R4 R6 B1", {0, 0}).strike->damage, preview);
  }
}

}  // namespace
