// The rules of a reincarnation without its window: when it opens, how many
// levels it gains, what it resets, and when a redo is offered and what it does.

#include <gtest/gtest.h>

#include <vector>

#include "FreshGame.h"
#include "save/ParamCalc.h"
#include "fight/RebornSession.h"
#include "save/SaveData.h"

namespace {

using R = RebornType;

// Every stage level where the gain changes, with the level before it.
struct Gain {
  int32_t m_Stage;
  int32_t m_Levels;
};

class LevelsGainedTest : public ::testing::TestWithParam<Gain> {};

TEST_P(LevelsGainedTest, AtTheEdgesOfTheTable) {
  EXPECT_EQ(ParamCalc::CalcRebornLvUpNum(GetParam().m_Stage), GetParam().m_Levels) << "stage " << GetParam().m_Stage;
}

INSTANTIATE_TEST_SUITE_P(
    Table, LevelsGainedTest,
    ::testing::Values(Gain{0, 1}, Gain{17, 1}, Gain{22, 1}, Gain{23, 2}, Gain{32, 2}, Gain{33, 3}, Gain{39, 3},
                      Gain{40, 4}, Gain{45, 4}, Gain{46, 5}, Gain{51, 5}, Gain{52, 6}, Gain{56, 6}, Gain{57, 7},
                      Gain{60, 7}, Gain{61, 8}, Gain{64, 8}, Gain{65, 9}, Gain{68, 9}, Gain{69, 10}, Gain{72, 10},
                      Gain{73, 11}, Gain{76, 11}, Gain{77, 12}, Gain{79, 12}, Gain{80, 13}, Gain{82, 13},
                      Gain{83, 14}, Gain{85, 14}, Gain{86, 15}, Gain{88, 15}, Gain{89, 16}, Gain{91, 16},
                      Gain{92, 17}, Gain{94, 17}, Gain{95, 18}, Gain{97, 18}, Gain{98, 19}, Gain{99, 19},
                      Gain{100, 20}));

class RebornRulesTest : public ::testing::Test {
 protected:
  SaveData& Save() { return SaveData::Instance(); }
  testsupport::FreshGame m_Game;
};

TEST_F(RebornRulesTest, AStageBeyondTheHundredthGainsAsTheHundredth) {
  Save().m_NowStageLevel = 250;
  // Take caps the stage it stores at 100, and the gain of 20 is the table's value for that stage.
  EXPECT_EQ(RebornSession::Take().m_NowStageLv, 100);
  EXPECT_EQ(RebornSession::Take().m_RebornAddLvUpNum, 20);
}

TEST_F(RebornRulesTest, OpensOnceStageSeventeensSatanIsOver) {
  struct Case {
    int32_t m_Stage;
    bool m_Satan;
    bool m_Open;
  };
  // At stage 17 the answer depends on m_EnemySatan; below it the answer is no, and above it yes
  // even while a Satan is being fought, as the stage 21 row shows.
  for (const Case c : {Case{16, false, false}, Case{17, true, false}, Case{17, false, true}, Case{18, false, true},
                       Case{21, true, true}}) {
    Save().m_NowStageLevel = c.m_Stage;
    Save().m_EnemySatan = c.m_Satan;
    EXPECT_EQ(ParamCalc::IsRebornOpen(), c.m_Open) << "stage " << c.m_Stage << (c.m_Satan ? " against Satan" : "");
  }
}

TEST_F(RebornRulesTest, ABonusNeverPassesItsHighestLevelAndARedoGoesBackToTheOldOne) {
  Save().m_Reborn = {85, 0, 0, 0};
  // 85 + 8 would be 93, so the level is cut to 90. The redo therefore can't subtract the 8 levels
  // again; it is handed the old level, 85, and writes that back.
  Save().Reborn(R::PaneCount, 8);
  EXPECT_EQ(Save().GetRebornCount(R::PaneCount), 90);
  EXPECT_TRUE(Save().RebornRivers(R::PaneCount, 85));
  EXPECT_EQ(Save().GetRebornCount(R::PaneCount), 85);
  // The refusal also leaves the level alone: the 3 passed in must not turn a bonus at 0 into one
  // at 3.
  EXPECT_FALSE(Save().RebornRivers(R::Coin, 3)) << "a bonus still at 0 was never rolled";
  EXPECT_EQ(Save().GetRebornCount(R::Coin), 0);
}

TEST_F(RebornRulesTest, TheResetGivesUpCoinsAndUpgradesAndKeepsBonusesRecordsAndCombos) {
  SaveData& save = Save();
  // The fields start at values other than those expected of a reset, so a field that RebornExec
  // forgot to clear, or cleared by mistake, shows up below.
  save.m_NowStageLevel = 18;
  save.m_NowStageEnemy = 3;
  save.m_CoinNum = 123456;
  save.m_Upgrade = {5, 4, 3, 2, 1, 7, 2};
  // Every unlock starts as false so that the expected row of true values must come from the reset.
  save.m_UpgradeUnlock = {};
  save.m_PlayerLife = 2;
  save.m_BlockRed = 150;
  save.m_BlockBlue = 20;
  save.m_BlockGreen = 300;
  save.m_EnmeyStepCount = 9;
  save.m_BlockTenComboCnt = 4;
  save.m_BlockComboBoostCnt = 2;
  save.m_Reborn = {1, 2, 3, 4};
  save.m_RebornCount = 3;
  save.m_EnemySatanDeadCnt = 4;
  // The record is set below the current stage of 18, so the reset has to raise it before the stage
  // goes back to 1.
  save.m_RecodeStageMax = 12;

  save.RebornExec();

  EXPECT_EQ(save.m_NowStageLevel, 1);
  EXPECT_EQ(save.m_NowStageEnemy, 1);
  EXPECT_EQ(save.m_CoinNum, 0);
  EXPECT_EQ(save.m_Upgrade, (std::array<int32_t, 7>{}));
  EXPECT_EQ(save.m_UpgradeUnlock, (std::array<bool, 7>{true, true, true, true, true, true, true}));
  EXPECT_EQ(save.m_PlayerLife, 5);
  EXPECT_EQ(save.m_BlockRed + save.m_BlockBlue + save.m_BlockGreen, 0);
  EXPECT_EQ(save.m_EnmeyStepCount, 0);
  EXPECT_FALSE(save.m_EnemySatan);
  EXPECT_EQ(save.m_EnmeyHp, 20) << "the Slime of stage 1 at full strength";
  EXPECT_EQ(save.m_RecodeStageMax, 18) << "the stage reached is kept in its record";
  EXPECT_EQ(save.m_BlockTenComboCnt, 4);
  EXPECT_EQ(save.m_BlockComboBoostCnt, 2);
  EXPECT_EQ(save.m_Reborn, (std::array<int32_t, 4>{1, 2, 3, 4}));
  // RebornExec doesn't advance the reincarnation count itself; it leaves the 3 as it was.
  EXPECT_EQ(save.m_RebornCount, 3);
  EXPECT_EQ(save.m_EnemySatanDeadCnt, 4);
}

TEST_F(RebornRulesTest, TheRedoPriceGrowsWithEachReincarnationAndStopsAtItsLimit) {
  // The price is (count + 1) x 1,000,000. A count of 2146 still fits at 2,147,000,000, one more
  // would pass INT32_MAX, and for a count of INT32_MAX even the + 1 overflows an int32_t.
  const std::vector<std::pair<int32_t, int32_t>> kPrices = {
      {0, 1'000'000}, {1, 2'000'000}, {2146, 2'147'000'000}, {2147, INT32_MAX}, {INT32_MAX, INT32_MAX}};
  for (const auto& [count, price] : kPrices) {
    Save().m_RebornCount = count;
    EXPECT_EQ(Save().GetRebornNextCost(), price) << count << " reincarnations before";
  }
}

TEST_F(RebornRulesTest, TheSnapshotListsTheBonusesBelowTheirHighestInTypeOrder) {
  // Types 0 and 2 are at the highest level, 90, so the candidate list leaves them out. The old
  // levels still cover all four, because a bonus type is used as the index into them.
  Save().m_Reborn = {90, 12, 90, 0};
  Save().m_NowStageLevel = 40;
  Save().m_CoinNum = 777;
  Save().m_RebornCount = 1;
  const RebornSession session = RebornSession::Take();
  EXPECT_EQ(session.m_RebornTypeList, (std::vector<R>{R::Coin, R::SkillHealUp}));
  EXPECT_EQ(session.m_RebornOldLv, (std::array<int32_t, 4>{90, 12, 90, 0}));
  EXPECT_EQ(session.m_RebornAddLvUpNum, 4);
  EXPECT_EQ(session.m_CoinNow, 777);
  EXPECT_EQ(session.m_RebornStartCost, 2'000'000);
}

TEST_F(RebornRulesTest, ARedoIsOfferedOnlyWithItsPriceAnotherCandidateAndRoomToRise) {
  struct Case {
    const char* m_What;
    std::array<int32_t, 4> m_Levels;
    int32_t m_Coins;
    bool m_Offered;
  };
  const Case kCases[] = {
      {"coins exactly the price", {0, 0, 0, 0}, 1'000'000, true},
      {"one coin short", {0, 0, 0, 0}, 999'999, false},
      {"one candidate left", {90, 90, 90, 0}, 50'000'000, false},
      {"two candidates", {90, 90, 0, 0}, 1'000'000, true},
  };
  // With m_RebornCount at 0 the price is 1,000,000 in every row. The third row has coins to spare,
  // so only its single candidate can cause the refusal.
  for (const Case& c : kCases) {
    Save().m_Reborn = c.m_Levels;
    Save().m_CoinNum = c.m_Coins;
    Save().m_RebornCount = 0;
    RebornSession session = RebornSession::Take();
    EXPECT_EQ(session.IsRedoOffered(Save()), c.m_Offered) << c.m_What;
  }
  // A window that still lists two bonuses, after the last room to rise is gone.
  RebornSession stale;
  stale.m_RebornTypeList = {R::Coin, R::Damage};
  stale.m_CoinNow = 5;
  stale.m_RebornStartCost = 1;
  Save().m_Reborn = {90, 90, 90, 90};
  EXPECT_FALSE(stale.IsRedoOffered(Save())) << "every bonus at its highest";
}

TEST_F(RebornRulesTest, ARedoWithExactlyItsPriceLeavesNoCoinsAndNoFurtherRedo) {
  Save().m_NowStageLevel = 18;
  Save().m_CoinNum = 1'000'000;
  // The snapshot must be taken before Commit, which empties the record's balance. From then on the
  // session's m_CoinNow is the purse that redos are paid from, so one is still offered with 0
  // coins in the record.
  RebornSession session = RebornSession::Take();
  session.Commit(Save(), R::Damage);
  EXPECT_EQ(Save().m_CoinNum, 0) << "the balance is given up at the first roll";
  EXPECT_EQ(Save().GetRebornCount(R::Damage), 1);
  ASSERT_TRUE(session.IsRedoOffered(Save()));

  // Redo takes 1,000,000 from the session's purse, puts Damage back to its old level 0 and drops
  // it from the candidates, so the next roll can't land on it again.
  ASSERT_TRUE(session.Redo(Save(), R::Damage));
  EXPECT_EQ(session.m_CoinNow, 0);
  EXPECT_EQ(Save().GetRebornCount(R::Damage), 0);
  EXPECT_EQ(session.m_RebornTypeList, (std::vector<R>{R::PaneCount, R::Coin, R::SkillHealUp}));

  session.Commit(Save(), R::Coin);
  EXPECT_FALSE(session.IsRedoOffered(Save()));
  EXPECT_FALSE(session.Redo(Save(), R::Coin));
  EXPECT_EQ(Save().GetRebornCount(R::Coin), 1) << "a refused redo changes nothing";
  EXPECT_EQ(session.m_CoinNow, 0);
}

TEST_F(RebornRulesTest, TheLastRoomToRiseTakenEndsTheRedos) {
  Save().m_Reborn = {90, 90, 89, 89};
  Save().m_NowStageLevel = 30;
  Save().m_CoinNum = 9'000'000;
  RebornSession session = RebornSession::Take();
  // Stage 30 gains 2 levels, but Damage has room for only one and stops at 90.
  session.Commit(Save(), R::Damage);
  EXPECT_TRUE(session.IsRedoOffered(Save())) << "the other candidate still has room";
  // Only the record changes here; the session keeps its coins and both candidates. The refusal
  // that follows shows that IsRedoOffered reads the current levels and not the ones in the
  // snapshot.
  Save().Reborn(R::SkillHealUp, 1);
  EXPECT_TRUE(Save().IsRebornMax());
  EXPECT_FALSE(session.IsRedoOffered(Save()));
}

}  // namespace
