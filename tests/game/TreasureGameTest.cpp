// Treasure as a player meets it, in games started from saves made with the
// save tool: a gold chest erased on the board, and the payments the footer's
// chests will make through the same operations (hearts, potions).

#include <algorithm>
#include <string>

#include "EncodedGame.h"
#include "engine/ElementSearch.h"
#include "engine/Random.h"
#include "save/ParamCalc.h"

using scriptedgame::EncodedGame;
using scriptedgame::Rows;
using Color = TreasureFlow::eColor;
using SE = SoundID::SE;
using Skill = MapMgr::eSkill;

namespace {

// Two gold chest panels of 5 side by side in the bottom row; the rest offers
// moves so the game waits for a touch.
const Rows kChests = {
    "R1 R1 B1 R1 G1 B1",
    "B1 G1 R1 G1 B1 G1",
    "R1 B2 G3 R4 B5 G6",
    "B1 G1 B1 G1 B1 R6",
    "G1 B1 X5 X5 G1 R4",
};

class TreasureGame : public EncodedGame {
 protected:
  std::string NoticeText(const char* a_name) {
    engine::Element* text = engine::SearchPath(Host().uiCanvasTips(), std::string("InfoTreasure/Info/") + a_name);
    return text && text->text() ? text->text()->text : "(none)";
  }
};

TEST_F(TreasureGame, AGoldChestOfSumTenAtStageOnePaysFiveThousandCoinsWithANotice) {
  struct Case {
    int32_t combo;
    const char* chests;
    int32_t coins;
  };
  // M = combo + 1: sum 10 with M 1, sum 20 with M 2 (2 x 20 x 600).
  for (const Case c : {Case{0, "X5 X5", 5000}, Case{1, "X10 X10", 24000}}) {
    Rows board = kChests;
    board[4] = std::string("G1 B1 ") + c.chests + " G1 R4";
    Json record = Fight(1, 2, board);
    record["m_BlockTenComboCnt"] = c.combo;
    KeepSounds();
    StartEncoded(record);
    const int32_t hp = Save().m_EnmeyHp;
    ASSERT_EQ(Play("until TouchWait\nframes 2"), "");
    TakeEffects();
    ASSERT_EQ(Play("cell 2 4\nframes 2"), "");
    const std::vector<SE> played = TakeEffects();
    EXPECT_NE(std::find(played.begin(), played.end(), SE::ZAM_SE_TREASURE_COIN), played.end());
    EXPECT_EQ(Save().m_CoinNum, c.coins) << c.chests;
    EXPECT_EQ(Save().m_RecodeCoinTotal, c.coins);
    EXPECT_EQ(NoticeText("text_title"), "COINS");
    EXPECT_EQ(NoticeText("text_main"), "+ " + std::to_string(c.coins));
    EXPECT_EQ(Save().m_EnmeyHp, hp) << "a chest deals no damage";
    EXPECT_EQ(Save().m_BlockTenComboCnt, c.combo + 1) << "but counts as a ten-erase";
    EXPECT_EQ(Save().m_BlockRed + Save().m_BlockBlue + Save().m_BlockGreen, 0) << "and fills no gauge";
    ASSERT_EQ(Play("until TouchWait 300\nframes 60"), "");
    EXPECT_EQ(NoticeText("text_title"), "(none)") << "the notice closes by itself";
    EXPECT_EQ(Map().hud().coinText()->text, std::to_string(c.coins));
  }
}

TEST_F(TreasureGame, HeartsFromTreasureNeverPassFive) {
  Json record = Fight(1, 2, kChests);
  record["m_PlayerLife"] = 4;
  StartEncoded(record);
  ASSERT_EQ(Play("until TouchWait"), "");
  for (int32_t chest = 0; chest < 2; ++chest) {
    Map().PayTreasure(Color::Silver, fight::TreasureKind::Life, ParamCalc::m_AdsBoxPane, 1, Skill::None);
    ASSERT_EQ(Play("frames 1"), "");
    EXPECT_EQ(Save().m_PlayerLife, 5) << "chest " << chest;
    EXPECT_EQ(NoticeText("text_title"), "HEART");
    EXPECT_EQ(NoticeText("text_main"), "+ 1");
  }
  ASSERT_EQ(Play("frames 4"), "");
  EXPECT_FALSE(engine::SearchPath(Map().screen(), "footer/pc_gauge/gauge/hp4/hp4off")->activeSelf()) << "five full hearts";
}

TEST_F(TreasureGame, AnUnnamedPotionFillsTheLowestGaugeANamedOneItsOwn) {
  int32_t reds = 0, blues = 0;
  for (uint64_t seed = 1; seed <= 8; ++seed) {
    Json record = Fight(1, 2, kChests);
    record["m_BlockRed"] = 30;
    record["m_BlockBlue"] = 30;
    record["m_BlockGreen"] = 80;
    StartEncoded(record);
    engine::Random::InitState(seed);
    ASSERT_EQ(Play("until TouchWait"), "");
    Map().PayTreasure(Color::Silver, fight::TreasureKind::Skill, ParamCalc::m_AdsBoxPane, 1, Skill::None);
    ASSERT_EQ(Play("frames 1"), "");
    const bool red = Save().m_BlockRed == 180;
    ++(red ? reds : blues);
    EXPECT_EQ(Save().m_BlockRed + Save().m_BlockBlue, 210) << "red or blue, one of the two lowest";
    EXPECT_EQ(Save().m_BlockGreen, 80);
    EXPECT_EQ(NoticeText("text_title"), red ? "RED POTION" : "BLUE POTION");
    EXPECT_EQ(NoticeText("text_main"), red ? "SKILL GAUGE / ERASER + 150" : "SKILL GAUGE / SLIDER + 150");
  }
  EXPECT_GT(reds, 0) << "the tie is drawn";
  EXPECT_GT(blues, 0);
  // An advert chest offered as a green potion fills the palette's gauge, not the
  // lowest one, and its notice names what it filled.
  Json record = Fight(1, 2, kChests);
  record["m_BlockRed"] = 10;
  record["m_BlockGreen"] = 400;
  record["m_BlockBlue"] = 300;
  StartEncoded(record);
  ASSERT_EQ(Play("until TouchWait"), "");
  Map().PayTreasure(Color::Bronze, fight::TreasureKind::Skill, ParamCalc::m_AdsBoxPane, 1, Skill::Green);
  ASSERT_EQ(Play("frames 1"), "");
  EXPECT_EQ(Save().m_BlockRed, 10);
  EXPECT_EQ(Save().m_BlockGreen, 450);
  EXPECT_EQ(NoticeText("text_title"), "GREEN POTION");
}

TEST_F(TreasureGame, AGaugeAPotionCarriedPast999LoadsAsItWasSaved) {
  Json record = Fight(1, 2, kChests);
  record["m_BlockRed"] = 990;
  record["m_BlockBlue"] = 995;
  record["m_BlockGreen"] = 999;
  StartEncoded(record);
  ASSERT_EQ(Play("until TouchWait"), "");
  Map().PayTreasure(Color::Silver, fight::TreasureKind::Skill, ParamCalc::m_AdsBoxPane, 1, Skill::None);
  ASSERT_EQ(Save().m_BlockRed, 1140);
  Map().Save();
  EXPECT_EQ(OnDisk()["m_BlockRed"], 1140);
  Restart();
  ASSERT_EQ(Play("until TouchWait\nframes 2"), "");
  EXPECT_EQ(Save().m_BlockRed, 1140);
  engine::Element* shown = engine::SearchPath(Map().screen(), "footer/gauge0/text_num0");
  EXPECT_EQ(shown->text()->text, "1140");
  // A red summing move brings it back within the gauge's 999.
  ASSERT_EQ(Play("cell 0 0\nuntil PaneAct 5\nuntil TouchWait 200"), "");
  EXPECT_EQ(Save().m_BlockRed, 999);
}

}  // namespace
