// The footer's chest button as a player meets it, from saved games made with
// pelorix-save encode: the offer on the schedule, the window that shows what
// the chest holds, a bronze chest taken with a touch and a silver one through
// the headless video service.

#include <string>
#include <vector>

#include "MenuGame.h"
#include "engine/ElementSearch.h"
#include "fight/Treasure.h"
#include "game/GreedyChoice.h"
#include "text/TextMgr.h"
#include "ui/ResMgr.h"
#include "ui/ScreenTemplate.h"

using scriptedgame::MenuGame;
using ID = TextData::eID;
using Json = nlohmann::json;

namespace {

class AdsChest : public MenuGame {
 protected:
  engine::Element* Button() { return At("footer/btn_box"); }
  bool ButtonShown() { return Button()->activeSelf(); }
  // A saved fight with a chest on offer: a_type 1 silver, 2 bronze, holding
  // a_item (a ResMgr::eAdsItem), for a_left more moves; an enemy that lasts.
  static Json Offer(int32_t a_type, int32_t a_item, int32_t a_left) {
    Json record = Fight(1, 2);
    record["m_EnmeyHp"] = 1000000;
    record["m_AdsBoxType"] = a_type;
    record["m_AdsBoxItemType"] = a_item;
    record["m_AdsBoxDispCount"] = a_left;
    return record;
  }
  // Frames until the game waits for a tap on a board that has a move: a board
  // left with none leaves the wait at once, and is struck and shuffled first.
  std::string ToAPlayableBoard() {
    for (int looks = 0; looks < 8; ++looks) {
      if (std::string why = Play("until TouchWait 600\nframes 3"); !why.empty()) return why;
      if (Map().GetMode() == MapMgr::eMode::TouchWait && GreedyChoice::Choose(Map().board(), BlockObject::GetNumMax()))
        return "";
    }
    return "no move on the board";
  }
  // One move the greedy player would make, played until the game waits for
  // the next one.
  std::string PlayAMove() {
    if (std::string why = ToAPlayableBoard(); !why.empty()) return why;
    const auto tap = GreedyChoice::Choose(Map().board(), BlockObject::GetNumMax());
    if (std::string why = Play(
            ("cell " + std::to_string(tap->column) + " " + std::to_string(tap->row) + "\nuntil PaneAct 5").c_str());
        !why.empty())
      return why;
    return ToAPlayableBoard();
  }
  static std::string Text(ID a_id) { return TextMgr::GetText(a_id); }
  static std::string WithAmount(ID a_id, int64_t a_amount) {
    std::string text = TextMgr::GetText(a_id);
    return text.replace(text.find("[0]"), 3, std::to_string(a_amount));
  }
};

// Waits for the board before tapping and for AdsQA after it. It ends with a newline so that
// another command can be appended directly.
constexpr const char* kOpenChest = "until TouchWait\nframes 3\ntap footer/btn_box\nuntil AdsQA 5\nframes 10\n";

TEST_F(AdsChest, AFreshRecordOffersABronzeChestOnTheSixtiethMoveAndATapPaysIt) {
  Json record = Fight(23, 2);  // a late enemy at full strength: no fight ends among the sixty moves
  StartEncoded(record);
  ASSERT_EQ(Play("until TouchWait\nframes 3"), "");
  EXPECT_FALSE(ButtonShown());
  for (int move = 1; move < 60; ++move) ASSERT_EQ(PlayAMove(), "") << "move " << move;
  EXPECT_EQ(Save().m_AdsBoxType, 0);
  EXPECT_FALSE(ButtonShown()) << "nothing after 59 moves";
  EXPECT_EQ(Save().m_ClickTotalCount, 59);

  ASSERT_EQ(PlayAMove(), "");
  ASSERT_EQ(Save().m_AdsBoxType, 2) << "the sixtieth brings a bronze chest";
  EXPECT_TRUE(ButtonShown());
  EXPECT_TRUE(At("footer/btn_box/tbox/AdsBoxBronze")->activeSelf());
  EXPECT_FALSE(At("footer/btn_box/tbox/AdsBoxSilver")->activeSelf());
  EXPECT_EQ(TextAt("footer/btn_box/text_num"), "10");
  EXPECT_EQ(TextAt("footer/btn_box/text_00"), Text(ID::ZAM_MAIN_TREASURE_000));
  const auto item = static_cast<ResMgr::eAdsItem>(Save().m_AdsBoxItemType);
  EXPECT_EQ(SpriteAt("footer/btn_box/rim"), ScreenTemplate::Catalogue().GetAdsItemIcon(item));

  ASSERT_EQ(PlayAMove(), "");
  EXPECT_EQ(TextAt("footer/btn_box/text_num"), "9") << "the offer counts down with the moves";

  const Json before = Json::parse(HeadlessDump::Text(Host()))["save"];
  ASSERT_EQ(Play("tap footer/btn_box\nuntil AdsQA 5\nframes 10"), "");
  EXPECT_EQ(Windows().back(), "Ads");
  EXPECT_EQ(TextAt("Ads/text_title"), Text(ID::ZAM_TIPS_AD_TITLE_000)) << "a chest, not a tip";
  EXPECT_EQ(TextAt("Ads/text_btn"), Text(ID::ZAM_TIPS_AD_BUTTON_001));
  EXPECT_EQ(TextAt("Ads/text_main"), Text(ID::ZAM_TIPS_AD_001));
  EXPECT_EQ(SpriteAt("Ads/icon"), ScreenTemplate::Catalogue().GetAdsItemIcon(item));
  ASSERT_EQ(Play("tap Ads/btn_ok\nuntil TouchWait 10\nframes 3"), "");
  EXPECT_EQ(Save().m_AdsBoxType, 0) << "taken";
  EXPECT_FALSE(ButtonShown());
  // What the chest holds depends on the board the moves met: a stuck board
  // strikes a heart away, and a chest offered then may hold a heart.
  const auto was = [&](const char* a_field) { return before[a_field].get<int32_t>(); };
  switch (item) {
    // A late stage's bronze chest: 1000 coins at stage 1, more further on.
    case ResMgr::eAdsItem::Coin:
      EXPECT_EQ(Save().m_CoinNum, was("m_CoinNum") + fight::CoinAmount(Save(), TreasureFlow::eColor::Bronze, 10, 1));
      break;
    case ResMgr::eAdsItem::Life: EXPECT_GT(Save().m_PlayerLife, was("m_PlayerLife")); break;
    case ResMgr::eAdsItem::Combo: EXPECT_GT(Save().m_BlockComboBoostCnt, was("m_BlockComboBoostCnt")); break;
    default:
      EXPECT_EQ(Save().m_BlockRed + Save().m_BlockBlue + Save().m_BlockGreen,
                was("m_BlockRed") + was("m_BlockBlue") + was("m_BlockGreen") + 50);
  }
  EXPECT_EQ(Save().m_AdsOpenCount, 0) << "no video was watched";
}

struct PayCase {
  const char* name;
  int32_t item;  // ResMgr::eAdsItem
  ID text;
  // Laid over the record from Offer. Whole top-level values are replaced, so m_Reborn is given
  // with all four of its numbers.
  Json changes;
};

// Takes its parameter through WithParamInterface because AdsChest already brings the GoogleTest
// fixture base; TestWithParam would bring in a second one.
class BronzePays : public AdsChest, public ::testing::WithParamInterface<PayCase> {};

// The window shows what the chest holds, and taking it pays exactly that.
TEST_P(BronzePays, WhatItsWindowShows) {
  const PayCase& c = GetParam();
  Json record = Offer(2, c.item, 5);
  record.update(c.changes);
  StartEncoded(record);
  ASSERT_EQ(Play(kOpenChest), "");
  const Json before = Json::parse(HeadlessDump::Text(Host()))["save"];
  // Read before the tap, which closes the window.
  const std::string shown = TextAt("Ads/text_item");
  ASSERT_EQ(Play("tap Ads/btn_ok\nuntil TouchWait 10"), "");
  const Json after = Json::parse(HeadlessDump::Text(Host()))["save"];
  // Adds up the change in every field a case here can pay into, so the table need not say which
  // one it is.
  int64_t paid = 0;
  for (const char* field : {"m_CoinNum", "m_PlayerLife", "m_BlockRed", "m_BlockBlue", "m_BlockGreen"})
    paid += after[field].get<int64_t>() - before[field].get<int64_t>();
  // The table holds no amounts: what the window promised is compared with what the save gained.
  EXPECT_EQ(shown, WithAmount(c.text, paid));
  // Without this, a window showing 0 and a chest paying 0 would agree and pass.
  EXPECT_GT(paid, 0);
}

// The number after the name is the item as the save stores it: 0 for coins, 2 for a heart, 4 for a
// blue potion.
INSTANTIATE_TEST_SUITE_P(
    Chests, BronzePays,
    ::testing::Values(PayCase{"CoinsAtStageSeven", 0, ID::ZAM_TIPS_AD_TRESURE_000,
                              {{"m_NowStageLevel", 7}, {"m_EnmeyHp", 1000000}}},
                      PayCase{"CoinsWithTheCoinBonus", 0, ID::ZAM_TIPS_AD_TRESURE_000, {{"m_Reborn", {0, 10, 0, 0}}}},
                      PayCase{"AHeart", 2, ID::ZAM_TIPS_AD_TRESURE_001, {{"m_PlayerLife", 3}}},
                      PayCase{"ABluePotionWithTheRecoveryBonus", 4, ID::ZAM_TIPS_AD_TRESURE_003,
                              {{"m_Reborn", {0, 0, 0, 7}}, {"m_BlockRed", 90}, {"m_BlockGreen", 90}}}),
    [](const auto& a_info) { return std::string(a_info.param.name); });

struct VideoCase {
  // Used twice: as the word after "video ready" in the script and as the name of the test, so it
  // must be letters, digits or underscores.
  const char* result;
  bool paid;
};

class SilverChest : public AdsChest, public ::testing::WithParamInterface<VideoCase> {};

TEST_P(SilverChest, IsPaidOnlyForAVideoWatchedToTheEnd) {
  const VideoCase& c = GetParam();
  StartEncoded(Offer(1, 0, 15));  // five thousand coins at stage 1
  ASSERT_EQ(Play(std::string("video ready ") + c.result + "\n" + kOpenChest), "");
  EXPECT_TRUE(At("footer/btn_box/tbox/AdsBoxSilver")->activeSelf());
  EXPECT_EQ(TextAt("Ads/text_title"), Text(ID::ZAM_TIPS_AD_TITLE_000));
  EXPECT_EQ(TextAt("Ads/text_btn"), Text(ID::ZAM_TIPS_AD_BUTTON_000));
  EXPECT_EQ(TextAt("Ads/text_main"), Text(ID::ZAM_TIPS_AD_000));
  EXPECT_EQ(TextAt("Ads/text_item"), WithAmount(ID::ZAM_TIPS_AD_TRESURE_000, 5000));
  ASSERT_EQ(Play("tap Ads/btn_ok\nuntil AdsDisp 5\nuntil TouchWait 20"), "");
  EXPECT_EQ(Save().m_RecodeAdsPlayCount, 1) << "the video was started";
  EXPECT_EQ(Save().m_CoinNum, c.paid ? 5000 : 0);
  EXPECT_EQ(Save().m_AdsOpenCount, c.paid ? 1 : 0);
  EXPECT_EQ(Save().m_AdsBoxType, c.paid ? 0 : 1) << "a video not watched leaves the chest on offer";
  if (c.paid) {
    EXPECT_EQ(OnDisk()["m_CoinNum"], 5000) << "written at once";
    EXPECT_EQ(OnDisk()["m_AdsClickCount"], 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Videos, SilverChest,
                         ::testing::Values(VideoCase{"finished", true}, VideoCase{"skipped", false},
                                           VideoCase{"failed", false}),
                         [](const auto& a_info) { return std::string(a_info.param.result); });

// The offer starts with 2 moves left. The first move is made while the button is hidden, yet once
// a video is ready the button shows 1, and the second move, hidden again, ends the offer.
TEST_F(AdsChest, ASilverChestWithoutAVideoIsHiddenWhileItsMovesRunOut) {
  StartEncoded(Offer(1, 0, 2));
  ASSERT_EQ(Play("until TouchWait\nframes 3"), "");
  EXPECT_FALSE(ButtonShown()) << "no video ready: no silver chest to see";
  // The refused tap comes back as the script's error, which names the line and the button's path.
  EXPECT_EQ(Play("tap footer/btn_box"), "line 1: \"" + engine::PathOf(Button()) + "\" is hidden");
  ASSERT_EQ(PlayAMove(), "");
  ASSERT_EQ(Play("video ready finished\nframes 2"), "");
  EXPECT_TRUE(ButtonShown());
  EXPECT_EQ(TextAt("footer/btn_box/text_num"), "1");
  ASSERT_EQ(Play("video off\nframes 2"), "");
  EXPECT_FALSE(ButtonShown());
  ASSERT_EQ(PlayAMove(), "");
  EXPECT_EQ(Save().m_AdsBoxType, 0) << "its time ran out all the same";
}

TEST_F(AdsChest, ASilverChestsWindowClosesWhenTheVideoGoes) {
  StartEncoded(Offer(1, 0, 10));
  ASSERT_EQ(Play(std::string("video ready finished\n") + kOpenChest), "");
  // Nothing is tapped here: losing the video is enough to close the window and return the game to
  // TouchWait, and the chest stays on offer.
  ASSERT_EQ(Play("video off\nuntil TouchWait 5\nframes 10"), "");
  EXPECT_EQ(Windows(), std::vector<std::string>{});
  EXPECT_EQ(Save().m_AdsBoxType, 1);
  EXPECT_EQ(Save().m_CoinNum, 0);
}

TEST_F(AdsChest, ItsWindowClosesWithoutPayingByItsButtonItsBackgroundOrTheBackKey) {
  for (const char* close : {"tap Ads/btn_close", "tap Ads/bg", "back"}) {
    StartEncoded(Offer(2, 0, 5));
    ASSERT_EQ(Play(std::string(kOpenChest) + close + "\nuntil TouchWait 10\nframes 10"), "") << close;
    EXPECT_EQ(Windows(), std::vector<std::string>{}) << close;
    EXPECT_EQ(Save().m_AdsBoxType, 2) << close;
    EXPECT_EQ(Save().m_CoinNum, 0) << close;
    EXPECT_FALSE(Map().QuitRequested()) << close;
  }
}

TEST_F(AdsChest, TheButtonTakesNoTapWhileAMoveSettles) {
  StartEncoded(Offer(2, 0, 5));
  ASSERT_EQ(Play("until TouchWait\nframes 3\ncell 0 0\nuntil PaneAct 5\ntap footer/btn_box\n"
                 "until TouchWait 600\nframes 3"),
            "");
  EXPECT_FALSE(Map().windows().chest());
  EXPECT_EQ(Map().GetMode(), MapMgr::eMode::TouchWait);
}

}  // namespace
