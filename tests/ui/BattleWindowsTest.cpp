// The windows opened over the battle: one of each, a fresh one for a second
// touch, only the window on screen answering, the chest's OK handed on once,
// and the back key closing the topmost.

#include <gtest/gtest.h>

#include "ScreenStage.h"
#include "engine/UtilSearch.h"
#include "ui/BattleWindows.h"
#include "ui/UIAds.h"
#include "ui/UIUpgrade.h"

using testsupport::ScreenStage;

namespace {

class BattleWindowsTest : public ::testing::Test {
 protected:
  BattleWindowsTest() { windows.SetLayer(stage.canvas); }

  // Presses the button a_name of the window under a_root.
  static void Press(engine::Element* a_root, const char* a_name) {
    // Finds the button by name and calls its handler directly, with no pointer or frame involved.
    // A failed ASSERT leaves only this helper, so the calling test runs on.
    engine::Button* button = Util::SearchChild<engine::Button>(a_root, a_name);
    ASSERT_TRUE(button) << a_name;
    button->onClick({});
  }

  ScreenStage stage;
  int taken = 0;
  // Counts how often the chest's OK is handed on; opening or closing windows must leave the count
  // alone.
  BattleWindows windows{[this] { ++taken; }};
};

TEST_F(BattleWindowsTest, ASecondTouchGivesAFreshWindowAndOnlyItAnswers) {
  windows.OpenUpgrades(false);
  UIUpgrade* first = windows.upgrades();
  ASSERT_TRUE(first);
  // Taken before the second opening, because upgrades() then returns the new window. No frame runs
  // before the old button is pressed, so its root can still be searched.
  engine::Element* firstRoot = first->m_goUIUpgrade.get();
  windows.OpenUpgrades(false);
  ASSERT_TRUE(windows.upgrades());
  EXPECT_NE(windows.upgrades(), first);
  Press(firstRoot, "btn_close");
  EXPECT_TRUE(windows.upgrades()) << "the replaced window's button leaves the new one open";
  // The background closes the window just as btn_close does.
  Press(windows.upgrades()->m_goUIUpgrade.get(), "bg");
  EXPECT_FALSE(windows.upgrades());
}

TEST_F(BattleWindowsTest, TheChestsOkClosesItAndIsHandedOnOnce) {
  windows.OpenChest(false, ResMgr::eAdsItem::Coin, 120);
  ASSERT_TRUE(windows.chest());
  // Kept because chest() is null once OK is pressed, while the second press below has to reach the
  // same, already closed window.
  engine::Element* root = windows.chest()->m_goUIAds.get();
  Press(root, "btn_ok");
  EXPECT_FALSE(windows.chest());
  EXPECT_EQ(taken, 1);
  Press(root, "btn_ok");
  EXPECT_EQ(taken, 1) << "a closed window's OK takes nothing";
  windows.OpenChest(true, ResMgr::eAdsItem::Life, 1);
  Press(windows.chest()->m_goUIAds.get(), "btn_close");
  EXPECT_FALSE(windows.chest());
  EXPECT_EQ(taken, 1) << "closing takes nothing";
}

TEST_F(BattleWindowsTest, TheBackKeyClosesTheUpgradesBeforeTheRecordsAndTheMenuBeforeTheChest) {
  // Opened in the reverse of the expected closing order: the upgrades go first, then the records,
  // the menu and the chest.
  windows.OpenChest(false, ResMgr::eAdsItem::Coin, 10);
  windows.OpenMenu();
  windows.OpenRecords();
  windows.OpenUpgrades(true);
  stage.Frame();
  // Each call closes one window and returns true. The checks after it make sure the next window in
  // line is still open, so a call that closed two would fail.
  ASSERT_TRUE(windows.CloseTopmost());
  EXPECT_FALSE(windows.upgrades());
  EXPECT_TRUE(windows.RecordsOpen());
  ASSERT_TRUE(windows.CloseTopmost());
  EXPECT_FALSE(windows.RecordsOpen());
  EXPECT_TRUE(windows.MenuOpen());
  ASSERT_TRUE(windows.CloseTopmost());
  EXPECT_FALSE(windows.MenuOpen());
  EXPECT_TRUE(windows.chest());
  ASSERT_TRUE(windows.CloseTopmost());
  EXPECT_FALSE(windows.chest());
  EXPECT_FALSE(windows.CloseTopmost()) << "nothing left to close";
}

TEST(BattleWindows, OpensNothingWithoutALayer) {
  // SetLayer is not called, so each Open call must leave its window unset and the back key must
  // report that it closed nothing.
  BattleWindows windows{[] {}};
  windows.OpenUpgrades(false);
  windows.OpenChest(false, ResMgr::eAdsItem::Coin, 10);
  windows.OpenReborn();
  windows.OpenMenu();
  EXPECT_FALSE(windows.upgrades() || windows.chest() || windows.reborn() || windows.MenuOpen());
  EXPECT_FALSE(windows.CloseTopmost());
}

}  // namespace
