// Which language the player reads, and how texts are found by id and by key.

#include <gtest/gtest.h>

#include <string>

#include "text/SystemLanguage.h"
#include "text/TextMgr.h"

namespace {

using eID = TextData::eID;

// The device language and the chosen text language outlive a single test, so both are reset before
// and after. Otherwise the first lookup of one test would settle the language for the next.
class TextMgrTest : public ::testing::Test {
 protected:
  void SetUp() override { Fresh(); }
  void TearDown() override { Fresh(); }
  static void Fresh() {
    SystemLanguage::Reset();
    TextMgr::Reset();
  }
};

TEST_F(TextMgrTest, JapaneseOnlyOnAJapaneseDevice) {
  // Case does not matter, and "ja" has to be the whole language part: "JA_jp" counts as Japanese
  // but "jav" does not. The long form "Japanese_Japan.932" is accepted too.
  const std::pair<const char*, bool> kLocales[] = {
      {"ja", true},           {"ja_JP.UTF-8", true}, {"ja-JP", true},   {"JA_jp", true},
      {"Japanese_Japan.932", true}, {"en_US", false}, {"en", false},    {"", false},
      {"C", false},           {"jav", false},        {"fr_FR@euro", false}, {"zh_TW.UTF-8", false},
  };
  for (const auto& [locale, japanese] : kLocales) {
    SCOPED_TRACE(locale);
    // The language is kept after the first lookup, so without a reset in each round the later
    // locales would still read the first one's Japanese.
    Fresh();
    SystemLanguage::Set(locale);
    EXPECT_EQ(TextMgr::GetText(eID::ZAM_MAIN_STAGE_000), japanese ? "ステージ" : "STAGE");
  }
}

TEST_F(TextMgrTest, UnknownLanguageGivesEnglish) {
  // Nothing was ever handed over by the driver.
  EXPECT_EQ(TextMgr::GetText(eID::ZAM_UNKNOWN_000), "※Unknown");
}

TEST_F(TextMgrTest, LanguageIsChosenAtTheFirstLookupAndKept) {
  SystemLanguage::Set("ja_JP.UTF-8");
  EXPECT_EQ(TextMgr::GetText(eID::ZAM_UNKNOWN_000), "※未対応");
  SystemLanguage::Set("en_GB");
  // Neither the new device language nor an explicit Init changes a choice that a lookup has
  // already made.
  TextMgr::Init();
  EXPECT_EQ(TextMgr::GetText(eID::ZAM_UNKNOWN_000), "※未対応");
}

TEST_F(TextMgrTest, InitChoosesBeforeAnyLookup) {
  SystemLanguage::Set("en_US");
  TextMgr::Init();
  // Comes too late: Init has already settled on English, so the lookup below does not turn
  // Japanese.
  SystemLanguage::Set("ja");
  EXPECT_EQ(TextMgr::GetText(eID::ZAM_STAGESTART_000), "STAGE [0]");
}

TEST_F(TextMgrTest, KeyLookupIsExactAndFallsBackToTheKey) {
  SystemLanguage::Set("en");
  // A difference in case or a trailing blank is enough to miss the row, and the key itself then
  // comes back as the text. The empty key gives an empty text by the same rule.
  const std::pair<const char*, const char*> kCases[] = {
      {"Zam_Tips_Window_000", "TIPS"},
      {"Zam_UpGrade_Window_000", "UPGRADE"},
      {"zam_tips_window_000", "zam_tips_window_000"},
      {"Zam_Tips_Window_000 ", "Zam_Tips_Window_000 "},
      {"Zam_Missing_000", "Zam_Missing_000"},
      {"", ""},
  };
  for (const auto& [key, text] : kCases) EXPECT_EQ(TextMgr::GetText(std::string_view(key)), text) << key;
}

TEST_F(TextMgrTest, KeyLookupFollowsTheLanguage) {
  SystemLanguage::Set("ja");
  EXPECT_EQ(TextMgr::GetText(std::string_view("Zam_StageStart_000")), "ステージ [0]");
}

TEST_F(TextMgrTest, IdLookupMatchesTheTableRow) {
  SystemLanguage::Set("ja");
  // Takes the same row by id and by key, so the two ways of lookup cannot drift apart.
  for (eID id : {eID::ZAM_MAIN_STAGE_000, eID::ZAM_ENEMY_NAME_013, eID::ZAM_UNKNOWN_000}) {
    const TextData& row = TextData::kTextData()[static_cast<size_t>(id)];
    EXPECT_EQ(TextMgr::GetText(id), row.jp);
    EXPECT_EQ(TextMgr::GetText(std::string_view(row.label)), row.jp);
  }
}

TEST_F(TextMgrTest, AnIdOutsideTheTableShowsTheUnknownText) {
  SystemLanguage::Set("en");
  // Tries both ends: COUNT is the first id after the last row, and -1 lies before the first.
  EXPECT_EQ(TextMgr::GetText(eID::COUNT), "※Unknown");
  EXPECT_EQ(TextMgr::GetText(static_cast<eID>(-1)), "※Unknown");
}

}  // namespace
