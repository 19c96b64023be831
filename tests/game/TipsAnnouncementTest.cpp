// The tips as a new player meets them in battle: from saved fights made with
// pelorix-save encode, told at once or by a notification, in the order of the
// tips table, page by page.

#include <set>
#include <string>

#include "TipsGame.h"

using scriptedgame::Board;
using scriptedgame::kLetItGo;
using scriptedgame::kStuck;
using scriptedgame::TipsGame;
using T = ParamTipsData::eTips;
using ID = TextData::eID;
using Json = nlohmann::json;

namespace {

class BattleTips : public TipsGame {
 protected:
  std::string Head() { return TextAt("Tips/text_head1"); }
  std::string Button() { return TextAt("Tips/text_btn"); }
  std::string Picture() { return SpriteAt("Tips/icon"); }
  std::string Notice() { return TextAt("Info/text_main"); }

  // A fight where the ten-erase at the bottom right leaves the enemy
  // standing, with every tip told but "Erase Panels and Attack".
  static Json TenEraseFight() {
    Json record = Fight(1, 2);
    record["m_EnmeyHp"] = 100000;
    record["m_TipsLook"] = AllBut({Position(T::ID4)});
    return record;
  }
};

TEST_F(BattleTips, AFreshGameTellsTheFirstTipsInTheOrderOfTheTableEachAfterThePreviousIsClosed) {
  Json record = Fight(1, 1);  // four red 1s to sum, a red 6 on a red 4 to erase
  record["m_TipsLook"] = Told({});
  StartEncoded(record);

  ASSERT_EQ(Play("until Tips 10\nframes 1"), "") << "at the first wait, before any tap";
  EXPECT_EQ(Head(), Title(T::ID0));
  EXPECT_EQ(TextAt("Tips/text_title"), Text(ID::ZAM_TIPS_WINDOW_000));
  EXPECT_EQ(TextAt("Tips/text_main"), Text(ID::ZAM_TIPS_HINT_00_000));
  EXPECT_EQ(Picture(), "tips/1");
  EXPECT_EQ(Button(), Text(ID::ZAM_TIPS_HINT_BUTTON_001)) << "one page: OK";
  EXPECT_EQ(ToldNow(), (std::set<int32_t>{0}));
  EXPECT_EQ(Windows().back(), "Tips");

  // The board offers a ten-erase: "Panel Numbers" was pending too, and comes
  // once the first is closed.
  ASSERT_EQ(Play("tap Tips/btn_ok\nuntil TouchWait 10\nuntil Tips 5\n" + std::string(kLetItGo)), "");
  EXPECT_EQ(Head(), Title(T::ID3));
  EXPECT_EQ(Button(), Text(ID::ZAM_TIPS_HINT_BUTTON_000)) << "the first of two pages: NEXT";
  EXPECT_EQ(Picture(), "tips/5");
  ASSERT_EQ(Play("tap Tips/btn_ok\nframes 1"), "");
  EXPECT_EQ(TextAt("Tips/text_main"), Text(ID::ZAM_TIPS_HINT_03_001));
  EXPECT_EQ(Picture(), "tips/6");
  EXPECT_EQ(Button(), Text(ID::ZAM_TIPS_HINT_BUTTON_001));
  EXPECT_EQ(Map().GetMode(), MapMgr::eMode::Tips) << "turning a page keeps the window";

  ASSERT_EQ(Play("tap Tips/btn_ok\nuntil TouchWait 10\nframes 3\n" + std::string(kLetItGo)), "");
  EXPECT_FALSE(Shown("Tips")) << "nothing more is pending";
  EXPECT_EQ(ToldNow(), (std::set<int32_t>{0, 3}));

  // A move that hurts the enemy raises "Sum Panels and Attack".
  ASSERT_EQ(Play("cell 0 0\nuntil PaneAct 5\nuntil Tips 200\nframes 1"), "");
  EXPECT_EQ(Head(), Title(T::ID1));
  EXPECT_EQ(Save().m_ClickTotalCount, 1);

  // The ten-erase finishes the Slime: "Erase Panels and Attack" is raised, but
  // the Goblin coming on raises "Coins and Upgrading", which is lower in the
  // table, so it is told first and at once; the other waits for the next wait.
  ASSERT_EQ(Play("tap Tips/btn_close\nuntil TouchWait 10\nframes 3\ncell 5 4\nuntil Result 200\n"
                 "tap Result/btn_ok\nuntil EnemyIn 10\nuntil Tips 200\nframes 1"),
            "");
  EXPECT_EQ(Map().enemy()->m_MonsterId, ParamEnemy::eMonster::Goblin);
  EXPECT_EQ(Head(), Title(T::ID2));
  EXPECT_EQ(ToldNow(), (std::set<int32_t>{0, 1, 2, 3}));
  // The notices of the upgrades the victory opened go while the tip is read.
  ASSERT_EQ(Play("frames 60\ntap Tips/bg\nuntil TouchWait 10\nframes 3"), "")
      << "the background closes it on its first page";
  EXPECT_TRUE(Shown("Info"));
  EXPECT_EQ(TextAt("Info/text_title"), Text(ID::ZAM_NOTIFY_TIPS_000));
  EXPECT_EQ(Notice(), Title(T::ID4));
  EXPECT_EQ(SpriteAt("Info/icon"), "icon/tips_notify");
  EXPECT_EQ(ToldNow(), (std::set<int32_t>{0, 1, 2, 3, 4}));
  EXPECT_EQ(Map().GetMode(), MapMgr::eMode::TouchWait) << "a notification does not hold the fight";
}

constexpr const char* kTenErase =
    "until TouchWait\nframes 3\ncell 5 4\nuntil PaneAct 5\nuntil TouchWait 200\nframes 2\n";

// A window is filled as it is made: the first frame it can be drawn in shows
// its own tip, never its template's picture or empty labels.
TEST_F(BattleTips, ATipsWindowShowsItsTipFromTheFrameItOpens) {
  Json record = Fight(1, 1);  // a red 6 on a red 4: "Panel Numbers" is due
  record["m_TipsLook"] = AllBut({Position(T::ID3)});
  StartEncoded(record);
  for (int frame = 0; !Shown("Tips"); ++frame) {
    ASSERT_LT(frame, 2000) << "no tips window";
    ASSERT_EQ(Play("frames 1"), "");
  }
  EXPECT_EQ(Head(), Title(T::ID3));
  EXPECT_EQ(TextAt("Tips/text_main"), Text(ID::ZAM_TIPS_HINT_03_000));
  EXPECT_EQ(Picture(), "tips/5");
  EXPECT_EQ(Button(), Text(ID::ZAM_TIPS_HINT_BUTTON_000));
  EXPECT_EQ(TextAt("Tips/text_title"), Text(ID::ZAM_TIPS_WINDOW_000));
}

TEST_F(BattleTips, ANotifiedTipOpensWhenTappedWithinFiveSeconds) {
  StartEncoded(TenEraseFight());
  ASSERT_EQ(Play(kTenErase), "");
  ASSERT_EQ(Notice(), Title(T::ID4));
  ASSERT_EQ(Play("frames 50      # four seconds at the wait's pace\ntap Info/text_main\nframes 1"), "")
      << "a tap anywhere on it";
  EXPECT_FALSE(Map().tips().notice()) << "the notification is let go at once";
  ASSERT_EQ(Play("until Tips 3\n" + std::string(kLetItGo)), "");
  EXPECT_FALSE(Shown("Info"));
  EXPECT_EQ(Head(), Title(T::ID4));
  EXPECT_EQ(Button(), Text(ID::ZAM_TIPS_HINT_BUTTON_000));
  ASSERT_EQ(Play("tap Tips/btn_ok\ntap Tips/btn_ok\nuntil TouchWait 10"), "") << "NEXT, then OK";
  EXPECT_FALSE(Map().tips().window());
}

TEST_F(BattleTips, ANotifiedTipLeftForFiveSecondsIsMissedYetCountsAsTold) {
  StartEncoded(TenEraseFight());
  ASSERT_EQ(Play(kTenErase), "");
  ASSERT_TRUE(Shown("Info"));
  ASSERT_EQ(Play("frames 70      # just under six seconds"), "");
  EXPECT_FALSE(Shown("Info"));
  EXPECT_EQ(Play("tap Info"), "line 1: no element \"Info\" under \"Scene\"");
  EXPECT_EQ(Map().GetMode(), MapMgr::eMode::TouchWait);
  EXPECT_TRUE(Save().IsTipsLook(4));

  // The next wait saves the record; a later run never tells it again.
  ASSERT_EQ(Play("cell 0 0\nuntil PaneAct 5\nuntil TouchWait 200"), "");
  EXPECT_EQ(OnDisk()["m_TipsLook"][4], true);
  Json later = OnDisk();
  later["m_BlockInfo"] = Board(scriptedgame::kSumThenTen);
  StartEncoded(later);
  ASSERT_EQ(Play(kTenErase), "") << "another ten-erase";
  EXPECT_FALSE(Shown("Info"));
}

// A newcomer playing on while a notification is up is not held back: the tap
// is a move, and the notification stays to be read until its own time is up.
TEST_F(BattleTips, ABoardTapWhileTheNotificationIsUpIsAMoveAndTheNotificationStays) {
  StartEncoded(TenEraseFight());
  ASSERT_EQ(Play(kTenErase), "");
  const int64_t moves = Save().m_ClickTotalCount;
  ASSERT_EQ(Play("cell 0 0\nuntil PaneAct 5"), "");
  EXPECT_EQ(Save().m_ClickTotalCount, moves + 1) << "the tap went to the board";
  EXPECT_TRUE(Shown("Info"));
  ASSERT_EQ(Play("tap Info/text_main\nuntil Tips 200"), "") << "it still opens its tip";
  EXPECT_EQ(Head(), Title(T::ID4));
}

struct WaitCase {
  const char* name;
  T tip;
  Json changes;  // fields of the saved fight
};

class TipsOnWaiting : public BattleTips, public ::testing::WithParamInterface<WaitCase> {};

// Each condition tested when the fight starts waiting, alone untold: told at
// the first wait, at once or by notification as the table says.
TEST_P(TipsOnWaiting, IsToldAtTheFirstWait) {
  const WaitCase& c = GetParam();
  const int32_t position = Position(c.tip);
  Json record = Fight(1, 2);
  record.update(c.changes);
  record["m_EnmeyHp"] = ParamStage::Get(record["m_NowStageLevel"], record["m_NowStageEnemy"]).GetMonster().GetHpMax();
  record["m_TipsLook"] = AllBut({position});
  StartEncoded(record);
  ASSERT_EQ(Play("until TouchWait\nframes 3"), "");
  EXPECT_EQ(ToldNow().size(), static_cast<size_t>(SaveData::kTipsNum)) << "told: position " << position;
  if (ParamTips::Get(position).m_CoerceDisp) {
    EXPECT_EQ(Map().GetMode(), MapMgr::eMode::Tips);
    ASSERT_EQ(Play("frames 1"), "");
    EXPECT_EQ(Head(), Title(c.tip));
  } else {
    EXPECT_EQ(Map().GetMode(), MapMgr::eMode::TouchWait);
    EXPECT_EQ(Notice(), Title(c.tip));
  }
}

const scriptedgame::Rows kMaxPanel = {
    "R1 R1 R1 R1 G1 B99",
    "B1 G1 B1 G1 B1 G1",
    "G1 B1 G1 B1 G1 B1",
    "B1 G1 B1 G1 B1 R6",
    "G1 B1 G1 B1 G1 R4",
};

INSTANTIATE_TEST_SUITE_P(
    Conditions, TipsOnWaiting,
    ::testing::Values(WaitCase{"SumPanelsAlways", T::ID0, Json::object()},
                      WaitCase{"PanelNumbersWithATenOnTheBoard", T::ID3, Json::object()},
                      WaitCase{"EraserGaugeFull", T::ID5, {{"m_BlockRed", 999}}},
                      WaitCase{"SliderGaugeFull", T::ID6, {{"m_BlockBlue", 999}}},
                      WaitCase{"PaletteGaugeFull", T::ID7, {{"m_BlockGreen", 999}}},
                      WaitCase{"APanelAtTheMaximum", T::ID9, {{"m_BlockInfo", Board(kMaxPanel)}}},
                      WaitCase{"ABoss", T::ID23, {{"m_NowStageEnemy", 5}}},
                      WaitCase{"OneHeartLeft", T::ID25, {{"m_PlayerLife", 1}}},
                      WaitCase{"StageTwo", T::ID19, {{"m_NowStageLevel", 2}}},
                      WaitCase{"StageThree", T::ID14, {{"m_NowStageLevel", 3}}},
                      WaitCase{"StageSix", T::ID15, {{"m_NowStageLevel", 6}}},
                      WaitCase{"ReincarnationOpen", T::ID21, {{"m_NowStageLevel", 17}}}),
    [](const auto& a_info) { return std::string(a_info.param.name); });

TEST_F(BattleTips, ConditionsThatAreNotThereTellNothing) {
  Json record = Fight(1, 2);
  record["m_NowStageLevel"] = 4;
  record["m_EnmeyHp"] = ParamStage::Get(4, 2).GetMonster().GetHpMax();
  record["m_TipsLook"] = Told({0});  // everything else untold, and nothing else true
  record["m_BlockInfo"] = Board(scriptedgame::kQuiet);
  StartEncoded(record);
  ASSERT_EQ(Play("until TouchWait\nframes 3"), "");
  EXPECT_EQ(ToldNow(), (std::set<int32_t>{0}));
  EXPECT_EQ(Windows(), (std::vector<std::string>{}));
}

TEST_F(BattleTips, TheEnemysBlowIsToldAtTheWaitAfterIt) {
  Json record = Fight(1, 2, kStuck);
  record["m_TipsLook"] = AllBut({Position(T::ID13)});
  StartEncoded(record);
  ASSERT_EQ(Play("until EnemyAttack 10\nuntil TouchWait 600\nframes 3"), "");
  EXPECT_EQ(Notice(), Title(T::ID13));
}

TEST_F(BattleTips, ABossSparedByASumIsToldHowToDefeatIt) {
  Json record = Fight(1, 5);
  record["m_EnmeyHp"] = 2;
  record["m_TipsLook"] = AllBut({Position(T::ID24)});
  StartEncoded(record);
  ASSERT_EQ(Play("until TouchWait\nframes 3\ncell 0 0\nuntil PaneAct 5\nuntil Tips 200\nframes 1"), "");
  EXPECT_EQ(Save().m_EnmeyHp, 1);
  EXPECT_EQ(Head(), Title(T::ID24));
}

TEST_F(BattleTips, TheFourthEnemyComingOnTellsOfTheOptionsMenu) {
  Json record = Fight(1, 3);
  record["m_EnmeyHp"] = 1;
  record["m_TipsLook"] = AllBut({Position(T::ID26)});
  StartEncoded(record);
  ASSERT_EQ(Play("until TouchWait\nframes 3\ncell 5 4\nuntil Result 200\ntap Result/btn_ok\nuntil EnemyIn 10\n"
                 "until Tips 200\nframes 1"),
            "");
  EXPECT_EQ(Save().m_NowStageEnemy, 4);
  EXPECT_EQ(Head(), Title(T::ID26));
}

TEST_F(BattleTips, TheBackKeyClosesTheTipsWindowOnAnyPage) {
  Json record = Fight(1, 2);
  record["m_TipsLook"] = AllBut({Position(T::ID3)});
  StartEncoded(record);
  ASSERT_EQ(Play("until Tips 10\ntap Tips/btn_ok\nframes 1"), "");
  ASSERT_EQ(TextAt("Tips/text_main"), Text(ID::ZAM_TIPS_HINT_03_001)) << "on its second page";
  ASSERT_EQ(Play("back\nframes 1"), "");
  EXPECT_FALSE(Map().tips().window());
  EXPECT_FALSE(Map().QuitRequested()) << "the key was taken by the window";
  ASSERT_EQ(Play("until TouchWait 10"), "");
}

}  // namespace
