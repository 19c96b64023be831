// Sharing as a player meets it: the battle screen's share button and the
// share button of every result window, read from the recorder the headless
// game shares through and from the dump.

#include <functional>

#include "MenuGame.h"
#include "platform/RecordingShare.h"
#include "platform/ScreenCapture.h"
#include "tables/ParamEnemy.h"
#include "text/TagReplace.h"
#include "text/TextMgr.h"
#include "text/WebPage.h"
#include "ui/UIResult.h"

using scriptedgame::kStuck;
using scriptedgame::kSumThenTen;
using scriptedgame::MenuGame;

namespace {

using ID = TextData::eID;
using Json = nlohmann::json;

// Tags are numbered by position, so a_values[0] replaces "[0]" and a_values[1] replaces "[1]". The
// text is looked up at the call, which is why the cases below hold functions and not finished
// strings.
std::string Filled(ID a_id, const std::vector<std::string>& a_values) {
  std::vector<TagReplace::Tag> tags;
  for (size_t i = 0; i < a_values.size(); ++i) tags.push_back({"[" + std::to_string(i) + "]", a_values[i]});
  return TagReplace::Apply(TextMgr::GetText(a_id), tags);
}

// Fight is made public here because the lambdas in the case tables are not members, yet call it as
// Share::Fight without an object.
class Share : public MenuGame {
 public:
  // The saved fights the cases below start from.
  using MenuGame::Fight;

