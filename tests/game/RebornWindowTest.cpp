// Reincarnating as a player does: from saved games, through the footer's
// button, the window's pages, the reel, the result and its redo, and the
// wipe back to stage 1.

#include <map>
#include <variant>

#include "EncodedGame.h"
#include "engine/ElementSearch.h"
#include "platform/AnalyticsScript.h"
#include "platform/RecordingAnalytics.h"
#include "save/ParamCalc.h"
#include "ui/UIReborn.h"
#include "ui/UIRebornResult.h"

using scriptedgame::EncodedGame;
using R = ParamReborn::eType;

namespace {

// From the wait for a touch to the first result: the button counts from the
// third frame of a wait; each page pops in before its button is pressed.
constexpr const char* kToFirstResult =
    "until TouchWait\n"
    "frames 3\n"
    "tap footer/btn_reborn\n"
    "until RebornMenu 5\n"
    "frames 10\n"
    "tap Reborn/btn_ok      # NEXT\n"
    "frames 2\n"
    "tap Reborn/btn_ok      # REINCARNATE\n"
    "frames 200             # the reel spins, slows and leaves\n";

// Plays reincarnations from encoded records and reads the window, its result panel and the footer
// directly, since much of what is checked here is not in the save.
class RebornWindow : public EncodedGame {
 protected:
  // Valid only while the window is open, as the map holds no such window once the wipe back to
  // stage 1 is done. Fetch it anew rather than keep the reference across scripts.
  UIReborn& Window() {
    UIReborn* window = Map().windows().reborn();
    EXPECT_NE(window, nullptr);
    return *window;
  }
  UIRebornResult& Panel() { return *Window().ResultPanel(); }
  // A missing element or one without text gives "(none)", so a wrong path shows up as a failed
  // comparison instead of a crash.
  static std::string Text(engine::Element* a_root, const char* a_path) {
    engine::Element* e = engine::SearchPath(a_root, a_path);
    return e && e->text() ? e->text()->text : "(none)";
  }
  engine::Element* Footer(const char* a_path) { return engine::SearchPath(Map().screen(), a_path); }
  // The bonus that rose, when exactly one did.
  static R Raised(const std::array<int32_t, 4>& a_before) {
    // Compares with the levels the caller names, not with an earlier roll. After a redo it finds
    // the second bonus only because the first has gone back to its starting level.
    for (int32_t t = 0; t < ParamReborn::kNum; ++t)
      if (SaveData::Instance().m_Reborn[static_cast<size_t>(t)] != a_before[static_cast<size_t>(t)])
        return static_cast<R>(t);
    // The failure is recorded but the test goes on, so the value returned is one that names no
    // bonus.
    ADD_FAILURE() << "no bonus rose";
    return R::Num;
  }
};

}  // namespace

// The record gets a value other than the starting one in everything a reincarnation clears, and in
// the two combo counts it keeps, so a field that is wrongly kept or wrongly cleared stands out.
TEST_F(RebornWindow, AtStageEighteenItGainsOneLevelAndStartsAgainWithNothingButTheBonusAndTheCombos) {
  Json record = Fight(18, 2);
  record["m_CoinNum"] = 54321;
  record["m_UpgradeUnlock"] = Unlocked();
  record["m_Upgrade"] = {3, 2, 1, 4, 0, 0, 0};
  record["m_PlayerLife"] = 3;
  record["m_BlockTenComboCnt"] = 4;
  record["m_BlockComboBoostCnt"] = 2;
  record["m_BlockRed"] = 120;
  StartEncoded(record);
  ASSERT_EQ(Play("until TouchWait\nframes 2"), "");
  EXPECT_TRUE(Footer("footer/btn_reborn")->activeSelf());
  EXPECT_TRUE(Footer("footer/btn_reborn/rim")->activeSelf()) << "it is open";

  // The script opens with a wait for TouchWait, so it can follow a script that has already reached
  // it.
  ASSERT_EQ(Play(kToFirstResult), "");
  ASSERT_EQ(Window().GetMode(), UIReborn::eMode::Result);
  EXPECT_EQ(Save().GetRebornTotalCount(), 1) << "one level at stage 18";
  EXPECT_EQ(Save().m_RebornCount, 1);
  EXPECT_FALSE(Panel().IsRetryOffered()) << "54321 coins do not pay a redo of 1000000";
  // The saved coins are already 0 here while the footer still shows the old sum, so the display
  // must not be refreshed from the record during the result.
  EXPECT_EQ(Map().hud().coinText()->text, "54321") << "the footer shows the coins given up";
  EXPECT_EQ(OnDisk()["m_CoinNum"], 0) << "the roll is written at once";

  // The modes are awaited in the order they must come: the coins, the entry of the stage, then the
  // wait for a touch. A skipped mode would make its wait fail.
  ASSERT_EQ(Play("tap RebornResult/btn_ok\n"
                 "until TransmigrateCoinUpg 5\n"
                 "until StageIn 60\n"
                 "until TouchWait"),
            "");
  EXPECT_EQ(Save().m_NowStageLevel, 1);
  EXPECT_EQ(Save().m_NowStageEnemy, 1);
  EXPECT_EQ(Save().m_CoinNum, 0);
  EXPECT_EQ(Save().m_Upgrade, (std::array<int32_t, 7>{}));
  EXPECT_EQ(Save().m_PlayerLife, 5);
  EXPECT_EQ(Save().m_BlockRed, 0);
  EXPECT_EQ(Save().m_BlockTenComboCnt, 4);
  EXPECT_EQ(Save().m_BlockComboBoostCnt, 2);
  // The highest stage reached outlives the reset, although the current stage is 1 again.
  EXPECT_EQ(Save().m_RecodeStageMax, 18);
  EXPECT_EQ(Map().enemy()->m_MonsterId, ParamEnemy::eMonster::Slime);
  EXPECT_EQ(Save().m_EnmeyHp, 20);
  EXPECT_EQ(Map().hud().coinText()->text, "0");
  EXPECT_TRUE(Footer("footer/btn_reborn")->activeSelf()) << "a player who reincarnated keeps the button";
  // The button and its rim follow different rules: a bonus from an earlier life is enough to show
  // the button, but the rim needs a stage at which reincarnating is open.
  EXPECT_FALSE(Footer("footer/btn_reborn/rim")->activeSelf()) << "but stage 1 is not open";
  EXPECT_EQ(Map().windows().reborn(), nullptr);
}

