// Saves no rule of the game could have written, as a hand edit or a damaged
// disk leaves them: each is mended at the start, its original kept as .orig,
// and the game then plays on without breaking a rule.

#include <filesystem>
#include <functional>
#include <string>

#include "ScriptedGame.h"
#include "engine/Random.h"
#include "game/GreedyBot.h"
#include "save/SaveLoadReport.h"

using scriptedgame::kSumThenTen;
using scriptedgame::ScriptedGame;

namespace {

std::filesystem::path OrigPath() { return SaveData::GetFileName() + ".orig"; }

}  // namespace

TEST_F(ScriptedGame, ARecordWithNoHeartsLeftIsMendedAndTheNextBlowEndsTheGame) {
  for (const int32_t hearts : {0, -1}) {
    SaveData& save = Arrange(1, 2, scriptedgame::kStuck);
    save.m_PlayerLife = hearts;
    Start();
    EXPECT_EQ(SaveData::LoadReport().m_Outcome, SaveLoadReport::eOutcome::Repaired) << hearts;
    EXPECT_TRUE(std::filesystem::exists(OrigPath())) << hearts;
    EXPECT_EQ(Save().m_PlayerLife, 1);
    // The stuck board sends the wait to the enemy's blow, which takes the one heart.
    ASSERT_EQ(Play("until TouchWait\nuntil PlayerDead 600\nframes 100\ntap Result/btn_ok\nuntil TouchWait 600"), "")
        << hearts;
    EXPECT_EQ(Save().m_PlayerLife, SaveData::kPlayerLifeMax) << "a game over gives five hearts again";
    std::filesystem::remove(OrigPath());
  }
}

TEST_F(ScriptedGame, EveryValueTheRulesBoundIsMendedAndTheBotPlaysOnFromIt) {
  struct Case {
    const char* name;
    std::function<void(SaveData&)> breakIt;
  };
  const Case kCases[] = {
      {"enemy hit points above the full", [](SaveData& s) { s.m_EnmeyHp = s.m_EnmeyHp + 1; }},
      {"a silver chance above the most", [](SaveData& s) { s.m_AdsBoxPercentSilver = 121; }},
      {"a silver chance step near the limit", [](SaveData& s) { s.kAdsBoxPercentSilver = 2147483600; }},
      {"moves to the next chest past the interval", [](SaveData& s) { s.m_AdsBoxInterval = 61; }},
      {"moves to the next chest at 0", [](SaveData& s) { s.m_AdsBoxInterval = 0; }},
      {"a bronze chest offered for longer than it stays",
       [](SaveData& s) {
         s.m_AdsBoxType = SaveData::kAdsBoxBronze;
         s.m_AdsBoxDispCount = 11;
       }},
      {"Satan as enemy 4", [](SaveData& s) {
         s.m_NowStageLevel = 5;
         s.m_EnemySatan = true;
         s.m_NowStageEnemy = 4;
       }},
      {"Satan as enemy 5", [](SaveData& s) {
         s.m_NowStageLevel = 5;
         s.m_EnemySatan = true;
         s.m_NowStageEnemy = 5;
       }},
  };
  for (const Case& c : kCases) {
    engine::Random::InitState(3);
    c.breakIt(Arrange(1, 1, kSumThenTen));
    Start();
    EXPECT_EQ(SaveData::LoadReport().m_Outcome, SaveLoadReport::eOutcome::Repaired) << c.name;
    EXPECT_TRUE(std::filesystem::exists(OrigPath())) << c.name;
    GreedyBot bot(Host(), 40);
    EXPECT_EQ(bot.Run(), "") << c.name;
    std::filesystem::remove(OrigPath());
  }
}
