#include <gtest/gtest.h>

#include "FightFixture.h"
#include "fight/Victory.h"
#include "save/ParamCalc.h"

namespace {

using VictoryTest = fighttest::FightTest;

// The Slime of stage level 1 finished by a ten-erase that left it at -14,
// after two moves and no blow of its own: 700 + 150 + 500 + 4500.
void SlimeFinished(SaveData& a_save) {
  a_save.m_NowStageLevel = 1;
  a_save.m_EnmeyHp = -14;
  a_save.m_ClickIsTen = true;
  a_save.m_EnmeyStepCount = 2;
}

TEST_F(VictoryTest, TheWindowShowsThePartsTheBonusAndTheBalanceAndThePaymentAddsWhatItShows) {
  struct Case {
    int32_t coinBonusLevel;
    int32_t balance;
    int32_t earned;
    int32_t balanceAfter;
  };
  for (const Case& row : {Case{0, 100, 5850, 5950},
                          // Two levels of the coin bonus: 120 %.
                          Case{2, 0, 7020, 7020},
                          // The ceiling caps the balance shown and the one paid alike.
                          Case{0, ParamCalc::kCoinMax - 10, 5850, ParamCalc::kCoinMax}}) {
    SCOPED_TRACE(row.coinBonusLevel);
    Save().Init();
    SlimeFinished(Save());
    Save().m_Reborn[static_cast<size_t>(RebornType::Coin)] = row.coinBonusLevel;
    Save().m_CoinNum = row.balance;
    const ParamEnemy& slime = ParamStage::Get(1, 1).GetMonster();

    const fight::VictoryCoins coins = fight::CountVictory(slime, Save());
    EXPECT_EQ(coins.enemy, 700);
    EXPECT_EQ(coins.overkill, 150);
    EXPECT_EQ(coins.noDamage, 500);
    EXPECT_EQ(coins.speed, 4500);
    EXPECT_EQ(coins.earned, row.earned);
    EXPECT_EQ(coins.balanceAfter, row.balanceAfter);
    EXPECT_EQ(Save().m_CoinNum, row.balance) << "counting pays nothing";

    EXPECT_EQ(fight::PayVictory(Save(), slime), row.earned);
    EXPECT_EQ(Save().m_CoinNum, row.balanceAfter);
  }
}

TEST_F(VictoryTest, AnEnemyStillStandingPaysNothing) {
  SlimeFinished(Save());
  Save().m_EnmeyHp = 3;
  Save().m_CoinNum = 40;
  const ParamEnemy& slime = ParamStage::Get(1, 1).GetMonster();
  EXPECT_EQ(fight::CountVictory(slime, Save()).earned, 0);
  EXPECT_EQ(fight::PayVictory(Save(), slime), 0);
  EXPECT_EQ(Save().m_CoinNum, 40);
}

TEST_F(VictoryTest, ReachingAStageUnlocksWhatWaitsForItOnceAndQuietlyWhenItWasOpenFromTheStart) {
  // A record that has unlocked nothing yet; every upgrade of the table is open
  // from the start, so each unlocks on the first victory without a notice.
  Save().m_UpgradeUnlock.fill(false);
  const std::vector<fight::Unlock> first = fight::UnlockUpgrades(Save(), 1);
  std::vector<UpgradeType> expected;
  for (int32_t t = 0; t < ParamUpgrade::kNum; ++t) {
    const auto type = static_cast<UpgradeType>(t);
    if (ParamUpgrade::IsEnable(type) && ParamUpgrade::GetParam(type).m_UnlockStageLv <= 1)
      expected.push_back(type);
  }
  ASSERT_EQ(first.size(), expected.size());
  for (size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(first[i].type, expected[i]);
    EXPECT_EQ(first[i].announced, ParamUpgrade::GetParam(expected[i]).m_UnlockStageLv >= 1);
    EXPECT_TRUE(Save().IsUpgUnlock(expected[i]));
  }
  EXPECT_TRUE(fight::UnlockUpgrades(Save(), 1).empty()) << "an upgrade unlocks once";
}

TEST_F(VictoryTest, SatansEscapeIsCountedAndItsWoundsKeptForItsReturn) {
  Save().m_EnemySatan = true;
  Save().m_EnmeyHp = 1234;
  Save().m_EnemySatanEscapeCnt = 2;
  EXPECT_EQ(fight::SatanEscapes(Save()), 3);
  EXPECT_EQ(Save().m_EnemySatanEscapeCnt, 3);
  EXPECT_EQ(Save().m_EnemySatanHp, 1234);
}

}  // namespace
