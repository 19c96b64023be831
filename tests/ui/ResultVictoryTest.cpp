/*
 * Checks the victory window from the reward it lists to the payment made when its button is
 * tapped, and how result windows replace and close one another. CreateResult works out the texts
 * from the save record and the enemy, so the record has to be filled in before the call. Coins,
 * the save hook and the advance hook wait for the tap, whereas upgrades unlock as the window is
 * created. A window that is closing still exists for some frames, and several tests make sure its
 * buttons no longer act.
 */
#include "ResultFixture.h"
#include "save/ParamCalc.h"
#include "tables/ParamReborn.h"

namespace {

using resulttest::ResultFixture;

}  // namespace

TEST_F(ResultFixture, WorkedVictoryShowsTheBreakdownAndPaysItOnTheButton) {
  struct Case {
    int32_t rebornCoinLv;
    int32_t coins;
    const char* tensei;
    const char* earned;
    const char* balance;
    int32_t paidBalance;
  };
  // The parts are 700 for the foe, 150 for the excess damage, 500 for taking no damage and 4500
  // more, 5850 in all. The 150 comes from a strength of -14 at stage 1: trunc(sqrt 14) is 3, times
  // 1, times 50. Added to 1000 coins this gives a balance of 6850.
  const Case cases[] = {
      {0, 1000, "", "5850", "6850", 6850},
      // 5850 x 110 % in single precision, rounded.
      {1, 1000, "110%", "6435", "7435", 7435},
      // The balance line promises no more than the coin ceiling lets the payment give.
      {0, ParamCalc::kCoinMax - 100, "", "5850", "999999999", ParamCalc::kCoinMax},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.balance);
    SaveData::Reset();
    ParamStage::Reset();
    SaveData& save = SaveData::Instance();
    save.m_CoinNum = c.coins;
    // Three earlier victories make this foe number 4 in the title.
    save.m_EnmeyDeadCnt = 3;
    // Level 0 hides the percentage line and leaves its text empty; level 1 shows 110%.
    save.m_Reborn[static_cast<size_t>(ParamReborn::eType::Coin)] = c.rebornCoinLv;
    ParamEnemy& slime = WorkedSlimeVictory();
    const int adv0 = advanced, saves0 = saves;

    windows->CreateResult(slime, 1);
    EXPECT_TRUE(windows->m_Result);
    Track();
    Frames(20);
    EXPECT_EQ(Text("text_title"), "Defeated Enemy #4\n" + slime.GetName() + "!");
    EXPECT_EQ(Text("text_head1"), "VICTORY");
    EXPECT_EQ(Text("text_cont0"), slime.GetName());
    EXPECT_EQ(Text("text_cont0num"), "700");
    EXPECT_EQ(Text("text_cont2num"), "150");
    EXPECT_EQ(Text("text_cont3"), "No Damage");
    EXPECT_EQ(Text("text_cont3num3"), "500");
    EXPECT_EQ(Text("text_cont4num"), "4500");
    EXPECT_TRUE(Shown("text_cont4"));
    EXPECT_EQ(Shown("text_cont5"), c.rebornCoinLv >= 1);
    EXPECT_EQ(Text("text_cont5num"), c.tensei);
    EXPECT_EQ(Text("text_cont6num"), c.earned);
    EXPECT_EQ(Text("coin/text_num"), c.balance);
    EXPECT_EQ(Text("text_btn"), "NEXT ENEMY");
    EXPECT_EQ(Text("text_cont"), "") << "a victory has no hint";
    EXPECT_EQ(save.m_CoinNum, c.coins) << "nothing is paid while the window shows";

    Tap("btn_ok");
    // In the last case only 100 coins fit under the ceiling, so the payment stops there although
    // 5850 were earned.
    EXPECT_EQ(save.m_CoinNum, c.paidBalance);
    EXPECT_EQ(advanced, adv0 + 1);
    EXPECT_EQ(saves, saves0 + 1);
    EXPECT_FALSE(windows->m_Result);
    // ResultWindows forgets the window on the tap, while the tracked element lives on until its
    // closing is done.
    EXPECT_FALSE(windows->m_UIResult);

    Frames(1);
    Tap("btn_ok");  // the window still shows while it closes
    EXPECT_EQ(save.m_CoinNum, c.paidBalance) << "a closing window pays once";
    EXPECT_EQ(advanced, adv0 + 1);
    // Half a second more at 1/20 s a frame, enough for the closing window to be destroyed and the
    // reference to turn false.
    Frames(10);
    EXPECT_FALSE(window) << "the window removes itself after closing";
  }
  EXPECT_TRUE(analytics->events().empty()) << "only Satan's results are reported";
}

TEST_F(ResultFixture, ButtonNamesTheNextStepOfTheSuccession) {
  struct Case {
    const char* what;
    bool satan;
    int32_t stage;
    int32_t enemy;
    const char* button;
  };
  // Enemy 2 has a successor in its stage, enemy 5 is the last one and leads to the next stage, and
  // the Satan flag overrides both even with enemy 1 set.
  for (const Case& c : {Case{"ordinary", false, 1, 2, "NEXT ENEMY"}, Case{"boss", false, 1, 5, "NEXT STAGE"},
                        Case{"satan", true, 5, 1, "CONTINUE"}}) {
    SCOPED_TRACE(c.what);
    SaveData& save = SaveData::Instance();
    save.m_NowStageLevel = c.stage;
    save.m_NowStageEnemy = c.enemy;
    save.m_EnemySatan = c.satan;
    save.m_EnmeyHp = 0;
    ParamEnemy& enemy = c.satan ? ParamStage::GetSatan(0, 1).GetMonster() : ParamStage::Get(c.stage, c.enemy).GetMonster();
    windows->CreateResult(enemy, c.stage);
    // The window of the previous case was never tapped shut, so the reference has to be moved to
    // the new one before its button is read.
    Track();
    Frames(1);
    EXPECT_EQ(Text("text_btn"), c.button);
  }
}

