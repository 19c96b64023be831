// The greedy bot with coins to spend and a stage to reincarnate at, from
// saved games: what it buys, when it reincarnates, and that its redos are
// paid from the coins it gave up.

#include "EncodedGame.h"
#include "engine/Random.h"
#include "game/GreedyBot.h"

using scriptedgame::EncodedGame;

namespace {

class GreedyBotProgression : public EncodedGame {
 protected:
  // Stage 17's boss one ten-erase from falling, with coins to spend.
  void StartAtStageSeventeensBoss(int32_t a_coins, bool a_upgradesOpen = true) {
    engine::Random::InitState(3);
    Json record = Fight(17, 5);
    record["m_EnmeyHp"] = 1;
    record["m_EnemyBossEncount"] = true;
    record["m_CoinNum"] = a_coins;
    if (a_upgradesOpen) record["m_UpgradeUnlock"] = Unlocked();
    StartEncoded(record);
  }
};

}  // namespace

TEST_F(GreedyBotProgression, ReachingTheThresholdItReincarnatesOnceAndBuysUpgradesOnTheWay) {
  StartAtStageSeventeensBoss(20000);
  GreedyBot bot(Host(), 200, {.rebornAt = 18});
  ASSERT_EQ(bot.Run(), "");
  const GreedyBot::Report& report = bot.report();
  EXPECT_EQ(report.reincarnations, 1);
  EXPECT_EQ(report.stageReached, 18);
  EXPECT_LT(Save().m_NowStageLevel, 18) << "it started again";
  EXPECT_GT(report.upgradesBought, 0);
  EXPECT_EQ(report.redos, 0) << "no redo unless told";
  EXPECT_EQ(Save().GetRebornTotalCount(), 1);
  EXPECT_EQ(report.bonusLevels, Save().m_Reborn);
  EXPECT_FALSE(Map().CheckUpgrade()) << "whatever it can afford, it has bought";
}

TEST_F(GreedyBotProgression, WithoutAThresholdItNeverReincarnates) {
  StartAtStageSeventeensBoss(0);
  GreedyBot bot(Host(), 100);
  ASSERT_EQ(bot.Run(), "");
  EXPECT_EQ(bot.report().reincarnations, 0);
  EXPECT_EQ(Save().GetRebornTotalCount(), 0);
}

TEST_F(GreedyBotProgression, ToldToRedoItPaysEveryRedoItCanAfford) {
  // Two redos' worth, and nothing to spend them on before: the upgrades open
  // only with the boss's fall, and from then on reincarnating comes first.
  StartAtStageSeventeensBoss(2000000, false);
  GreedyBot bot(Host(), 60, {.rebornAt = 18, .redo = true});
  ASSERT_EQ(bot.Run(), "");
  EXPECT_EQ(bot.report().reincarnations, 1);
  EXPECT_EQ(bot.report().redos, 2);
  EXPECT_EQ(Save().GetRebornTotalCount(), 1) << "each redo gave its level back";
}
