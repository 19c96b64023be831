// Buying upgrades as a player does: from saved games, through the coin
// counter, the upgrade window and its rows.

#include "EncodedGame.h"
#include "engine/ElementSearch.h"
#include "ui/UIUpgrade.h"
#include "ui/UIUpgradeList.h"

using scriptedgame::EncodedGame;
using U = ParamUpgrade::eType;

namespace {

// Leaves the upgrade window open and popped in, ready for taps on its rows. Tests that go through
// Window or Row play this first.
constexpr const char* kOpen =
    "until TouchWait\n"
    "tap footer/btn_coin\n"
    "until UpgradeMenu 5\n"
    "frames 12      # the window pops in\n";

class UpgradeWindow : public EncodedGame {
 protected:
  UIUpgrade& Window() {
    UIUpgrade* window = Map().windows().upgrades();
    EXPECT_NE(window, nullptr);
    return *window;
  }
  UIUpgradeList& Row(U a_type) { return *Window().Row(static_cast<int32_t>(a_type)); }
  static std::string Text(const engine::Element* a_row, const char* a_name) {
    const engine::Element* e = engine::SearchChild(const_cast<engine::Element*>(a_row), a_name);
    return e && e->text() ? e->text()->text : "(none)";
  }
  bool RimShown() { return engine::SearchPath(Map().screen(), "footer/btn_coin/rim")->activeSelf(); }
};

}  // namespace

// Every row is unlocked, so only the balance decides: 999 is one coin short of the 1000 that a
// first level costs. The rim must agree with CheckUpgrade in both cases.
TEST_F(UpgradeWindow, TheCoinCounterLightsUpFromTheFirstAffordablePrice) {
  for (const auto& [coins, affordable] : {std::pair{999, false}, std::pair{1000, true}}) {
    Json record = Fight(1, 2);
    record["m_CoinNum"] = coins;
    record["m_UpgradeUnlock"] = Unlocked();
    StartEncoded(record);
    ASSERT_EQ(Play("until TouchWait\nframes 2"), "");
    EXPECT_EQ(Map().CheckUpgrade(), affordable) << coins << " coins";
    EXPECT_EQ(RimShown(), affordable) << coins << " coins";
  }
}

TEST_F(UpgradeWindow, BuyingRedDamageTakesItsPriceRaisesTheLevelWritesTheGameAndRefreshesEveryRow) {
  Json record = Fight(1, 2);
  record["m_CoinNum"] = 1500;
  record["m_UpgradeUnlock"] = Unlocked();
  StartEncoded(record);
  ASSERT_EQ(Play(kOpen), "");
  EXPECT_EQ(Text(Row(U::PaneRed).element(), "text_coin"), "1000");
  EXPECT_EQ(Text(Row(U::PaneRed).element(), "text_num"), "100%");
  EXPECT_EQ(Text(Row(U::PaneRed).element(), "text_main"), "+ 10 %");
  EXPECT_TRUE(Row(U::PaneBlue).IsBuyable());

  ASSERT_EQ(Play("tap Upgrade/list/0/btn\nframes 1"), "");
  EXPECT_EQ(Save().m_CoinNum, 500);
  EXPECT_EQ(Save().GetUpgradeCount(U::PaneRed), 1);
  const Json disk = OnDisk();
  EXPECT_EQ(disk["m_CoinNum"], 500) << "the purchase is on disk at once";
  EXPECT_EQ(disk["m_Upgrade"][0], 1);
  EXPECT_EQ(Text(Row(U::PaneRed).element(), "text_coin"), "2000") << "the next level's price";
  EXPECT_EQ(Text(Row(U::PaneRed).element(), "text_num"), "110%");
  EXPECT_FALSE(Row(U::PaneBlue).IsBuyable()) << "the other rows judge the new balance";
  EXPECT_TRUE(engine::SearchPath(Row(U::PaneBlue).element(), "btn/off")->activeSelf()) << "and look it";
  EXPECT_EQ(Text(Window().m_goUIUpgrade.get(), "text_num"), "500");

  ASSERT_EQ(Play("tap Upgrade/list/1/btn\nframes 1"), "") << "a row too dear still answers";
  EXPECT_EQ(Save().m_CoinNum, 500);
  EXPECT_EQ(Save().GetUpgradeCount(U::PaneBlue), 0);

  ASSERT_EQ(Play("tap Upgrade/btn_close\nuntil TouchWait 30"), "");
  EXPECT_EQ(Map().hud().coinText()->text, "500");
  EXPECT_FALSE(RimShown()) << "nothing is affordable with 500";
  EXPECT_EQ(Save().GetAttack(0, 100), 110) << "red panels hit harder";
}

