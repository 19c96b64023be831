/*
 * Plays fights from arranged records and checks the enemy, stage, hearts and coins they end on.
 * Each test fills the record with Arrange, changes it through the returned reference where the
 * case needs it, and calls Start, which saves the record and has a new game read it; a change made
 * after Start would miss the file. Play then drives the game by mode names and taps and returns an
 * empty string when the script ran through, so an assertion against "" stops the test at the step
 * that failed.
 */
#include <nlohmann/json.hpp>

#include "ScriptedGame.h"
#include "engine/ElementSearch.h"
#include "game/HeadlessDump.h"
#include "platform/ScreenCapture.h"

using scriptedgame::kStuck;
using scriptedgame::kSumThenTen;
using scriptedgame::ScriptedGame;

TEST_F(ScriptedGame, ASlimeBeatenBySumThenTenPaysTheWholeReward) {
  Arrange(1, 1, kSumThenTen);
  Start();
  ASSERT_EQ(Play("until TouchWait"), "");
  ASSERT_EQ(Map().enemy()->m_MonsterId, ParamEnemy::eMonster::Slime);
  ASSERT_EQ(Save().m_EnmeyHp, 20);

  ASSERT_EQ(Play("cell 0 0        # four red 1s summed into a red 4\n"
                 "until PaneAct 10\n"
                 "until TouchWait"),
            "");
  // The four 1s add up to 4, and the blow takes the slime from 20 to 16.
  EXPECT_EQ(Save().m_EnmeyHp, 16);
  EXPECT_EQ(ScreenCapture::CaptureCount(), 0) << "a blow that leaves the enemy standing is not kept";
  ASSERT_EQ(Play("cell 5 4        # red 4 and red 6: a ten-erase\n"
                 "until Result\n"
                 "tap Result/btn_ok\n"
                 "until EnemyIn 10"),
            "");
  EXPECT_EQ(ScreenCapture::CaptureCount(), 1) << "the finishing blow is kept for sharing";
  // enemy 700, overkill 150, no damage 500, speed 4500
  EXPECT_EQ(Save().m_CoinNum, 5850);
  EXPECT_EQ(Save().m_NowStageEnemy, 2);
  EXPECT_EQ(Save().m_EnmeyDeadCnt, 1);
}

TEST_F(ScriptedGame, ABossOutOfStepsEscapesWithoutAnOfferWhenNoVideoIsReady) {
  SaveData& save = Arrange(1, 5, kSumThenTen);
  // With the count already at the boss's limit no step is left, so the script reaches the escape
  // without playing a move.
  save.m_EnmeyStepCount = ParamStage::Get(1, 5).GetMonster().GetBattleStep();
  save.m_EnemyBossEncount = true;
  Start();
  // No tap stands between EscapeBossAdsQa and EscapeBossResult, so the script gets through only if
  // the question passes without an answer.
  ASSERT_EQ(Play("until EscapeBossAdsQa 100\n"
                 "until EscapeBossResult 3\n"
                 "frames 200     # the escape plays, then its window opens\n"
                 "tap Result/btn_ok\n"
                 "until EnemyIn 10\n"
                 "until TouchWait"),
            "");
  EXPECT_EQ(Save().m_NowStageLevel, 1);
  EXPECT_EQ(Save().m_NowStageEnemy, 1) << "the stage starts again";
  EXPECT_EQ(Save().m_EnmeyDeadCnt, 1) << "an escaped boss counts as finished";
  EXPECT_EQ(Save().m_CoinNum, 0) << "and pays nothing";
  EXPECT_EQ(Save().m_EnmeyStepCount, 0);
}

TEST_F(ScriptedGame, TryAgainJumpsFromAnOrdinaryEnemyToTheStagesBoss) {
  SaveData& save = Arrange(2, 2, kSumThenTen);
  save.m_EnemyBossEncount = true;
  // The 3 hit points belong to the ordinary enemy; the boss must come in with its own full figure,
  // not with these.
  save.m_EnmeyHp = 3;
  Start();
  ASSERT_EQ(Play("until TouchWait\n"
                 "tap btn_boss\n"
                 "until EnemyIn 5\n"
                 "until TouchWait"),
            "");
  EXPECT_EQ(Save().m_NowStageLevel, 2);
  EXPECT_EQ(Save().m_NowStageEnemy, 5);
  EXPECT_TRUE(Map().enemy()->IsBoss());
  EXPECT_EQ(Save().m_EnmeyHp, Map().enemy()->GetHpMax());
  EXPECT_EQ(Save().m_EnmeyDeadCnt, 0) << "the enemy left behind is not counted";
  // Here the failure is the expected result: Play returns the runner's message for a tap on a
  // hidden element, and PathOf supplies the path as the message spells it.
  EXPECT_EQ(Play("tap btn_boss"), "line 1: \"" + engine::PathOf(Map().hud().bossButton()) + "\" is hidden")
      << "no try-again button against the boss itself";
}

TEST_F(ScriptedGame, LosingTheLastHeartResetsTheBoardAndTheSameFightGoesOn) {
  SaveData& save = Arrange(1, 3, kStuck);
  save.m_PlayerLife = 1;
  save.m_EnmeyHp = 7;
  Start();
  // No two neighbours on this board match, so the enemy strikes without a move being made, and its
  // blow takes the only heart.
  ASSERT_EQ(Play("until EnemyAttack 100\n"
                 "until PlayerDead\n"
                 "frames 100     # the game-over window opens after two seconds\n"
                 "tap Result/btn_ok\n"
                 "until TouchWait 10"),
            "");
  EXPECT_EQ(Save().m_PlayerLife, 5);
  EXPECT_EQ(Save().m_RecodePlayerDeadCount, 1);
  EXPECT_EQ(Save().m_NowStageEnemy, 3);
  EXPECT_EQ(Save().m_EnmeyHp, 7);
  EXPECT_TRUE(Map().EraseCheck()) << "the new board offers a move";
}