// The coins equal the price, the smallest sum that may pay it: 1000000 - 1000000 leaves 0, so the
// offer must vanish after one redo.
TEST_F(RebornWindow, ARedoPaidWithExactlyItsPriceLeavesNoCoinsAndNoFurtherRedo) {
  Json record = Fight(18, 2);
  record["m_CoinNum"] = 1000000;
  StartEncoded(record);
  auto analytics = std::make_shared<RecordingAnalytics>();
  AnalyticsScript::SetProvider(analytics);
  ASSERT_EQ(Play(kToFirstResult), "");
  // The record starts without bonuses, so whichever level is no longer 0 is the one the reel
  // chose. The draw is not fixed here, and the rest of the test works with any result.
  const R first = Raised({0, 0, 0, 0});
  ASSERT_TRUE(Panel().IsRetryOffered());
  EXPECT_FALSE(engine::SearchPath(Panel().element(), "btn_no/off")->activeSelf());
  EXPECT_EQ(Text(Panel().element(), "btn_no/text_cost"), "1000000");
  EXPECT_EQ(Text(Panel().element(), "coin/text_num"), "1000000");

  ASSERT_EQ(Play("tap RebornResult/btn_no\nframes 200"), "");
  ASSERT_EQ(Window().GetMode(), UIReborn::eMode::Result) << "a second roll, no second confirmation";
  EXPECT_EQ(Window().GetCoin(), 0);
  EXPECT_EQ(Map().hud().coinText()->text, "0");
  // The first roll's level is taken back before the new one counts, which keeps the total at 1
  // instead of 2.
  EXPECT_EQ(Save().GetRebornCount(first), 0) << "the redo gave its level back";
  EXPECT_EQ(Save().GetRebornTotalCount(), 1);
  const R second = Raised({0, 0, 0, 0});
  EXPECT_NE(second, first) << "among the other bonuses";
  // Counts reincarnations and not rolls, so a redo leaves it alone.
  EXPECT_EQ(Save().m_RebornCount, 1);
  EXPECT_FALSE(Panel().IsRetryOffered());
  EXPECT_TRUE(engine::SearchPath(Panel().element(), "btn_no/off")->activeSelf()) << "the redo looks unavailable";

  // The empty result of Play means that the button still accepts the tap. The refusal comes from
  // the window, which neither rolls again nor takes the level away.
  ASSERT_EQ(Play("tap RebornResult/btn_no\nframes 5"), "") << "a refused redo only sounds";
  EXPECT_EQ(Window().GetMode(), UIReborn::eMode::Result);
  EXPECT_EQ(Save().GetRebornCount(second), 1);
  ASSERT_EQ(Play("tap RebornResult/btn_ok\nuntil StageIn 60"), "");

  // One reincarnation, one event, sent before the record let the stage go.
  ASSERT_EQ(analytics->events().size(), 1u);
  EXPECT_EQ(analytics->events()[0].name, "Reborn");
  std::map<std::string, int64_t> values;
  for (const auto& field : analytics->events()[0].values)
    values[field.name] = std::visit([](auto v) { return int64_t{v}; }, field.value);
  // The stage left behind, not the stage 1 the player lands on. A field missing from the event
  // would read as 0 from the map and fail as well.
  EXPECT_EQ(values["Stage"], 18);
  EXPECT_EQ(values["RebornCount"], 1);
  AnalyticsScript::Reset();
}

