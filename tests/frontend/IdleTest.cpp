// A game that says it only waits must mean it: the window stops drawing and
// stepping it then, so frames run anyway must change nothing a player could
// see, nor anything in the save. Checked all through a played game: on the
// title, between moves, under the victory windows and the tips.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "DisplayList.h"
#include "FreshGame.h"
#include "WaitingButton.h"
#include "battle/MapMgr.h"
#include "boardview/BlockObject.h"
#include "engine/UtilSearch.h"
#include "game/GameHost.h"
#include "game/GreedyChoice.h"
#include "game/HeadlessClock.h"
#include "game/HeadlessInput.h"
#include "save/SaveData.h"
#include "text/SystemLanguage.h"
#include "text/TextMgr.h"
#include "ui/UIResult.h"
#include "ui/UITips.h"

namespace {

using testsupport::WaitingButton;

struct Picture {
  DisplayList shown;
  std::string save;
  std::string mode;
  friend bool operator==(const Picture&, const Picture&) = default;
};

Picture Look(GameHost& a_host) {
  Picture p;
  BuildDisplayList(a_host.scene(), p.shown);
  p.save = SaveData::Instance().ToJsonText();
  p.mode = MapMgr::ModeName(a_host.mapMgr()->GetMode());
  return p;
}

// A result window's or a tip's main button, when one waits for a press.
engine::Element* WaitingButton(GameHost& a_host) {
  engine::Element* ok = WaitingButton<UIResult>(a_host.uiCanvas());
  return ok ? ok : WaitingButton<UITips>(a_host.uiCanvasTips());
}

TEST(Idle, AGameThatSaysItOnlyWaitsChangesNothingWhileFramesRunAnyway) {
  testsupport::FreshGame game;
  SystemLanguage::Set("en");
  GameHost host;
  host.Start();
  HeadlessClock clock(host);
  std::map<std::string, int> restsChecked;  // by mode
  int moves = 0;
  for (int frame = 0; frame < 60000 && moves < 60; ++frame) {
    clock.Step();
    MapMgr* map = host.mapMgr();
    if (!map || !std::isinf(host.SecondsUntilDue())) continue;

    const Picture before = Look(host);
    for (int i = 0; i < 24; ++i) {  // two seconds at the waiting pace
      clock.Step();
      ASSERT_TRUE(std::isinf(host.SecondsUntilDue())) << before.mode << ", frame " << frame << " + " << i;
    }
    ASSERT_TRUE(Look(host) == before) << "something changed while the game said it waited, in " << before.mode;
    ++restsChecked[before.mode];

    // The player's turn.
    if (map->GetMode() == MapMgr::eMode::Load) {
      engine::Element* title = Util::FindChild(&host.scene().root(), "Title");
      ASSERT_EQ(HeadlessInput::Click(*title), "");
    } else if (engine::Element* ok = WaitingButton(host)) {
      ASSERT_EQ(HeadlessInput::Click(*ok), "");
    } else if (map->GetMode() == MapMgr::eMode::TouchWait) {
      const auto tap = GreedyChoice::Choose(map->board(), BlockObject::GetNumMax());
      ASSERT_TRUE(tap) << "a board without a move is struck by itself, not waited on";
      ASSERT_EQ(HeadlessInput::Click(*map->panels().Block(tap->column, tap->row).element()), "");
      ++moves;
    } else {
      FAIL() << "resting in " << before.mode << " with nothing to press";
    }
  }
  EXPECT_EQ(moves, 60);
  EXPECT_EQ(restsChecked["Load"], 1) << "the title";
  EXPECT_GE(restsChecked["TouchWait"], 50);
  EXPECT_GE(restsChecked["Result"], 1) << "a victory window";
  EXPECT_GE(restsChecked["Tips"], 1) << "a tip told at once";
  SystemLanguage::Reset();
  TextMgr::Reset();
}

}  // namespace