 protected:
  // Asks the host at each call, because Restart replaces it. A game must have been started, as the
  // host pointer is null before that.
  const RecordingShare& Shares() { return *Host().recordedShares(); }
  // Null stands for no share yet. A missing key would give null as well, so the later comparison
  // with the text is what shows that the key is there.
  Json DumpedShare() { return Json::parse(HeadlessDump::Text(Host()))["share"]; }
};

// Both members are functions because parameters are built when the tests are registered, while the
// record and the expected text are to be made inside the test body.
struct BattleCase {
  const char* name;
  std::function<Json()> record;
  std::function<std::string()> text;
};

class BattleShare : public Share, public ::testing::WithParamInterface<BattleCase> {};

TEST_P(BattleShare, TellsOfTheFightInProgressWithAFreshPictureHalfASecondAfterTheTap) {
  StartEncoded(GetParam().record());
  ASSERT_EQ(Play("until TouchWait\nframes 3"), "");
  EXPECT_TRUE(DumpedShare().is_null()) << "nothing shared yet";
  // The counter is static and may already be above zero, so the test compares against this value.
  const int captures = ScreenCapture::CaptureCount();

  ASSERT_EQ(Play("tap footer/btn_record\nuntil Share 3"), "");
  EXPECT_EQ(ScreenCapture::CaptureCount(), captures + 1) << "the picture is asked for at the tap";
  ASSERT_EQ(Play("frames 8"), "");  // 0.4 s at 20 frames a second
  EXPECT_EQ(Shares().count(), 0) << "the picture is given half a second";
  // Half a second is ten frames at this pace and eight have passed, so the share falls due during
  // this wait.
  ASSERT_EQ(Play("until TouchWait 10"), "");

  ASSERT_EQ(Shares().count(), 1);
  const std::string expected = GetParam().text();
  EXPECT_EQ(Shares().text(), expected);
  // The expected text comes from the same text table as the shared one, so comparing the two would
  // not show a lost hashtag or address. This checks the ending by itself.
  EXPECT_TRUE(Shares().text().ends_with("#pelorix\n" + std::string(WebPage::Address()))) << Shares().text();
  EXPECT_EQ(Shares().link(), "");
  EXPECT_EQ(Shares().imagePath(), UIResult::imagePath());
  EXPECT_EQ(DumpedShare(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Fights, BattleShare,
    ::testing::Values(
        BattleCase{"TheFourthEnemyOfStageOne",
                   [] {
                     Json record = Share::Fight(1, 4);
                     // Three dead before this enemy make it the fourth: the text is filled with 3
                     // + 1 = 4.
                     record["m_EnmeyDeadCnt"] = 3;
                     return record;
                   },
                   [] { return Filled(ID::ZAM_MAIN_TWEET_000, {"4", ParamStage::Get(1, 4).GetMonster().GetName()}); }},
        BattleCase{"SatanNumberOneAtTheSecondAttempt",
                   [] {
                     Json record = Share::Fight(5, 1);
                     record["m_EnemySatan"] = true;
                     // One escape makes this the second attempt, 1 + 1 = 2, which is the second
                     // value in the text; the first is Satan's number.
                     record["m_EnemySatanEscapeCnt"] = 1;
                     record["m_EnmeyHp"] = record["m_EnemySatanHp"] = 12345;
                     return record;
                   },
                   [] { return Filled(ID::ZAM_MAIN_TWEET_001, {"1", "2"}); }}),
    [](const auto& a_info) { return std::string(a_info.param.name); });

TEST_F(Share, TwoTapsInOneWaitShareOnceWithTheLaterText) {
  Json record = Fight(1, 2);
  // The first tap alone would tell 1 + 1 = 2. Raising the count to 8 between the taps makes it 9,
  // so the text shows which tap was told.
  record["m_EnmeyDeadCnt"] = 1;
  StartEncoded(record);
  ASSERT_EQ(Play("until TouchWait\nframes 3\ntap footer/btn_record"), "");
  Save().m_EnmeyDeadCnt = 8;  // what the second tap tells is the later state
  // The last twenty frames outlast the half-second wait, so a share left over from the other tap
  // would still be counted.
  ASSERT_EQ(Play("tap footer/btn_record\nuntil Share 3\nuntil TouchWait 20\nframes 20"), "");
  EXPECT_EQ(Shares().count(), 1);
  EXPECT_EQ(Shares().text(), Filled(ID::ZAM_MAIN_TWEET_000, {"9", ParamStage::Get(1, 2).GetMonster().GetName()}));
}

TEST_F(Share, TheButtonTakesNoTapWhileAMoveSettles) {
  StartEncoded(Fight(1, 2));
  // Captures are watched as well as shares: an accepted tap asks for its picture at once, so it
  // would show here even if its share were dropped later.
  const int captures = ScreenCapture::CaptureCount();
  ASSERT_EQ(Play("until TouchWait\nframes 3\ncell 0 0\nuntil PaneAct 3\ntap footer/btn_record\nuntil TouchWait 200\n"
                 "frames 20"),
            "");
  EXPECT_EQ(Shares().count(), 0);
  EXPECT_EQ(ScreenCapture::CaptureCount(), captures);
}

// text receives the save because the damage and ten-erase totals come out of the fight the script
// plays, and cannot be written down beforehand.
struct ResultCase {
  const char* name;
  std::function<Json()> record;
  const char* script;  // to the window, popped in
  std::function<std::string(const Json& a_disk)> text;
};

class ResultShare : public Share, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(ResultShare, SharesItsOwnTextAtOnceWithThePictureTakenBeforeItOpened) {
  StartEncoded(GetParam().record());
  ASSERT_EQ(Play(GetParam().script), "");
  EXPECT_GE(ScreenCapture::CaptureCount(), 1) << "the fight's end was captured";
  // Counted with the window already open, so the equality below covers the tap alone and not the
  // picture of the fight's end.
  const int captures = ScreenCapture::CaptureCount();
  ASSERT_EQ(Play("tap Result/btn_twitter"), "");
  // The script ended with the tap and ran no frames after it, unlike the half second the battle
  // button takes.
  ASSERT_EQ(Shares().count(), 1) << "at once";
  EXPECT_EQ(Shares().text(), GetParam().text(Json::parse(HeadlessDump::Text(Host()))["save"]));
  EXPECT_EQ(Shares().imagePath(), UIResult::imagePath());
  EXPECT_EQ(ScreenCapture::CaptureCount(), captures) << "no new picture: the window's is the fight's";
  EXPECT_EQ(Windows(), std::vector<std::string>{"Result"}) << "the window stays";
}

// Cell 5 4 is the red 4 under the red 6: 6 + 4 = 10, a ten-erase, enough to finish an enemy with
// one hit point. The closing frames let the window pop in before it is tapped.
const char* const kToVictory = "until TouchWait\ncell 5 4\nuntil Result 1000\nframes 40";
const char* const kToBossEscape = "until EscapeBossResult 100\nframes 220";
const char* const kToSatanEscape = "until EscapeSatan 100\nframes 200";

// Satan at stage 5, number one, at its first attempt; a_hp left.
Json SatanFight(int32_t a_hp) {
  Json record = Share::Fight(5, 1);
  record["m_EnemySatan"] = true;
  record["m_EnmeyHp"] = record["m_EnemySatanHp"] = a_hp;
  return record;
}

// a_save is const, so operator[] cannot add a missing key: the field must exist and hold a number.
std::string Num(const Json& a_save, const char* a_field, int64_t a_add = 0) {
  return std::to_string(a_save[a_field].get<int64_t>() + a_add);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, ResultShare,
    ::testing::Values(
        ResultCase{"Victory",
                   [] {
                     Json record = Share::Fight(1, 1);
                     record["m_EnmeyHp"] = 1;
                     return record;
                   },
                   kToVictory,
                   [](const Json& a_save) {
                     return Filled(ID::ZAM_RESULT_TWEET_000,
                                   {"1", ParamEnemy::GetName(ParamEnemy::eMonster::Slime),
                                    Num(a_save, "m_RecodeTotalDamage"), Num(a_save, "m_RecodeTenEraseTotal")});
                   }},
        ResultCase{"SatanVictory", [] { return SatanFight(1); }, kToVictory,
                   [](const Json& a_save) {
                     return Filled(ID::ZAM_RESULT_TWEET_001,
                                   {"1", "1", Num(a_save, "m_RecodeTotalDamage"), Num(a_save, "m_RecodeTenEraseTotal")});
                   }},
        ResultCase{"SatanEscape",
                   [] {
                     Json record = SatanFight(12345);
                     // The step count already stands at Satan's battle step, so he leaves without
                     // a move being played, and the 12345 hit points set above are the ones the
                     // text tells.
                     record["m_EnmeyStepCount"] = ParamStage::GetSatan(5, 1).GetMonster().GetBattleStep();
                     return record;
                   },
                   kToSatanEscape,
                   [](const Json&) { return Filled(ID::ZAM_RESULT_TWEET_002, {"1", "1", "12345"}); }},
        ResultCase{"BossEscape",
                   [] {
                     Json record = Share::Fight(1, 5);
                     record["m_EnmeyStepCount"] = ParamStage::Get(1, 5).GetMonster().GetBattleStep();
                     record["m_EnemyBossEncount"] = true;
                     record["m_EnmeyDeadCnt"] = 4;
                     return record;
                   },
                   kToBossEscape,
                   [](const Json&) {
                     return Filled(ID::ZAM_RESULT_TWEET_003, {"5", ParamStage::Get(1, 5).GetMonster().GetName()});
                   }},
        ResultCase{"GameOver",
                   [] {
                     // kStuck offers no move, so the enemy strikes without any tap, and with a
                     // single heart that blow ends the game.
                     Json record = Share::Fight(1, 3, kStuck);
                     record["m_PlayerLife"] = 1;
                     return record;
                   },
                   "until PlayerDead 200\nframes 100",
                   [](const Json&) { return Filled(ID::ZAM_RESULT_TWEET_004, {ParamStage::Get(1, 3).GetMonster().GetName()}); }}),
    [](const auto& a_info) { return std::string(a_info.param.name); });

}  // namespace