// All four bonuses start at 85, so the outcome is the same whichever one the reel picks: 85 + 8
// would be 93, and the cap makes it 90.
TEST_F(RebornWindow, ABonusAtEightyFiveIsCappedAtNinetyByEightLevelsAndARedoSetsItBack) {
  Json record = Fight(62, 2);
  record["m_CoinNum"] = 3000000;
  record["m_Reborn"] = {85, 85, 85, 85};
  // One earlier reincarnation makes this the second, which doubles the price of a redo from
  // 1000000 to 2000000.
  record["m_RebornCount"] = 1;
  StartEncoded(record);
  ASSERT_EQ(ParamCalc::CalcRebornLvUpNum(62), 8);
  ASSERT_EQ(Play(kToFirstResult), "");
  const R first = Raised({85, 85, 85, 85});
  EXPECT_EQ(Save().GetRebornCount(first), 90);
  EXPECT_EQ(Text(Panel().element(), "text_lva"), "Lv.85");
  EXPECT_EQ(Text(Panel().element(), "text_lvb"), "Lv.90");
  // The panel bonus is shown as a plain number and the others as percentages, so the expected text
  // depends on the draw.
  const std::string value = first == R::PaneCount ? "999" : "1000%";
  EXPECT_EQ(Text(Panel().element(), "text_numb"), value);
  EXPECT_EQ(Text(Panel().element(), "btn_no/text_cost"), "2000000") << "the second reincarnation's redo price";

  ASSERT_EQ(Play("tap RebornResult/btn_no\nframes 200"), "");
  // A redo must restore the level held before the roll. Taking the 8 rolled levels off the capped
  // 90 would give 82 instead.
  EXPECT_EQ(Save().GetRebornCount(first), 85);
  // 3000000 less the price of 2000000.
  EXPECT_EQ(Window().GetCoin(), 1000000);
}

TEST_F(RebornWindow, TheFooterButtonWaitsForStageSeventeenUnlessThePlayerHasReincarnated) {
  struct Case {
    int32_t m_Stage;
    bool m_Satan;
    std::array<int32_t, 4> m_Bonus;
    bool m_Shown;
  };
  // The three cases are stage 16 without a bonus, stage 16 with a single level in one bonus, and
  // stage 17 during Satan's fight. The last shows that Satan's fight at 17 does not yet count as
  // having reached that stage.
  for (const Case c : {Case{16, false, {0, 0, 0, 0}, false}, Case{16, false, {0, 1, 0, 0}, true},
                       Case{17, true, {0, 0, 0, 0}, false}}) {
    Json record = Fight(c.m_Stage, 1);
    record["m_Reborn"] = c.m_Bonus;
    if (c.m_Satan) {
      record["m_EnemySatan"] = true;
      // Both are set to the same number, so the fight starts at full hit points. A record with
      // more than the full would be mended on loading.
      record["m_EnmeyHp"] = record["m_EnemySatanHp"] = 5000;
    }
    StartEncoded(record);
    ASSERT_EQ(Play("until TouchWait\nframes 2"), "");
    EXPECT_EQ(Footer("footer/btn_reborn")->activeSelf(), c.m_Shown) << "stage " << c.m_Stage;
    // The rim stays dark in all three cases, even where an earlier bonus shows the button.
    EXPECT_FALSE(Footer("footer/btn_reborn/rim")->activeSelf()) << "stage " << c.m_Stage;
  }
}

