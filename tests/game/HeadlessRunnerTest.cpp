/*
 * Plays short scripts against an arranged fight and checks the error text of a failing command,
 * the difference between a tap and a hold, and the dump of a settled board. A script returns an
 * empty string on success, otherwise its line and the reason.
 */
#include <nlohmann/json.hpp>

#include "ScriptedGame.h"
#include "game/HeadlessDump.h"

using scriptedgame::kSumThenTen;
using scriptedgame::ScriptedGame;

TEST_F(ScriptedGame, AFailingCommandNamesItsLineAndStopsTheScript) {
  Arrange(1, 1, kSumThenTen);
  Start();
  const std::pair<const char*, const char*> kCases[] = {
      {"frames 1\nuntil Touchwait", "line 2: unknown mode \"Touchwait\""},
      {"until TouchWait\n\ncell 6 0", "line 3: cell 6 0 is off the 6 x 5 board"},
      {"until TouchWait\ncell 0 5", "line 2: cell 0 5 is off the 6 x 5 board"},
      {"until Result 5", "line 1: not in Result after 5 frames (still in TouchWait)"},
      {"tap Result/btn_ok", "line 1: no element \"Result\" under \"Scene\""},
      {"tap footer/nothing", "line 1: no element \"nothing\" under \"Scene/UICanvas/Game/footer\""},
  };
  for (const auto& [script, error] : kCases) EXPECT_EQ(Play(script), error) << script;
  const int32_t hp = Save().m_EnmeyHp;
  EXPECT_EQ(Play("until Nowhere\ncell 0 0\nuntil PaneAct 10"), "line 1: unknown mode \"Nowhere\"");
  // Twenty more frames give a move started by mistake time to reach the enemy's hit points.
  EXPECT_EQ(Play("frames 20"), "");
  EXPECT_EQ(Save().m_EnmeyHp, hp) << "a script with a bad mode name runs none of its lines";
}

TEST_F(ScriptedGame, AHeldPanelShowsItsSumAndMakesNoMove) {
  Arrange(1, 1, kSumThenTen);
  Start();
  ASSERT_EQ(Play("until TouchWait\nframes 3\nhold 0 0 0.5\nframes 5"), "");
  EXPECT_EQ(Map().GetMode(), MapMgr::eMode::TouchWait);
  EXPECT_EQ(Save().m_ClickTotalCount, 0);
  ASSERT_EQ(Play("hold 0 0 0.1\nuntil PaneAct 5"), "") << "a short press is a tap";
}

TEST_F(ScriptedGame, TheDumpHoldsTheModeTheRecordAndTheBoardInSaveOrder) {
  Arrange(1, 1, kSumThenTen);
  Start();
  ASSERT_EQ(Play("until TouchWait"), "");
  const auto dump = nlohmann::json::parse(HeadlessDump::Text(Host()));
  EXPECT_EQ(dump["mode"], "TouchWait");
  EXPECT_EQ(dump["save"], nlohmann::json::parse(Save().ToJsonText()));
  ASSERT_EQ(dump["board"].size(), 30u);
  // Cells are stored column by column, at x * h + y: the bottom right cell 5 4 is at 5 * 5 + 4 =
  // 29.
  const int32_t h = Map().GetHeight();
  for (int32_t x = 0; x < Map().GetWidth(); ++x)
    for (int32_t y = 0; y < h; ++y)
      EXPECT_EQ(dump["board"][static_cast<size_t>(x * h + y)],
                nlohmann::json::array({Map().panels().Block(x, y).GetType(), Map().panels().Block(x, y).GetNum()}));
  EXPECT_EQ(dump["board"][29], nlohmann::json::array({0, 4})) << "the red 4 in the bottom right corner";
}
