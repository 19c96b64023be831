// What the player sees when the save found at start-up is not used as it
// stood, and when a save fails: saves made with the save tool, games played
// by headless scripts.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "FreshGame.h"
#include "ScriptedGame.h"
#include "battle/MapMgr.h"
#include "engine/UtilSearch.h"
#include "game/GameHost.h"
#include "game/HeadlessRunner.h"
#include "game/HeadlessScript.h"
#include "save/EncryptUtil.h"
#include "save/SaveData.h"
#include "save/SaveFile.h"
#include "save/SaveLocation.h"
#include "save/SaveTool.h"
#include "tables/ParamEnemy.h"
#include "tables/ParamStage.h"
#include "text/SystemLanguage.h"
#include "text/TextMgr.h"

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& a_path) {
  std::ifstream in(a_path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The file `pelorix-save encode` writes for a_json.
std::string Encoded(const std::string& a_json) {
  std::ostringstream out, err;
  EXPECT_EQ(SaveTool::Encode(a_json, "", out, err), SaveTool::kExitOk) << err.str();
  return out.str();
}

class SaveNoticeTest : public ::testing::Test {
 protected:
  void SetUp() override { SaveLocation::SetDataDir(m_Game.dataDir().path()); }
  void TearDown() override {
    SystemLanguage::Reset();
    TextMgr::Reset();
  }

  fs::path SavePath() const { return m_Game.dataDir().path() / "SaveData.json"; }

  void StartWith(const std::string& a_content, const char* a_language = "en") {
    std::ofstream(SavePath(), std::ios::binary) << a_content;
    SystemLanguage::Set(a_language);
    m_Host = std::make_unique<GameHost>();
    m_Host->Start();
    m_Runner = std::make_unique<HeadlessRunner>(*m_Host);
  }

  std::string Play(const char* a_script) {
    const HeadlessScript::Parsed parsed = HeadlessScript::Parse(a_script);
    return parsed.error.empty() ? m_Runner->Run(parsed.lines) : parsed.error;
  }

  // The main text of the notice open on a_layer; empty when there is none.
  static std::string NoticeText(engine::Element* a_layer) {
    engine::Element* text = Util::FindChild(a_layer, "text_main");
    return text && text->activeInHierarchy() ? text->text()->text : std::string();
  }
  std::string StartNotice() const { return NoticeText(m_Host->noticeLayer()); }

  testsupport::FreshGame m_Game;
  std::unique_ptr<GameHost> m_Host;
  std::unique_ptr<HeadlessRunner> m_Runner;
};

TEST_F(SaveNoticeTest, ASaveOfAnotherVersionIsKeptAndTheNewGameSaysSo) {
  // A player who opened a newer build and came back to this one.
  const std::string newer = Encoded(R"({"m_SaveVersion":1,"m_CoinNum":250000,"m_NowStageLevel":40})");
  StartWith(newer);
  ASSERT_EQ(Play("frames 2"), "");
  EXPECT_EQ(StartNotice(),
            "Your save was made by another version of the game. It was kept as SaveData.json.v1; a new game has "
            "started.");
  ASSERT_EQ(Play("frames 20\ntap UITitleLayer/Title\nuntil TouchWait"), "");
  EXPECT_EQ(SaveData::Instance().m_CoinNum, 0);
  EXPECT_EQ(SaveData::Instance().m_NowStageLevel, 1);
  EXPECT_TRUE(SaveData::IsSaveFile());
  EXPECT_EQ(ReadFile(SavePath().string() + ".v1"), newer) << "the newer build's save is whole";
  ASSERT_EQ(Play("frames 200"), "");
  EXPECT_EQ(StartNotice(), "") << "the notice closes by itself";
}

TEST_F(SaveNoticeTest, TheNoticeIsInThePlayersLanguage) {
  struct Case {
    std::string m_Content;
    const char* m_Language;
    const char* m_Text;
  };
  const Case kCases[] = {
      {"not a save", "en", "Your save could not be read. It was kept as SaveData.json.damaged; a new game has started."},
      {"not a save", "ja",
       "セーブデータを読み込めませんでした。元のファイルは SaveData.json.damaged として残してあります。"
       "新しいゲームを始めます。"},
      {Encoded(R"({"m_SaveVersion":2})"), "ja",
       "セーブデータは別のバージョンのゲームで作られたものでした。元のファイルは SaveData.json.v2 "
       "として残してあります。新しいゲームを始めます。"},
  };
  for (const Case& c : kCases) {
    testsupport::FreshGame fresh;
    SaveLocation::SetDataDir(fresh.dataDir().path());
    TextMgr::Reset();
    std::ofstream(fresh.dataDir().path() / "SaveData.json", std::ios::binary) << c.m_Content;
    SystemLanguage::Set(c.m_Language);
    GameHost host;
    host.Start();
    for (int i = 0; i < 2; ++i) host.Frame(1.0f / 20, 0);
    EXPECT_EQ(NoticeText(host.noticeLayer()), c.m_Text) << c.m_Language;
  }
}

TEST_F(SaveNoticeTest, AMendedSaveResumesAndKeepsTheOriginal) {
  // Hand-edited hearts past the maximum; `pelorix-save encode` keeps the text as given.
  const std::string edited = EncryptUtil::EncriyptCRC(R"({"m_PlayerLife":9,"m_CoinNum":1234})", EncryptUtil::GameAes());
  StartWith(edited);
  ASSERT_EQ(Play("until TouchWait"), "") << "a resumed game skips the title";
  EXPECT_EQ(StartNotice(),
            "Some values in your save were out of range and have been mended. The original was kept as "
            "SaveData.json.orig.");
  EXPECT_EQ(SaveData::Instance().m_PlayerLife, 5);
  EXPECT_EQ(SaveData::Instance().m_CoinNum, 1234);
  EXPECT_EQ(ReadFile(SavePath().string() + ".orig"), edited);
}

// Three moves that stay where they are whatever refills: a sum in the top
// left, a ten-erase at the bottom right, a sum of blues at the bottom left.
const scriptedgame::Rows kThreeMoves = {
    "R1 R1 R1 R1 G1 B1",
    "B1 G1 B1 G1 B1 G1",
    "G1 B1 G1 B1 G1 B1",
    "B1 G1 B1 G1 B1 R6",
    "B1 B1 G1 B1 G1 R4",
};

TEST_F(SaveNoticeTest, AFailingSaveIsShownOnceAndTheGameKeepsTrying) {
  SaveData fight;
  // An enemy of a late stage at full strength lasts the three moves.
  fight.m_NowStageLevel = 23;
  fight.m_EnmeyHp = ParamStage::Get(23, 1).GetMonster().GetHpMax();
  fight.m_TipsLook.fill(true);
  fight.m_BlockInfo = scriptedgame::BoardInfo(kThreeMoves);
  StartWith(Encoded(fight.ToJsonText()));
  ASSERT_EQ(Play("until TouchWait"), "");
  fs::create_directory(SaveFile::TempPath(SavePath()));  // the disk refuses the next saves
  ASSERT_EQ(Play("cell 0 0\nuntil PaneAct\nuntil TouchWait"), "");
  MapMgr& map = *m_Host->mapMgr();
  EXPECT_EQ(NoticeText(map.tipsLayer()),
            "Your progress could not be saved. The game will try again at the next save point.");
  const int64_t failed = SaveData::FailedSaves();
  EXPECT_GE(failed, 1);
  ASSERT_EQ(Play("frames 200\ncell 5 4\nuntil PaneAct\nuntil TouchWait"), "");
  EXPECT_GT(SaveData::FailedSaves(), failed);
  EXPECT_EQ(NoticeText(map.tipsLayer()), "") << "one notice for the whole run of failures";

  fs::remove(SaveFile::TempPath(SavePath()));
  ASSERT_EQ(Play("cell 0 4\nuntil PaneAct\nuntil TouchWait"), "");
  EXPECT_EQ(SaveData::FailedSavesInARow(), 0);
  SaveData::Reset();
  SaveData::LoadAtStart();
  EXPECT_EQ(SaveData::Instance().m_ClickTotalCount, 3) << "the third move was saved";
}

}  // namespace