TEST_F(ResultFixture, SatanVictoryHasTheOneTimeLineAndNoSpeedLine) {
  SaveData& save = SaveData::Instance();
  save.m_NowStageLevel = 9;
  save.m_EnemySatan = true;
  save.m_EnemySatanDeadCnt = 1;  // this is Satan number 2
  // No escape so far means Satan fell at the first attempt, which earns the "One Time" line.
  save.m_EnemySatanEscapeCnt = 0;
  save.m_ClickIsTen = true;
  save.m_EnmeyHp = -400;
  // A quick win in three steps still brings no speed line against Satan.
  save.m_EnmeyStepCount = 3;
  ParamEnemy& satan = ParamStage::GetSatan(0, 2).GetMonster();
  windows->CreateResult(satan, 9);
  Track();
  Frames(20);
  EXPECT_EQ(Text("text_title"), "Defeated Satan #2!");
  EXPECT_EQ(Text("text_cont3"), "One Time");
  EXPECT_EQ(Text("text_cont3num3"), "100000");
  EXPECT_EQ(Text("text_cont2num"), "9000") << "trunc(sqrt 400) x 9 x 50";
  EXPECT_EQ(Text("text_cont0num"), std::to_string(satan.GetCoin()));
  EXPECT_FALSE(Shown("text_cont4"));
  // The total has exactly three parts, so the hidden line adds nothing to it.
  EXPECT_EQ(Text("text_cont6num"), std::to_string(satan.GetCoin() + 9000 + 100000));

  Tap("btn_ok");
  ASSERT_EQ(analytics->events().size(), 1u);
  EXPECT_EQ(analytics->events()[0].name, "ResultSatanDead");
  // The fresh record starts without coins, so the balance after the tap equals the reward.
  EXPECT_EQ(save.m_CoinNum, satan.GetCoin() + 9000 + 100000);
}

TEST_F(ResultFixture, FirstVictoryOfAFreshRecordUnlocksEveryUpgradeSilently) {
  SaveData& save = SaveData::Instance();
  ParamEnemy& slime = WorkedSlimeVictory();
  windows->CreateResult(slime, 1);
  // No button has been tapped yet: the unlocking is done by CreateResult itself.
  for (int32_t t = 0; t < ParamUpgrade::kNum; ++t)
    EXPECT_TRUE(save.IsUpgUnlock(static_cast<ParamUpgrade::eType>(t))) << t;
  // A notice would be a child of the tips layer, so an empty layer shows that none was opened.
  EXPECT_EQ(tips->childCount(), 0u) << "upgrades open from the start bring no notice";
}

TEST_F(ResultFixture, NewWindowClosesTheOldOneWhoseButtonsThenDoNothing) {
  ParamEnemy& slime = WorkedSlimeVictory();
  windows->CreateResult(slime, 1);
  // A plain pointer kept past the replacement. No frame runs after the second window opens, so the
  // closing window has not yet been destroyed when it is used below.
  UIResult* first = windows->m_UIResult.get();
  Frames(20);
  SaveData::Instance().m_EnmeyHp = 5;
  windows->CreateGameOverReuslt(slime);
  EXPECT_TRUE(first->IsClosing());
  EXPECT_NE(windows->m_UIResult.get(), first);
  const int32_t coins = SaveData::Instance().m_CoinNum;
  ASSERT_NE(first->m_goUIResult.get(), nullptr);
  // The first window's own button, reached directly: it is no longer the open one.
  engine::Button* ok = engine::FindChildStrict(first->m_goUIResult.get(), "btn_ok").button();
  ok->onClick({});
  // The first window was a victory with an unpaid reward; being replaced forfeits it, and its
  // button neither pays nor advances. The defeat window stays open.
  EXPECT_EQ(advanced, 0);
  EXPECT_EQ(SaveData::Instance().m_CoinNum, coins);
  EXPECT_TRUE(windows->m_Result);
}

TEST_F(ResultFixture, CloseAtOnceOnAnOpeningWindowFinishesOpeningThenLeavesNextFrame) {
  windows->CreateResult(WorkedSlimeVictory(), 1);
  UIResult* w = windows->m_UIResult.get();
  // Asked to close while still opening, the window must remember the request and act on it only
  // once it is showing.
  w->Close(0);
  int frames = 0;
  // The limit of 100 frames keeps a window that never finishes opening from hanging the test; the
  // assertion after the loop then fails.
  while (w->m_Act00 == UIResult::Opening && frames < 100) {
    Frames(1);
    ++frames;
  }
  ASSERT_EQ(w->m_Act00, UIResult::Showing);
  EXPECT_GT(frames, 1) << "the entry animation plays in full";
  Frames(1);
  EXPECT_EQ(w->m_Act00, UIResult::Showing) << "the countdown of 0 takes one frame";
  Frames(1);
  // The first frame after opening uses up the countdown and the second changes the state, which
  // also starts the "out" animation.
  EXPECT_EQ(w->m_Act00, UIResult::Closing);
  EXPECT_EQ(w->m_Anim->CurrentState(), "out");
}