// The price is 2000 times the stage times the next level: at stage 3 that is 6000 for the first
// level and 12000 for the second. With 100000 coins in hand, only the kind of enemy can lock the
// row.
TEST_F(UpgradeWindow, TheBossStepRowOpensOnlyAgainstABossAndCostsTwoThousandPerStageLevel) {
  struct Case {
    int32_t m_Enemy;
    bool m_Buyable;
    const char* m_Icon;
  };
  for (const Case c : {Case{2, false, "icon/upgrade_locked"}, Case{5, true, "icon/upgrade/9"}}) {
    Json record = Fight(3, c.m_Enemy);
    record["m_CoinNum"] = 100000;
    record["m_UpgradeUnlock"] = Unlocked();
    if (c.m_Enemy == 5) record["m_EnemyBossEncount"] = true;
    StartEncoded(record);
    ASSERT_EQ(Play(kOpen), "");
    UIUpgradeList& row = Row(U::SatanBattleTurnUp);
    EXPECT_EQ(row.IsBuyable(), c.m_Buyable) << "enemy " << c.m_Enemy;
    EXPECT_EQ(row.m_ImgIcon->sprite, c.m_Icon);
    EXPECT_EQ(Text(row.element(), "text_coin"), "6000") << "the price shows either way";
    EXPECT_FALSE(engine::SearchChild(row.element(), "text_num")->activeSelf()) << "no current value line";
  }
  // The loop's last case, enemy 5, is still running with its window open, so the boss case has to
  // stay last for the purchase below to work.
  const int32_t steps = Map().GetBattleTurnCount();
  ASSERT_EQ(Play("tap Upgrade/list/6/btn\nframes 1"), "");
  EXPECT_EQ(Save().m_CoinNum, 94000);
  EXPECT_EQ(Map().GetBattleTurnCount(), steps + 15);
  EXPECT_EQ(Text(Row(U::SatanBattleTurnUp).element(), "text_coin"), "12000");
}

// The record sets no m_UpgradeUnlock, and 50000 coins rule out the price as the reason for a
// locked row. One hit point lets a single move win the fight.
TEST_F(UpgradeWindow, AFreshRecordShowsEveryRowLockedUntilTheFirstVictory) {
  Json record = Fight(1, 1);
  record["m_CoinNum"] = 50000;
  record["m_EnmeyHp"] = 1;
  StartEncoded(record);
  ASSERT_EQ(Play(kOpen), "");
  for (int32_t t = 0; t < ParamUpgrade::kNum; ++t) {
    EXPECT_FALSE(Row(static_cast<U>(t)).IsBuyable()) << "row " << t;
    EXPECT_EQ(Row(static_cast<U>(t)).m_ImgIcon->sprite, "icon/upgrade_locked") << "row " << t;
  }
  EXPECT_FALSE(Map().CheckUpgrade());
  // The window has to close before the board can take the move that wins the fight.
  ASSERT_EQ(Play("back\nuntil TouchWait 30\n"
                 "cell 5 4\n"
                 "until Result\n"
                 "frames 1"),
            "");
  for (int32_t t = 0; t < ParamUpgrade::kNum; ++t) EXPECT_TRUE(Save().IsUpgUnlock(static_cast<U>(t))) << t;
}

TEST_F(UpgradeWindow, TouchingTheCoinCounterAgainReplacesTheWindow) {
  Json record = Fight(1, 2);
  record["m_CoinNum"] = 3000;
  record["m_UpgradeUnlock"] = Unlocked();
  StartEncoded(record);
  auto windows = [&] {
    std::vector<UIUpgrade*> found;
    for (const auto& child : Host().uiCanvas()->children())
      if (auto w = child->GetBehaviour<UIUpgrade>()) found.push_back(w.get());
    return found;
  };
  ASSERT_EQ(Play("until TouchWait\ntap footer/btn_coin\ntap footer/btn_coin\nframes 1"), "");
  ASSERT_EQ(windows().size(), 2u);
  EXPECT_TRUE(windows()[0]->IsClosing());
  EXPECT_EQ(windows()[1], Map().windows().upgrades());
  ASSERT_EQ(Play("frames 20\ntap Upgrade/list/2/btn\nframes 1"), "");
  EXPECT_EQ(Save().GetUpgradeCount(U::PaneGreen), 1);
  EXPECT_EQ(windows().size(), 1u) << "the replaced window is gone";
  ASSERT_EQ(Play("back\nuntil TouchWait 30"), "") << "the back key closes it";
}

// The balance covers every price, so a refusal can only come from the level. Red stands at its
// highest, 989, blue one below at 988, and SkillRed at its highest, 100.
TEST_F(UpgradeWindow, ARowAtItsHighestLevelStillShowsThePriceOfTheLevelItCannotBuy) {
  Json record = Fight(1, 2);
  record["m_CoinNum"] = 999999999;
  record["m_UpgradeUnlock"] = Unlocked();
  record["m_Upgrade"] = {989, 988, 0, 100, 0, 0, 0};
  StartEncoded(record);
  ASSERT_EQ(Play(kOpen), "");
  struct Case {
    U m_Type;
    bool m_Buyable;
    const char* m_Price;
    const char* m_Value;
  };
  // Damage rows ask 1000 times the next level, so 989 shows 990000, and their value is 100 percent
  // plus 10 per level, so 9990%. SkillRed asks 5000 times the next level: 101 gives 505000.
  for (const Case c : {Case{U::PaneRed, false, "990000", "9990%"}, Case{U::PaneBlue, true, "989000", "9980%"},
                       Case{U::SkillRed, false, "505000", "100"}}) {
    UIUpgradeList& row = Row(c.m_Type);
    EXPECT_EQ(row.IsBuyable(), c.m_Buyable) << static_cast<int>(c.m_Type);
    EXPECT_EQ(Text(row.element(), "text_coin"), c.m_Price) << static_cast<int>(c.m_Type);
    EXPECT_EQ(Text(row.element(), "text_num"), c.m_Value) << static_cast<int>(c.m_Type);
  }
  // The tap itself is accepted, as on a row too dear, but neither the level nor the balance may
  // move.
  ASSERT_EQ(Play("tap Upgrade/list/0/btn\nframes 1"), "");
  EXPECT_EQ(Save().GetUpgradeCount(U::PaneRed), 989) << "no level past the highest";
  EXPECT_EQ(Save().m_CoinNum, 999999999);
}
