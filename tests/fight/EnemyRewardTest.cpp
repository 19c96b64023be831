#include <gtest/gtest.h>

#include <climits>

#include "FightFixture.h"
#include "fight/EnemyReward.h"
#include "save/ParamCalc.h"

namespace {

using EnemyRewardTest = fighttest::FightTest;

struct Parts {
  int32_t m_Enemy = 0;
  int32_t m_Overkill = 0;
  int32_t m_NoDamage = 0;
  int32_t m_Speed = 0;
  int32_t m_Total = 0;
};

Parts Reward(const ParamEnemy& a_enemy) {
  Parts parts;
  parts.m_Total =
      EnemyReward::GetEnemyDeadCoinInfo(a_enemy, SaveData::Instance(), parts.m_Enemy,
                                        parts.m_Overkill, parts.m_NoDamage, parts.m_Speed);
  EXPECT_EQ(EnemyReward::GetEnemyDeadCoin(a_enemy, SaveData::Instance()), parts.m_Total);
  return parts;
}

// A red summing move of four panels, then a red ten-erase of sum 10, against the
// Slime of stage level 1, the moves resolved as the board does.
TEST_F(EnemyRewardTest, SlimeOfTheFirstStage) {
  const ParamEnemy& slime = ParamStage::Get(1, 1).GetMonster();
  Save().SetEnemyHp(slime.GetHp());
  ASSERT_EQ(Save().GetEnemyHp(), 20);

  EXPECT_FALSE(Save().EnemyAttack(1 * Save().GetAttack(0, 4)));
  Save().m_ClickIsTen = false;
  Save().PaneTouchSuccess(false);
  EXPECT_EQ(Save().GetEnemyHp(), 16);

  EXPECT_TRUE(Save().EnemyAttack(Save().GetAttack(0, ParamCalc::EraseCalcScore(10, 0, 1))));
  Save().m_ClickIsTen = true;
  Save().PaneTouchSuccess(true);
  EXPECT_EQ(Save().GetEnemyHp(), -14);

  const Parts parts = Reward(slime);
  EXPECT_EQ(parts.m_Enemy, 700);
  EXPECT_EQ(parts.m_Overkill, 150);  // trunc(sqrt(14)) x 1 x 50
  EXPECT_EQ(parts.m_NoDamage, 500);
  EXPECT_EQ(parts.m_Speed, 4500);  // (11 - 2) x 1 x 500
  EXPECT_EQ(parts.m_Total, 5850);
}

struct Fight {
  int32_t m_Level;
  int32_t m_Hp;  // after the finishing blow
  bool m_Ten;
  int32_t m_Blows;  // the enemy struck the player this often
  int32_t m_Steps;
  Parts m_Parts;
};

class FightRewardTest : public EnemyRewardTest, public ::testing::WithParamInterface<Fight> {};

TEST_P(FightRewardTest, PartsOfAnOrdinaryVictory) {
  const Fight& row = GetParam();
  Save().m_NowStageLevel = row.m_Level;
  Save().m_EnmeyHp = row.m_Hp;
  Save().m_ClickIsTen = row.m_Ten;
  Save().m_EnemyAttakCount = row.m_Blows;
  Save().m_EnmeyStepCount = row.m_Steps;
  const Parts parts = Reward(ParamStage::Get(row.m_Level, 1).GetMonster());
  EXPECT_EQ(parts.m_Enemy, row.m_Parts.m_Enemy);
  EXPECT_EQ(parts.m_Overkill, row.m_Parts.m_Overkill);
  EXPECT_EQ(parts.m_NoDamage, row.m_Parts.m_NoDamage);
  EXPECT_EQ(parts.m_Speed, row.m_Parts.m_Speed);
  EXPECT_EQ(parts.m_Total, row.m_Parts.m_Total);
}

INSTANTIATE_TEST_SUITE_P(Table, FightRewardTest,
                         ::testing::Values(
                             // Exactly 0 hit points after a ten-erase: no overkill.
                             Fight{1, 0, true, 0, 2, {700, 0, 500, 4500, 5700}},
                             // Overkill counts only for a finishing ten-erase.
                             Fight{1, -14, false, 0, 2, {700, 0, 500, 4500, 5700}},
                             // Still standing (an escape): nothing, though the enemy part is shown.
                             Fight{1, 3, true, 0, 2, {700, 0, 0, 0, 0}},
                             // Struck back, and slow (the Lizardman of level 2).
                             Fight{2, -100, true, 1, 11, {3100, 1000, 0, 0, 4100}},
                             Fight{2, -1, true, 3, 40, {3100, 100, 0, 0, 3200}},
                             // One move: ten spared moves (the Cerberus of level 3).
                             Fight{3, -9, true, 0, 1, {5700, 450, 1500, 15000, 22650}}));

TEST_F(EnemyRewardTest, FirstSatanAtTheFirstAttempt) {
  Save().m_NowStageLevel = 5;
  Save().m_EnemySatan = true;
  Save().m_EnmeyHp = -400;
  Save().m_ClickIsTen = true;
  Save().m_EnmeyStepCount = 3;
  Save().m_EnemyAttakCount = 2;
  const ParamEnemy& satan = ParamStage::GetSatan(5, 1).GetMonster();
  const Parts parts = Reward(satan);
  EXPECT_EQ(parts.m_Enemy, 500000);
  EXPECT_EQ(parts.m_Overkill, 5000);  // 20 x 5 x 50
  EXPECT_EQ(parts.m_NoDamage, 50000);
  EXPECT_EQ(parts.m_Speed, 0);
  EXPECT_EQ(parts.m_Total, 555000);
}

TEST_F(EnemyRewardTest, SatanAfterAnEscapeLosesTheOneTimeBonus) {
  Save().m_NowStageLevel = 9;
  Save().m_EnemySatan = true;
  Save().m_EnemySatanDeadCnt = 1;
  Save().m_EnmeyHp = 0;
  Save().m_ClickIsTen = true;
  const ParamEnemy& satan = ParamStage::GetSatan(9, 2).GetMonster();
  EXPECT_EQ(Reward(satan).m_NoDamage, 100000);  // the second Satan pays double
  Save().m_EnemySatanEscapeCnt = 1;
  const Parts parts = Reward(satan);
  EXPECT_EQ(parts.m_NoDamage, 0);
  EXPECT_EQ(parts.m_Total, 1000000);
}

TEST_F(EnemyRewardTest, RewardsOfExtremeRecordsSaturate) {
  Save().m_NowStageLevel = INT32_MAX;
  Save().m_EnmeyHp = INT32_MIN;
  Save().m_ClickIsTen = true;
  Save().m_EnmeyStepCount = INT32_MIN;
  const Parts parts = Reward(ParamStage::Get(INT32_MAX, 1).GetMonster());
  EXPECT_EQ(parts.m_Enemy, INT32_MAX);
  EXPECT_EQ(parts.m_Overkill, INT32_MAX);
  EXPECT_EQ(parts.m_NoDamage, INT32_MAX);
  EXPECT_EQ(parts.m_Speed, INT32_MAX);
  EXPECT_EQ(parts.m_Total, INT32_MAX);

  Save().m_EnemySatan = true;
  Save().m_EnemySatanDeadCnt = INT32_MAX;
  EXPECT_EQ(Reward(ParamStage::GetSatan(1, INT32_MAX).GetMonster()).m_NoDamage, INT32_MAX);
}

}  // namespace
