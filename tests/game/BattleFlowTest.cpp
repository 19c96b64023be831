#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FreshGame.h"
#include "battle/MapMgr.h"
#include "board/Groups.h"
#include "core/FrameRate.h"
#include "core/Log.h"
#include "game/GameHost.h"
#include "platform/ScreenCapture.h"
#include "save/SaveData.h"

namespace {

struct FlowFixture : ::testing::Test {
  testsupport::FreshGame game;

  // Runs frames at the pace the rules set, noting each mode entered.
  static std::vector<std::string> RunUntil(GameHost& a_host, MapMgr::eMode a_mode, int a_limit,
                                           bool a_tapTitle) {
    std::vector<std::string> seen;
    for (int f = 0; f < a_limit; ++f) {
      a_host.Frame(1.0f / static_cast<float>(FrameRate::targetFrameRate()), 0);
      MapMgr* map = a_host.mapMgr();
      if (!map) continue;
      const std::string name = MapMgr::ModeName(map->GetMode());
      if (seen.empty() || seen.back() != name) seen.push_back(name);
      if (a_tapTitle && f == 30) {
        a_host.scene().PointerDown({0, 0});
        a_host.scene().PointerUp({0, 0});
      }
      if (map->GetMode() == a_mode) break;
    }
    return seen;
  }

  // A new player is told the first tips before the fight takes a tap: each
  // tips window is closed as it opens, until the fight waits with none.
  static void CloseTheFirstTips(GameHost& a_host) {
    MapMgr& map = *a_host.mapMgr();
    for (int f = 0; f < 200; ++f) {
      a_host.Frame(1.0f / static_cast<float>(FrameRate::targetFrameRate()), 0);
      if (map.tips().window())
        map.tips().Close(true);
      else if (map.WaitsForTouch()) return;
    }
    FAIL() << "the fight never waited without a tip";
  }

  // The first group of two or more panels of one colour.
  static bool TapAGroup(MapMgr& a_map) {
    for (const board::Group& group : board::AllGroups(a_map.board())) {
      if (!ParamDefine::IsColor(group.kind)) continue;
      const board::Cell cell = group.members.front();
      a_map.OnPointerDownDelegateBlock(cell.column, cell.row, {});
      a_map.OnPointerUpDelegateBlock(cell.column, cell.row);
      a_map.OnPointerClickDelegateBlock(cell.column, cell.row);
      return true;
    }
    return false;
  }
};

using Modes = std::vector<std::string>;

}  // namespace

TEST_F(FlowFixture, AFirstStartShowsTheTitleThenAnnouncesTheStageAndTheEnemy) {
  GameHost host;
  host.Start();
  EXPECT_EQ(RunUntil(host, MapMgr::eMode::TouchWait, 2000, true),
            (Modes{"Load", "StageIn", "EnemyIn", "TouchWait"}));
  EXPECT_EQ(FrameRate::targetFrameRate(), 12) << "waiting for a touch is slow-paced";
}

TEST_F(FlowFixture, AResumedGameGoesStraightToTheFight) {
  {
    GameHost first;
    first.Start();
    RunUntil(first, MapMgr::eMode::TouchWait, 2000, true);  // the wait saves the game
  }
  SaveData::Reset();
  GameHost again;
  again.Start();
  EXPECT_EQ(RunUntil(again, MapMgr::eMode::TouchWait, 200, false), (Modes{"Load", "TouchWait"}));
}

TEST_F(FlowFixture, AMoveSettlesAtSixtyFramesAndComesBackToTheWait) {
  GameHost host;
  host.Start();
  RunUntil(host, MapMgr::eMode::TouchWait, 2000, true);
  MapMgr& map = *host.mapMgr();
  const int hp = SaveData::Instance().m_EnmeyHp;
  CloseTheFirstTips(host);  // and the hub's third frame takes taps
  ASSERT_TRUE(TapAGroup(map));
  Modes seen = RunUntil(host, MapMgr::eMode::PaneAct, 10, false);
  ASSERT_EQ(seen.back(), "PaneAct");
  EXPECT_EQ(FrameRate::targetFrameRate(), 60);
  EXPECT_LT(SaveData::Instance().m_EnmeyHp, hp);
  seen = RunUntil(host, MapMgr::eMode::TouchWait, 600, false);
  EXPECT_EQ(seen.back(), "TouchWait");
  EXPECT_EQ(SaveData::Instance().m_ClickTotalCount, 1);
  // The screen is kept for sharing only when the move finished the enemy.
  EXPECT_EQ(ScreenCapture::CaptureCount(), SaveData::Instance().m_EnmeyHp <= 0 ? 1 : 0);
}

TEST_F(FlowFixture, AModeWithNoHandlerSaysSoAndGoesBackToTheWait) {
  GameHost host;
  host.Start();
  RunUntil(host, MapMgr::eMode::TouchWait, 2000, true);
  CloseTheFirstTips(host);
  std::vector<std::string> errors;
  Log::SetSink([&](Log::eLevel a_level, std::string_view a_line) {
    if (a_level == Log::eLevel::Error) errors.emplace_back(a_line);
  });
  // Every mode of the table has its handler now; a value past the table (a
  // programming error) is what is left to catch.
  MapMgr& map = *host.mapMgr();
  map.EnterMode(MapMgr::eMode::Count);
  ASSERT_EQ(map.GetMode(), MapMgr::eMode::Count);
  EXPECT_EQ(RunUntil(host, MapMgr::eMode::TouchWait, 20, false), (Modes{"TouchWait"})) << "at its first Check";
  Log::SetSink({});
  EXPECT_EQ(errors, (std::vector<std::string>{"MapMgr: no handler for the mode Count"}));
}
