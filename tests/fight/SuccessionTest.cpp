// The succession of fights on the record: enemies one to five, the boss, the
// next stage, Satan every fourth stage from stage 5 on, a boss's escape and
// its "try again", and the steps a boss gives.

#include <gtest/gtest.h>

#include "FightFixture.h"
#include "fight/Succession.h"

namespace {

using SuccessionTest = fighttest::FightTest;

// The record holds enemy a_enemy of stage a_level, just beaten (0 hit points).
const ParamEnemy* Beaten(SaveData& a_save, int32_t a_level, int32_t a_enemy) {
  // Stage and enemy go into the record by hand first, so a test can start from any place in the
  // succession without playing up to it.
  a_save.m_NowStageLevel = a_level;
  a_save.m_NowStageEnemy = a_enemy;
  const fight::Foe foe = fight::FightStageEnemy(a_save, a_level, a_enemy);
  // These two lines come after FightStageEnemy, so that nothing it sets up for a new fight can
  // replace the state of a finished one. The 7 is just a count other than 0: a test can then tell
  // a step count that was reset from one that was never touched.
  a_save.m_EnmeyHp = 0;
  a_save.m_EnmeyStepCount = 7;
  return foe.enemy;
}

TEST_F(SuccessionTest, AnEnemyLeadsToTheNextOfItsStageAtFullHitPoints) {
  Save().Init();
  const ParamEnemy* beaten = Beaten(Save(), 2, 3);
  // Read before Advance so that the test checks a rise of one, whatever count the record held.
  const int32_t deadBefore = Save().m_EnmeyDeadCnt;
  // The last argument tells Advance how the fight ended: false for a beaten enemy, true for one
  // that fled.
  const fight::Foe next = fight::Advance(Save(), beaten, false);
  EXPECT_EQ(Save().m_NowStageLevel, 2);
  EXPECT_EQ(Save().m_NowStageEnemy, 4);
  EXPECT_EQ(Save().m_EnmeyDeadCnt, deadBefore + 1);
  // Addresses are compared, so the foe has to point at the stage table's own entry; an equal copy
  // would fail.
  EXPECT_EQ(next.enemy, &ParamStage::Get(2, 4).GetMonster());
  EXPECT_EQ(Save().m_EnmeyHp, next.enemy->GetHpMax());
  EXPECT_EQ(Save().m_EnmeyStepCount, 0) << "the new fight counts its steps from 0";
}

TEST_F(SuccessionTest, ABeatenBossOpensTheNextStageAndItsEscapeTheSameStageAgain) {
  Save().Init();
  // The boss stands at position kEnemyNum, the last of its stage. If it were an ordinary enemy
  // there, the checks below would test the wrong branch, so the test stops here.
  ASSERT_TRUE(Beaten(Save(), 2, ParamStage::kEnemyNum)->IsBoss());
  fight::Advance(Save(), Beaten(Save(), 2, ParamStage::kEnemyNum), false);
  EXPECT_EQ(Save().m_NowStageLevel, 3);
  EXPECT_EQ(Save().m_NowStageEnemy, 1);
  // The highest stage on record rises together with the current one, here from stage 2 to 3.
  EXPECT_EQ(Save().m_RecodeStageMax, 3);

  const ParamEnemy* boss = Beaten(Save(), 3, ParamStage::kEnemyNum);
  // Beaten leaves 0 hit points, so some are put back for a boss that is still alive. With true
  // passed to Advance the stage stays at 3 and starts over at enemy 1, where a victory would have
  // opened stage 4.
  Save().m_EnmeyHp = 40;  // it fled
  fight::Advance(Save(), boss, true);
  EXPECT_EQ(Save().m_NowStageLevel, 3);
  EXPECT_EQ(Save().m_NowStageEnemy, 1);
  EXPECT_FALSE(Save().m_EnemySatan);
}

TEST_F(SuccessionTest, SatanWaitsAtEveryFourthStageFromStageFiveOn) {
  Save().Init();
  // Beating the boss of stage 4 leads to stage 5 and that of stage 8 to stage 9, the first two
  // stages in the series 5, 9, 13.
  for (const int32_t level : {4, 8}) {
    SCOPED_TRACE(level);
    fight::Advance(Save(), Beaten(Save(), level, ParamStage::kEnemyNum), false);
    EXPECT_EQ(Save().m_NowStageLevel, level + 1);
    ASSERT_TRUE(Save().m_EnemySatan);
    // The fight starts from Satan's own hit points, a field apart from m_EnmeyHp. It outlasts a
    // single fight, which lets an escaped Satan return with its wounds.
    EXPECT_EQ(Save().m_EnmeyHp, Save().m_EnemySatanHp);
  }
  // Stage 6 has no Satan.
  Save().m_EnemySatan = false;
  // The boss of stage 5 leads to stage 6, which lies between 5 and 9. The loop left the flag up,
  // so it had to be lowered before this check could mean anything.
  fight::Advance(Save(), Beaten(Save(), 5, ParamStage::kEnemyNum), false);
  EXPECT_FALSE(Save().m_EnemySatan);
}

TEST_F(SuccessionTest, SatanBeatenIsCountedEscapedComesBackLaterAndTheStageGoesOnEitherWay) {
  Save().Init();
  fight::Advance(Save(), Beaten(Save(), 4, ParamStage::kEnemyNum), false);
  ASSERT_TRUE(Save().m_EnemySatan);
  // Both Advance calls below pass no enemy and false, so Satan's own hit points decide the
  // outcome: 0 is a defeat and adds one to the count, 900 is an escape and adds nothing.
  Save().m_EnemySatanHp = 0;
  const fight::Foe after = fight::Advance(Save(), nullptr, false);
  EXPECT_EQ(Save().m_EnemySatanDeadCnt, 1);
  EXPECT_FALSE(Save().m_EnemySatan);
  // Satan comes before the stage's first enemy and uses up neither a stage nor a place in it, so
  // stage 5 now begins at enemy 1.
  EXPECT_EQ(Save().m_NowStageLevel, 5);
  EXPECT_EQ(Save().m_NowStageEnemy, 1);
  EXPECT_EQ(after.enemy, &ParamStage::Get(5, 1).GetMonster());

  // An escaped Satan is not counted as beaten; the stage's own enemies follow.
  Save().m_EnemySatan = true;
  Save().m_EnemySatanHp = 900;
  fight::Advance(Save(), nullptr, false);
  EXPECT_EQ(Save().m_EnemySatanDeadCnt, 1);
  EXPECT_FALSE(Save().m_EnemySatan);
  EXPECT_EQ(Save().m_EnemySatanHp, 900) << "kept for its return";
}

TEST_F(SuccessionTest, TryAgainFightsTheStagesBossAfreshAndTheNextStageLevelFollowsTheBoss) {
  Save().Init();
  // The record stands at the second enemy, so RetryBoss has to move it to the boss by itself; only
  // the stage, 6, carries over.
  Beaten(Save(), 6, 2);
  Save().m_BattleTurnCountAdd = 30;
  const fight::Foe boss = fight::RetryBoss(Save());
  EXPECT_TRUE(boss.enemy->IsBoss());
  EXPECT_EQ(Save().m_NowStageEnemy, ParamStage::kEnemyNum);
  EXPECT_EQ(Save().m_EnmeyHp, boss.enemy->GetHpMax());
  EXPECT_EQ(Save().m_BattleTurnCountAdd, 0) << "a video's extra steps are for one fight";
  EXPECT_EQ(fight::BattleTurnCount(Save(), boss.enemy), boss.enemy->GetBattleStep());
  Save().m_BattleTurnCountAdd = 30;
  // The extra steps are added on top of the boss's own number, so the same boss now allows 30
  // more.
  EXPECT_EQ(fight::BattleTurnCount(Save(), boss.enemy), boss.enemy->GetBattleStep() + 30);

  EXPECT_EQ(fight::NextStageLevel(Save()), 7) << "after the boss";
  // NextStageLevel depends on the place within the stage: at the boss it gave 6 + 1 = 7, while at
  // enemy 2 the stage is not finished and the answer stays 6.
  Save().m_NowStageEnemy = 2;
  EXPECT_EQ(fight::NextStageLevel(Save()), 6);
  Save().m_EnemySatan = true;
  EXPECT_EQ(fight::NextStageLevel(Save()), 6) << "Satan keeps the stage";
}

TEST_F(SuccessionTest, ABossOrSatanEscapesOnceItsStepsRunOutAnOrdinaryEnemyNever) {
  Save().Init();
  const fight::Foe boss = fight::FightStageEnemy(Save(), 2, ParamStage::kEnemyNum);
  // The limit is asked for instead of written as a number, so the test holds for whatever step
  // count the table gives this boss.
  const int32_t steps = fight::BattleTurnCount(Save(), boss.enemy);
  Save().m_EnmeyStepCount = steps - 1;
  EXPECT_EQ(fight::StepsLeft(Save(), boss.enemy), 1);
  EXPECT_EQ(fight::EscapeDue(Save(), boss.enemy), fight::Escape::None);
  // The escape falls due at exactly the limit: with steps - 1 taken one is left and the boss
  // stays, with steps taken none is left and it goes.
  Save().m_EnmeyStepCount = steps;
  EXPECT_EQ(fight::StepsLeft(Save(), boss.enemy), 0);
  EXPECT_EQ(fight::EscapeDue(Save(), boss.enemy), fight::Escape::Boss);
  // Thirty more steps from a video put it off.
  Save().m_BattleTurnCountAdd = 30;
  EXPECT_EQ(fight::EscapeDue(Save(), boss.enemy), fight::Escape::None);

  Save().m_BattleTurnCountAdd = 0;
  Save().m_EnemySatan = true;
  const ParamEnemy& satan = ParamStage::GetSatan(5, 1).GetMonster();
  // The same limit case for Satan, whose escape is reported as a kind of its own.
  Save().m_EnmeyStepCount = fight::BattleTurnCount(Save(), &satan);
  EXPECT_EQ(fight::EscapeDue(Save(), &satan), fight::Escape::Satan);

  Save().m_EnemySatan = false;
  const fight::Foe slime = fight::FightStageEnemy(Save(), 1, 1);
  // Far more steps than an ordinary fight takes, and still no escape. The count also stands for
  // the null enemy below, which must be accepted and gives None.
  Save().m_EnmeyStepCount = 10000;
  EXPECT_EQ(fight::EscapeDue(Save(), slime.enemy), fight::Escape::None);
  EXPECT_EQ(fight::EscapeDue(Save(), nullptr), fight::Escape::None);
}

TEST_F(SuccessionTest, AGameResumesTheFightItsRecordHolds) {
  Save().Init();
  // Stage 0 lies below the first stage. Resume lifts it to 1 and, as its second argument says the
  // game is fresh, fills the enemy's hit points.
  Save().m_NowStageLevel = 0;
  Save().m_NowStageEnemy = 1;
  const fight::Foe first = fight::Resume(Save(), true);
  EXPECT_EQ(Save().m_NowStageLevel, 1);
  EXPECT_EQ(first.enemy, &ParamStage::Get(1, 1).GetMonster());
  EXPECT_EQ(Save().m_EnmeyHp, first.enemy->GetHpMax());

  Save().m_NowStageLevel = 3;
  Save().m_NowStageEnemy = 2;
  Save().m_EnmeyHp = 0;
  fight::Resume(Save(), false);
  EXPECT_EQ(Save().m_EnmeyHp, 0) << "a resumed fight keeps its wounds, even at 0";
  const fight::Foe fresh = fight::Resume(Save(), true);
  EXPECT_EQ(Save().m_EnmeyHp, fresh.enemy->GetHpMax()) << "a fresh game does not";

  // The flag alone makes Resume return Satan, whatever enemy the record names. The 77 hit points
  // stay because the game is continued, not fresh.
  Save().m_EnemySatan = true;
  Save().m_EnmeyHp = 77;
  EXPECT_TRUE(fight::Resume(Save(), false).enemy->IsSatan());
  EXPECT_EQ(Save().m_EnmeyHp, 77);
}

TEST_F(SuccessionTest, ABossIsCountedAsMetAndAFallenSatanComesBackWhole) {
  Save().Init();
  const fight::Foe boss = fight::FightStageEnemy(Save(), 2, ParamStage::kEnemyNum);
  EXPECT_EQ(fight::EnemyArrives(Save(), *boss.enemy), fight::Arrival::Boss);
  EXPECT_TRUE(Save().m_EnemyBossEncount);
  const fight::Foe slime = fight::FightStageEnemy(Save(), 1, 1);
  EXPECT_EQ(fight::EnemyArrives(Save(), *slime.enemy), fight::Arrival::Enemy);

  const ParamEnemy& satan = ParamStage::GetSatan(5, 1).GetMonster();
  Save().m_EnemySatan = true;
  // At 0 Satan's hit points are filled to the maximum on arrival, while any left from an earlier
  // meeting, such as the 345 below, are kept.
  Save().m_EnemySatanHp = 0;
  EXPECT_EQ(fight::EnemyArrives(Save(), satan), fight::Arrival::Satan);
  EXPECT_EQ(Save().m_EnemySatanHp, satan.GetHpMax());
  Save().m_EnemySatanHp = 345;  // back after an escape
  fight::EnemyArrives(Save(), satan);
  EXPECT_EQ(Save().m_EnemySatanHp, 345);

  // The flag is still up here, so the fall is Satan's: the answer is true and its 345 hit points
  // drop to 0. With the flag down, the fall of another enemy must leave the stored 50 alone.
  EXPECT_TRUE(fight::EnemyFalls(Save()));
  EXPECT_EQ(Save().m_EnemySatanHp, 0);
  Save().m_EnemySatan = false;
  Save().m_EnemySatanHp = 50;
  EXPECT_FALSE(fight::EnemyFalls(Save()));
  EXPECT_EQ(Save().m_EnemySatanHp, 50);
}

}  // namespace
