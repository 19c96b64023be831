// The game's analytics events as a played game sends them: kept by the game
// host and, when PELORIX_ANALYTICS_LOG names a file, appended to it.

#include <cstdlib>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "ScriptedGame.h"
#include "platform/RecordingAnalytics.h"

using scriptedgame::kStuck;
using scriptedgame::ScriptedGame;

namespace {

class AnalyticsGame : public ScriptedGame {
 protected:
  // The variable belongs to the whole process, not to one game, so it is cleared even when an
  // assertion has ended the test early; left set, it would still name this test's file for later
  // tests.
  void TearDown() override { unsetenv(GameHost::kAnalyticsLogVariable); }
};

TEST_F(AnalyticsGame, AGameOverIsAppendedToTheNamedFileWithTheProgressSummary) {
  const std::filesystem::path file = m_Game.dataDir().path() / "analytics.jsonl";
  // The last argument, 1, replaces a value the environment may already hold.
  ASSERT_EQ(setenv(GameHost::kAnalyticsLogVariable, file.c_str(), 1), 0);
  SaveData& save = Arrange(1, 3, kStuck);
  save.m_PlayerLife = 1;
  // Too large for 32 bits (unsigned they end at 4294967295), so the check below also shows that
  // the total is written at full width.
  save.m_RecodeTotalDamage = 12345678901;
  Start();
  ASSERT_EQ(Play("until PlayerDead 200\nframes 100\ntap Result/btn_ok\nuntil TouchWait 10"), "");

  ASSERT_EQ(Host().recordedAnalytics().events().size(), 1u);
  std::ifstream in(file);
  std::string line;
  ASSERT_TRUE(std::getline(in, line));
  const nlohmann::ordered_json event = nlohmann::ordered_json::parse(line);
  EXPECT_EQ(event["event"], "PlayerGameOver");
  EXPECT_EQ(event["values"]["Stage"], 1);
  EXPECT_EQ(event["values"]["DamageTotal"], 12345678901);
  EXPECT_EQ(event["values"]["PlayerDead"], 1);
  // The exact count catches a value added or dropped, though just three are checked by name.
  EXPECT_EQ(event["values"].size(), 8u);
  EXPECT_FALSE(std::getline(in, line)) << "one line per event";
}

}  // namespace
