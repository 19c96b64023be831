/*
 * Breaks a settled game one rule at a time and compares the checker's message word for word, then
 * lets the greedy bot play 2000 moves from a game without a save and holds its report against the
 * save record. Both tests work on the fixture's live game through Host, Map and Save. The first
 * needs a newly arranged, settled board before each break, because the breaks change that game in
 * place.
 */
#include <functional>

#include "ScriptedGame.h"
#include "engine/Random.h"
#include "game/GreedyBot.h"
#include "game/SettledInvariants.h"

using scriptedgame::kSumThenTen;
using scriptedgame::ScriptedGame;

TEST_F(ScriptedGame, EveryBrokenRuleOfASettledBoardIsNamed) {
  struct Case {
    const char* expected;
    std::function<void(MapMgr&, SaveData&)> breakIt;
  };
  // The expected texts rest on the arranged fight at stage 1, enemy 1: Slime with 20 hit points.
  // Several values stand just past their limit, such as 21 against those 20 hit points or 100
  // against the panel maximum 99.
  const Case kCases[] = {
      {"cell 2 3 is empty", [](MapMgr& m, SaveData&) { m.panels().Block(2, 3).SetVisible(false); }},
      {"cell 1 0 is still falling from 1 -1",
       [](MapMgr& m, SaveData&) { m.panels().Block(1, 0).SetPosOld(1, -1); }},
      {"cell 4 4 rests at 120.000000, 0.000000 instead of its place",
       [](MapMgr& m, SaveData&) {
         m.panels().Block(4, 4).element()->localPosition = {120, 0};
       }},
      {"row 2 is out of place",
       [](MapMgr& m, SaveData&) {
         m.panels().rowElement(2)->localPosition = {80, 0};
       }},
      {"cell 0 1 has the number 100, beyond the panel maximum 99",
       [](MapMgr& m, SaveData&) {
         // The number goes in through SetBoard, and the maximum is the rule that must speak. The
         // next case writes the panel's own m_Param alone, so there the panel shows 100 while the
         // board still holds 1.
         board::Board values = m.board();
         values.At(0, 1).m_Num = 100;
         m.SetBoard(values);
       }},
      {"cell 0 1 shows 100 of kind 1 but holds 1 of kind 1",
       [](MapMgr& m, SaveData&) { m.panels().Block(0, 1).m_Param.m_Num = 100; }},
      {"the blue gauge at -1", [](MapMgr&, SaveData& s) { s.m_BlockBlue = -1; }},
      {"the skill overlay SkillBoard shows with no skill selected",
       [](MapMgr& m, SaveData&) { m.skillPrompt().boardOverlay()->SetActive(true); }},
      {"hearts at 6", [](MapMgr&, SaveData& s) { s.m_PlayerLife = 6; }},
      {"stage level 0", [](MapMgr&, SaveData& s) { s.m_NowStageLevel = 0; }},
      {"enemy number 6", [](MapMgr&, SaveData& s) { s.m_NowStageEnemy = 6; }},
      {"the Satan flag is set against Slime", [](MapMgr&, SaveData& s) { s.m_EnemySatan = true; }},
      {"Slime is fought as enemy number 5", [](MapMgr&, SaveData& s) { s.m_NowStageEnemy = 5; }},
      {"enemy hit points 21 above the full 20", [](MapMgr&, SaveData& s) { s.m_EnmeyHp = 21; }},
      {"chest type 3", [](MapMgr&, SaveData& s) { s.m_AdsBoxType = 3; }},
      {"moves to the next chest at 61", [](MapMgr&, SaveData& s) { s.m_AdsBoxInterval = 61; }},
      {"a silver chance of 150", [](MapMgr&, SaveData& s) { s.m_AdsBoxPercentSilver = 150; }},
      {"a silver chance step of 101", [](MapMgr&, SaveData& s) { s.kAdsBoxPercentSilver = 101; }},
      {"the chest button shows with no chest on offer",
       [](MapMgr& m, SaveData&) { m.hud().chestButton()->SetActive(true); }},
      {"a chest on offer for 11 more moves",
       [](MapMgr&, SaveData& s) {
         s.m_AdsBoxType = SaveData::kAdsBoxBronze;
         s.m_AdsBoxDispCount = 11;
       }},
      {"a bronze chest on offer is not shown",
       [](MapMgr&, SaveData& s) {
         // Four moves is an offer the checker accepts, unlike the 11 above, so what remains wrong
         // is the button that does not show.
         s.m_AdsBoxType = SaveData::kAdsBoxBronze;
         s.m_AdsBoxDispCount = 4;
       }},
  };
  for (const Case& c : kCases) {
    Arrange(1, 1, kSumThenTen);
    Start();
    ASSERT_EQ(Play("until TouchWait"), "");
    // The board has to pass before it is broken, or the message below could come from the
    // arrangement instead of from breakIt.
    ASSERT_EQ(SettledInvariants::Check(Map()), "") << "as arranged";
    c.breakIt(Map(), Save());
    EXPECT_EQ(SettledInvariants::Check(Map()), c.expected);
  }
}

TEST_F(ScriptedGame, TheGreedyBotPlaysAFreshGameWithoutBreakingARule) {
  // Seeded before the restart, so the draws made while starting are repeatable too; the minimum
  // counts below depend on this one game.
  engine::Random::InitState(7);
  Restart();  // no save: the title screen first
  GreedyBot bot(Host(), 2000);
  EXPECT_EQ(bot.Run(), "");
  const GreedyBot::Report& report = bot.report();
  EXPECT_EQ(report.moves, 2000);
  EXPECT_GE(report.stageReached, 2);
  EXPECT_EQ(report.enemiesFinished, Save().m_EnmeyDeadCnt);
  EXPECT_GT(report.frames, report.moves);
  // Each skill is played at least once, and every one settles as the rules say.
  for (int i = 0; i < 3; ++i) EXPECT_GT(report.skillsUsed[static_cast<size_t>(i)], 0) << report.Text();
  EXPECT_EQ(report.skillsUsed[0], Save().m_BlockSkillRedUsed);
  EXPECT_EQ(report.skillsUsed[2], Save().m_BlockSkillGreenUsed);
  // The chest button's chests of both colours, the silver ones by video.
  EXPECT_GT(report.bronzeChestsOpened, 0) << report.Text();
  EXPECT_GT(report.silverChestsOpened, 0) << report.Text();
  // Silver chests alone may count here: at least one bronze chest has been opened as well, so
  // counting both colours would break the equality.
  EXPECT_EQ(report.silverChestsOpened, Save().m_AdsOpenCount);
  EXPECT_GE(report.tipsSeen, 10) << report.Text();
}