TEST_F(ScriptedGame, SatanArrivesAfterTheFourthStagesBoss) {
  SaveData& save = Arrange(4, 5, kSumThenTen);
  // One hit point is left so that a single ten-erase, red 6 with red 4, ends the fight.
  save.m_EnmeyHp = 1;
  save.m_EnemyBossEncount = true;
  Start();
  ASSERT_EQ(Play("until TouchWait\n"
                 "cell 5 4       # only a ten-erase finishes a boss\n"
                 "until Result\n"
                 "tap Result/btn_ok\n"
                 "until StageIn 10"),
            "");
  EXPECT_TRUE(Save().m_EnemySatan);
  EXPECT_EQ(Save().m_NowStageLevel, 5);
  EXPECT_EQ(Save().m_NowStageEnemy, 1);
  // Satan's hit points are held twice, as the current enemy's and in a field of their own that
  // outlasts the encounter; both start at 20000.
  EXPECT_EQ(Save().m_EnmeyHp, 20000);
  EXPECT_EQ(Save().m_EnemySatanHp, 20000);
  ASSERT_EQ(Play("until TouchWait"), "");
  EXPECT_TRUE(Map().enemy()->IsSatan());
  EXPECT_EQ(Map().GetBattleTurnCount(), 30);
}

TEST_F(ScriptedGame, SatanOutOfStepsEscapesKeepingItsWounds) {
  SaveData& save = Arrange(5, 1, kSumThenTen);
  save.m_EnemySatan = true;
  // Both copies get the same figure, and one that differs from the 20000 of a new arrival, so a
  // refilled Satan would be noticed below.
  save.m_EnmeyHp = save.m_EnemySatanHp = 12345;
  save.m_EnmeyStepCount = ParamStage::GetSatan(5, 1).GetMonster().GetBattleStep();
  Start();
  ASSERT_EQ(Play("until EscapeSatan 100\n"
                 "frames 200     # the escape plays, then its window opens\n"
                 "tap Result/btn_ok\n"
                 "until StageIn 10\n"
                 "until TouchWait"),
            "");
  EXPECT_FALSE(Save().m_EnemySatan);
  EXPECT_EQ(Save().m_EnemySatanEscapeCnt, 1);
  EXPECT_EQ(Save().m_EnemySatanHp, 12345) << "it comes back as wounded as it left";
  EXPECT_EQ(Save().m_EnemySatanDeadCnt, 0);
  EXPECT_EQ(Save().m_NowStageLevel, 5);
  EXPECT_EQ(Save().m_NowStageEnemy, 1);
  EXPECT_FALSE(Map().enemy()->IsSatan());
  EXPECT_EQ(Save().m_CoinNum, 0);
}

TEST_F(ScriptedGame, AGameQuitAfterAMoveResumesWhereItStood) {
  Arrange(1, 1, kSumThenTen);
  Start();
  ASSERT_EQ(Play("until TouchWait\n"
                 "cell 0 0\n"
                 "until PaneAct 10\n"
                 "until TouchWait\n"
                 "back\n"
                 "frames 1"),
            "");
  ASSERT_TRUE(Host().WantsQuit());
  // The dump has to be taken now, because Restart destroys this host.
  const auto before = nlohmann::json::parse(HeadlessDump::Text(Host()));

  // Restart rather than Start: Start would first save the record still in memory, while this way
  // the new game finds only what the old one wrote by itself.
  Restart();
  ASSERT_EQ(Play("until TouchWait 100"), "");
  const auto after = nlohmann::json::parse(HeadlessDump::Text(Host()));
  EXPECT_EQ(after["board"], before["board"]);
  // The pair is kind, then number: 0 is red, the place of R in the letters BoardInfo reads, and 4
  // is the sum left on the tapped cell.
  ASSERT_EQ(after["board"][0], nlohmann::json::array({0, 4})) << "the summed red 4 is still there";
  for (const char* field : {"m_NowStageLevel", "m_NowStageEnemy", "m_EnmeyHp", "m_EnmeyStepCount", "m_ClickTotalCount"})
    EXPECT_EQ(after["save"][field], before["save"][field]) << field;
  EXPECT_EQ(Save().m_EnmeyHp, 16);
}

TEST_F(ScriptedGame, ABossStepCountReadsInTheSingularOnItsLastStep) {
  SaveData& save = Arrange(1, 5, kSumThenTen);
  // Two below the limit leaves two steps; the one move played below brings the text to the
  // singular.
  save.m_EnmeyStepCount = ParamStage::Get(1, 5).GetMonster().GetBattleStep() - 2;
  save.m_EnemyBossEncount = true;
  Start();
  // The element is looked up at each call, so the text is the one on screen at that moment.
  auto shown = [&] { return engine::SearchPath(&Host().scene().root(), "header/boss/text_boss")->text()->text; };
  ASSERT_EQ(Play("until TouchWait\nframes 2"), "");
  EXPECT_EQ(shown(), "2 STEPS LEFT");
  ASSERT_EQ(Play("cell 0 0\nuntil PaneAct 10\nuntil TouchWait\nframes 2"), "");
  EXPECT_EQ(shown(), "1 STEP LEFT");
}