TEST_F(RebornWindow, BeforeStageSeventeenTheWindowOnlyShowsTheBonusesAndRefusesToGoOn) {
  Json record = Fight(12, 2);
  // Without a bonus the button would be hidden at stage 12, and the window could not be opened at
  // all.
  record["m_Reborn"] = {3, 0, 0, 0};
  StartEncoded(record);
  ASSERT_EQ(Play("until TouchWait\nframes 3\ntap footer/btn_reborn\nuntil RebornMenu 5\nframes 10\n"
                 "tap Reborn/btn_ok\nframes 3"),
            "");
  // The tap on the button was taken without a script error, yet the window is still on its first
  // page.
  EXPECT_EQ(Window().GetMode(), UIReborn::eMode::Status);
  EXPECT_FALSE(Window().IsButtonEnabled());
  engine::Element* window = Window().m_goUIReborn.get();
  EXPECT_TRUE(engine::SearchChild(window, "text_cost")->activeSelf());
  EXPECT_EQ(Text(window, "text_cost"), "Unlock on stage 17");
  EXPECT_EQ(Text(window, "text_stagenum"), "12");
  EXPECT_EQ(Text(window, "list/0/text_num"), "129") << "the panel maximum at level 3";
  // No roll is possible yet, so no row may promise a gain.
  for (const char* row : {"list/0/plus", "list/1/plus", "list/2/plus", "list/3/plus"})
    EXPECT_FALSE(engine::SearchPath(window, row)->activeSelf()) << row;
  ASSERT_EQ(Play("tap Reborn/bg\nuntil TouchWait 30"), "");
  EXPECT_EQ(Save().m_RebornCount, 0);
  EXPECT_EQ(Save().m_NowStageLevel, 12);
}

// The confirmation is the point of no return: before it the back key drops everything, after it
// the key must do nothing.
TEST_F(RebornWindow, TheBackKeyClosesTheWindowBeforeTheRollAndNotAfter) {
  Json record = Fight(18, 2);
  record["m_CoinNum"] = 777;
  StartEncoded(record);
  // NEXT has already been pressed, so the back key is tried on the confirmation page. It closes
  // the whole window there instead of turning back one page.
  ASSERT_EQ(Play("until TouchWait\nframes 3\ntap footer/btn_reborn\nuntil RebornMenu 5\nframes 10\n"
                 "tap Reborn/btn_ok\nframes 2\nback\nuntil TouchWait 30"),
            "");
  EXPECT_EQ(Save().m_CoinNum, 777) << "nothing given up";
  EXPECT_EQ(Save().m_NowStageLevel, 18);
  EXPECT_EQ(Save().m_RebornCount, 0) << "closed before the confirmation";

  // Goes on in the same game, which also shows that a closed window can be opened again and used
  // to the end.
  ASSERT_EQ(Play(kToFirstResult), "");
  ASSERT_EQ(Play("back\nframes 3"), "");
  EXPECT_EQ(Map().GetMode(), MapMgr::eMode::RebornMenu) << "a reincarnation under way is not undone";
  EXPECT_FALSE(Map().QuitRequested());
  // The ignored back key must not have blocked the result's own button.
  ASSERT_EQ(Play("tap RebornResult/btn_ok\nuntil StageIn 60"), "");
}

TEST_F(RebornWindow, TheStatusPageShowsWhatARollNowWouldAddAndSatansNameDuringItsFight) {
  Json record = Fight(33, 2);
  // Levels around the cap of 90, with a gain of 3 at stage 33: 87 + 3 reaches 90 and shows the
  // maximum, 86 + 3 = 89 stays below it and shows the gain, and 90 has nothing left to add.
  record["m_Reborn"] = {87, 86, 0, 90};
  StartEncoded(record);
  ASSERT_EQ(ParamCalc::CalcRebornLvUpNum(33), 3);
  ASSERT_EQ(Play("until TouchWait\nframes 3\ntap footer/btn_reborn\nuntil RebornMenu 5\nframes 10"), "");
  engine::Element* window = Window().m_goUIReborn.get();
  EXPECT_EQ(Text(window, "list/0/text_plus"), "Lv.MAX") << "87 and 3 would pass 90";
  EXPECT_EQ(Text(window, "list/1/text_plus"), "+ Lv.3");
  EXPECT_EQ(Text(window, "list/3/text_plus"), "Lv.MAX");
  EXPECT_FALSE(engine::SearchChild(window, "text_cost")->activeSelf()) << "no unlock notice once open";
  // The candidates keep the order of the bonus types. The one at index 3 is left out, so the reel
  // cannot land on a bonus that would gain nothing.
  EXPECT_EQ(Window().Session().m_RebornTypeList, (std::vector<R>{R::PaneCount, R::Coin, R::Damage}))
      << "a bonus at 90 is no candidate";

  // A second game, at a stage high enough to be open, to show that the label gives the name in
  // place of the number 21 while Satan is the enemy.
  Json satan = Fight(21, 1);
  satan["m_EnemySatan"] = true;
  satan["m_EnmeyHp"] = satan["m_EnemySatanHp"] = 5000;
  StartEncoded(satan);
  ASSERT_EQ(Play("until TouchWait\nframes 3\ntap footer/btn_reborn\nuntil RebornMenu 5\nframes 10"), "");
  EXPECT_EQ(Text(Window().m_goUIReborn.get(), "text_stagenum"), "Satan");
}
