// The text table as shipped: its shape, the rows whose wording is fixed, and the
// mark-up and placeholders every screen relies on.

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "text/TextData.h"
#include "text/TextTable.h"
#include "text/WebPage.h"

namespace {

using eID = TextData::eID;
constexpr int kCount = static_cast<int>(eID::COUNT);

// Indexes the table by the enumerator's value, so it finds the right row only while the rows stand
// in enumerator order, which HoldsEveryRowInIdOrderWithBothLanguages checks. The index is not
// range-checked: passing COUNT would read past the end.
const TextData& Row(eID a_id) { return TextData::kTextData()[static_cast<size_t>(a_id)]; }

TEST(TextTable, HoldsEveryRowInIdOrderWithBothLanguages) {
  const std::vector<TextData>& rows = TextData::kTextData();
  // This has to be an ASSERT, because the loop below indexes up to kCount and would run off the
  // end of a shorter table.
  ASSERT_EQ(rows.size(), static_cast<size_t>(kCount));
  for (int id = 0; id < kCount; ++id) {
    SCOPED_TRACE(TextData::kKeys[id]);
    // Comparing the label with the key at the same index proves the order as well as the presence
    // of each row: two swapped rows would fail here twice, once at each position.
    EXPECT_EQ(rows[id].label, TextData::kKeys[id]);
    EXPECT_FALSE(rows[id].jp.empty());
    EXPECT_FALSE(rows[id].en.empty());
  }
}

TEST(TextTable, KeysAreUniqueAndMatchTheirEnumeratorNames) {
  // Enumerator names are the keys in upper case; spot-check the awkward ones.
  EXPECT_STREQ(TextData::kKeys[static_cast<int>(eID::ZAM_UPGRADE_WINDOW_000)], "Zam_UpGrade_Window_000");
  EXPECT_STREQ(TextData::kKeys[static_cast<int>(eID::ZAM_UNKNOWN_000)], "Zam_Unknown_000");
  // A set drops duplicates, so one repeated key leaves it a member short of kCount. The two
  // pointers are used as an iterator range, which needs kKeys to hold at least kCount entries.
  std::set<std::string> seen(TextData::kKeys, TextData::kKeys + kCount);
  EXPECT_EQ(seen.size(), static_cast<size_t>(kCount));
}

// Rows whose wording is fixed in both languages. Share texts end with one more
// line holding the game's web page address.
struct FixedRow {
  eID id;
  const char* jp;
  const char* en;
  // When true, jp and en stop after the line break that follows the hashtag, and
  // FixedRowsReadExactly appends the address. The address is thus written in no row here and can
  // change without touching the list.
  bool ends_with_web_page;
};

// The number in brackets names a value and not its place in the sentence, so the languages may use
// the values in a different order: ZAM_MAIN_TWEET_001 has [0] first in Japanese and [1] first in
// English. Rows may also differ by language in their mark-up, as ZAM_MAIN_TREASURE_000 does, or
// share one Japanese wording where English needs a singular and a plural, as the two BOSSLIMIT
// rows do.
const FixedRow kFixedRows[] = {
    {eID::ZAM_MAIN_STAGE_001, "[0]",
     "[0]", false},
    {eID::ZAM_MAIN_ENEMY_001, "[0] / [1]",
     "[0] / [1]", false},
    {eID::ZAM_MAIN_ENEMYHP_000, "[0] / [1]",
     "[0] / [1]", false},
    {eID::ZAM_MAIN_BOSSLIMIT_000, "あと [0] STEP",
     "[0] STEPS LEFT", false},
    {eID::ZAM_MAIN_BOSSLIMIT_002, "あと [0] STEP",
     "[0] STEP LEFT", false},
    {eID::ZAM_MAIN_LIFE_000, "[0] / [1]",
     "[0] / [1]", false},
    {eID::ZAM_MAIN_COIN_000, "[0]",
     "[0]", false},
    {eID::ZAM_MAIN_SKILL_000, "[0]",
     "[0]", false},
    {eID::ZAM_MAIN_SKILL_001, "[0]",
     "[0]", false},
    {eID::ZAM_MAIN_TREASURE_000, "あと",
     "<size=\"28\">LEFT</size>", false},
    {eID::ZAM_MAIN_COMBOBOOST_002, "× [0]",
     "× [0]", false},
    {eID::ZAM_MAIN_CROWN_000, "[0]",
     "[0]", false},
    {eID::ZAM_MAIN_TWEET_000, "[0]体目の敵\n[1]とバトル中…\n\n【足し算パズル＋エンドレスRPG】\n#pelorix\n",
     "I'm fighting enemy #[0]\n[1]…\n\n“Adding Puzzle + Endless RPG”\n#pelorix\n", true},
    {eID::ZAM_MAIN_TWEET_001, "[0]体目のサタンに\n[1]回目の挑戦中…\n\n【足し算パズル＋エンドレスRPG】\n#pelorix\n",
     "The [1] attempt(s),\nI'm fighting Satan #[0]\n\n“Adding Puzzle + Endless RPG”\n#pelorix\n", true},
    {eID::ZAM_STAGESTART_000, "ステージ [0]",
     "STAGE [0]", false},
    {eID::ZAM_RESULT_WINDOW_000, "[0]体目の敵\n[1]を倒した!",
     "Defeated Enemy #[0]\n[1]!", false},
    {eID::ZAM_RESULT_WINDOW_001, "[0]体目の\nサタンを倒した!",
     "Defeated Satan #[0]!", false},
    {eID::ZAM_RESULT_WINDOW_002, "[0]回目の挑戦、しかし\n[1]体目のサタンを倒せなかった…",
     "Attempt #[0].\nFailed to defeat Satan #[1].", false},
    {eID::ZAM_RESULT_ENEMY_000, "[0]",
     "[0]", false},
    {eID::ZAM_RESULT_TWEET_000, "[0]体目の敵\n[1]を倒した!\n\n今までの累計ダメージ：[2]\n\n【足し算パズル＋エンドレスRPG】\n#pelorix\n",
     "I defeated enemy #[0]\n[1]!\n\nTotal Damage: [2]\n\n#pelorix\n", true},
    {eID::ZAM_RESULT_TWEET_001, "[1]回目の挑戦で\n[0]体目のサタンを倒した!\n\n今までの累計ダメージ：[2]\n\n【足し算パズル＋エンドレスRPG】\n#pelorix\n",
     "After [1] attempt(s),\nI defeated Satan #[0]!\n\nTotal Damage: [2]\n\n#pelorix\n", true},
    {eID::ZAM_RESULT_TWEET_002, "[0]回目の挑戦、しかし\n[1]体目のサタンを倒せなかった…\n\n【足し算パズル＋エンドレスRPG】\n#pelorix\n",
     "After [0] attempt(s),\nI couldn’t defeat Satan #[1].\n\n#pelorix\n", true},
    {eID::ZAM_RESULT_TWEET_003, "[0]体目の敵\n[1]を倒せなかった…\n\n【足し算パズル＋エンドレスRPG】\n#pelorix\n",
     "I couldn’t defeat enemy #[0]\n[1]…\n\n“Adding Puzzle + Endless RPG”\n#pelorix\n", true},
    {eID::ZAM_RESULT_TWEET_004, "[0]に敗れた…\n\n【足し算パズル＋エンドレスRPG】\n#pelorix\n",
     "I lost the fight with [0]…\n\n“Adding Puzzle + Endless RPG”\n#pelorix\n", true},
    {eID::ZAM_UPGRADE_PARAM_000, "[0]",
     "[0]", false},
    {eID::ZAM_UPGRADE_PARAM_001, "+ [0] %",
     "+ [0] %", false},
    {eID::ZAM_UPGRADE_PARAM_002, "+ [0] STEP",
     "+ [0] STEPS", false},
    {eID::ZAM_UPGRADE_PARAM_003, "[0]%",
     "[0]%", false},
    {eID::ZAM_REBORN_LEVEL_000, "Lv.<color=\"orange\">[0]</color>/[1]",
     "Lv.<color=\"orange\">[0]</color>/[1]", false},
    {eID::ZAM_REBORN_PARAM_000, "[0]",
     "[0]", false},
    {eID::ZAM_REBORN_PARAM_001, "[0]%",
     "[0]%", false},
    {eID::ZAM_REBORN_PARAM_002, "+ Lv.[0]",
     "+ Lv.[0]", false},
    {eID::ZAM_REBORN_RESLUTLV_000, "Lv.[0]",
     "Lv.[0]", false},
    {eID::ZAM_REBORN_RESLUTLV_001, "Lv.[0]",
     "Lv.[0]", false},
    {eID::ZAM_REBORN_RESULTPARAM_000, "+ [0]",
     "+ [0]", false},
    {eID::ZAM_REBORN_RESULTPARAM_001, "+ [0]",
     "+ [0]", false},
    {eID::ZAM_REBORN_RESULTPARAM_002, "[0]",
     "[0]", false},
    {eID::ZAM_REBORN_RESULTPARAM_003, "[0]",
     "[0]", false},
    {eID::ZAM_REBORN_RESULTPARAM_004, "[0]%",
     "[0]%", false},
    {eID::ZAM_REBORN_RESULTPARAM_005, "[0]%",
     "[0]%", false},
    {eID::ZAM_NOTIFY_TRESURE_005, "+ [0]",
     "+ [0]", false},
    {eID::ZAM_NOTIFY_TRESURE_006, "スキルゲージ/イレーサー + [0]",
     "SKILL GAUGE / ERASER + [0]", false},
    {eID::ZAM_NOTIFY_TRESURE_007, "スキルゲージ/スライダー + [0]",
     "SKILL GAUGE / SLIDER + [0]", false},
    {eID::ZAM_NOTIFY_TRESURE_008, "スキルゲージ/パレット + [0]",
     "SKILL GAUGE / PALETTE + [0]", false},
    {eID::ZAM_TIPS_AD_TRESURE_000, "コイン + [0]",
     "COINS + [0]", false},
    {eID::ZAM_TIPS_AD_TRESURE_001, "ハート + [0]",
     "HEARTS + [0]", false},
    {eID::ZAM_TIPS_AD_TRESURE_002, "スキルゲージ/イレーサー + [0]",
     "SKILL GAUGE / ERASER + [0]", false},
    {eID::ZAM_TIPS_AD_TRESURE_003, "スキルゲージ/スライダー + [0]",
     "SKILL GAUGE / SLIDER + [0]", false},
    {eID::ZAM_TIPS_AD_TRESURE_004, "スキルゲージ/パレット + [0]",
     "SKILL GAUGE / PALETTE + [0]", false},
    {eID::ZAM_TIPS_AD_TRESURE_005, "コンボブースト + [0]",
     "COMBO BOOST + [0]", false},
    {eID::ZAM_TIPS_AD_TRESURE_006, "残りステップ数 + [0]",
     "STEPS LEFT + [0]", false},
    {eID::ZAM_MENU_VERSION_000, "Ver. [0].[1].[2]",
     "Ver. [0].[1].[2]", false},
    {eID::ZAM_MENU_TOGGLEOPTION_002, "「1」を表示",
     "Display [1]", false},
    {eID::ZAM_UNKNOWN_000, "※未対応",
     "※Unknown", false},
};

TEST(TextTable, FixedRowsReadExactly) {
  // Copied into a std::string so that the sums below join a C string to a string object; two C
  // strings cannot be added.
  const std::string address(WebPage::Address());
  for (const FixedRow& f : kFixedRows) {
    SCOPED_TRACE(TextData::kKeys[static_cast<int>(f.id)]);
    const std::string tail = f.ends_with_web_page ? address : "";
    // The whole text is compared, so a share row that lost its address fails, and so does a plain
    // row that gained one. Line breaks and typographic quotes count as well.
    EXPECT_EQ(Row(f.id).jp, f.jp + tail);
    EXPECT_EQ(Row(f.id).en, f.en + tail);
  }
}

// English wording that the screens, windows and tables name elsewhere.
struct QuotedEnglish {
  eID id;
  const char* en;
};

// Only the English is pinned here; the Japanese of these rows is covered by the general checks on
// blanks, placeholders and mark-up. Rows are looked up by id, so the order of this list does not
// matter.
const QuotedEnglish kQuotedEnglish[] = {
    {eID::ZAM_MAIN_BOSSLIMIT_001, "TRY AGAIN"},
    {eID::ZAM_MAIN_COMBOBOOST_000, "COMBO BOOST"},
    {eID::ZAM_MAIN_COMBOBOOST_001, "NEXT"},
    {eID::ZAM_TITLESCREEN_000, "TAP TO START"},
    {eID::ZAM_STAGESTART_001, "SATAN DESCENDS"},
    {eID::ZAM_RESULT_BONUS_001, "No Damage"},
    {eID::ZAM_RESULT_BONUS_003, "One Time"},
    {eID::ZAM_RESULT_BUTTON_000, "NEXT ENEMY"},
    {eID::ZAM_RESULT_BUTTON_001, "NEXT STAGE"},
    {eID::ZAM_RESULT_BUTTON_004, "WATCH"},
    {eID::ZAM_UPGRADE_TITLE_000, "Red Panel Damage"},
    {eID::ZAM_UPGRADE_TITLE_001, "Blue Panel Damage"},
    {eID::ZAM_UPGRADE_TITLE_002, "Green Panel Damage"},
    {eID::ZAM_UPGRADE_TITLE_004, "Skill/Eraser Cost"},
    {eID::ZAM_UPGRADE_TITLE_005, "Skill/Slider Cost"},
    {eID::ZAM_UPGRADE_TITLE_006, "Skill/Palette Cost"},
    {eID::ZAM_UPGRADE_TITLE_007, "Boss Battle Step Gauge"},
    {eID::ZAM_REBORN_TITLE_000, "Maximum panel number"},
    {eID::ZAM_REBORN_TITLE_001, "Coins earned"},
    {eID::ZAM_REBORN_TITLE_002, "Total damage"},
    {eID::ZAM_REBORN_TITLE_003, "Skill gauge recovery"},
    {eID::ZAM_REBORN_PARAM_003, "Lv.MAX"},
    {eID::ZAM_REBORN_BUTTON_000, "REINCARNATE"},
    {eID::ZAM_REBORN_BUTTON_001, "OK"},
    {eID::ZAM_REBORN_BUTTON_002, "REDO"},
    {eID::ZAM_REBORN_BUTTON_003, "NEXT"},
    {eID::ZAM_REBORN_UNLOCK_000, "Unlock on stage 17"},
    {eID::ZAM_NOTIFY_TRESURE_000, "COINS"},
    {eID::ZAM_NOTIFY_TRESURE_001, "HEART"},
    {eID::ZAM_NOTIFY_TRESURE_002, "RED POTION"},
    {eID::ZAM_NOTIFY_TRESURE_009, "COMBO BOOST"},
    {eID::ZAM_NOTIFY_SKILLNAME_000, "ERASER"},
    {eID::ZAM_NOTIFY_SKILLNAME_001, "SLIDER"},
    {eID::ZAM_NOTIFY_SKILLNAME_002, "PALETTE"},
    {eID::ZAM_NOTIFY_TIPS_000, "Tap to see tips."},
    {eID::ZAM_TIPS_WINDOW_000, "TIPS"},
    {eID::ZAM_TIPS_WINDOW_001, "LIST OF TIPS"},
    {eID::ZAM_TIPS_AD_TITLE_000, "TREASURE CHEST"},
    {eID::ZAM_TIPS_AD_BUTTON_000, "WATCH"},
    {eID::ZAM_TIPS_AD_BUTTON_001, "OPEN"},
    {eID::ZAM_TIPS_HINT_BUTTON_000, "NEXT"},
    {eID::ZAM_TIPS_HINT_BUTTON_001, "OK"},
    {eID::ZAM_TIPS_TITLE_00_000, "Sum Panels"},
    {eID::ZAM_TIPS_TITLE_01_000, "Sum Panels and Attack"},
    {eID::ZAM_TIPS_TITLE_02_000, "Coins and Upgrading"},
    {eID::ZAM_TIPS_TITLE_03_000, "Panel Numbers"},
    {eID::ZAM_TIPS_TITLE_04_000, "Erase Panels and Attack"},
    {eID::ZAM_TIPS_TITLE_05_000, "Skill: Eraser"},
    {eID::ZAM_TIPS_TITLE_06_000, "Skill: Slider"},
    {eID::ZAM_TIPS_TITLE_07_000, "Skill: Palette"},
    {eID::ZAM_TIPS_TITLE_08_000, "Skill Gauge"},
    {eID::ZAM_TIPS_TITLE_09_000, "Maximum Panel Number"},
    {eID::ZAM_TIPS_TITLE_10_000, "Gold Treasure Chest Panels"},
    {eID::ZAM_TIPS_TITLE_11_000, "Blank Panels"},
    {eID::ZAM_TIPS_TITLE_12_000, "Bronze Chests"},
    {eID::ZAM_TIPS_TITLE_20_000, "Silver Chests"},
    {eID::ZAM_TIPS_TITLE_13_000, "Enemy Attacks"},
    {eID::ZAM_TIPS_TITLE_23_000, "Bosses"},
    {eID::ZAM_TIPS_TITLE_24_000, "How to Defeat A Boss"},
    {eID::ZAM_TIPS_TITLE_25_000, "When You Lose Your Hearts"},
    {eID::ZAM_TIPS_TITLE_26_000, "Options menu"},
    {eID::ZAM_TIPS_TITLE_14_000, "Combo Boosts"},
    {eID::ZAM_TIPS_TITLE_19_000, "Viewing Sums"},
    {eID::ZAM_TIPS_TITLE_15_000, "Advancing Stages"},
    {eID::ZAM_TIPS_TITLE_21_000, "Reincarnation"},
    {eID::ZAM_TIPS_TITLE_22_000, "Satan"},
    {eID::ZAM_TIPS_TITLE_16_000, "Satan"},
    {eID::ZAM_TIPS_TITLE_17_000, "Satan"},
    {eID::ZAM_TIPS_TITLE_18_000, "Satan"},
    {eID::ZAM_MENU_TITLE_000, "PELORIX"},
    {eID::ZAM_MENU_TOGGLEOPTION_000, "BGM"},
    {eID::ZAM_MENU_TOGGLEOPTION_001, "SOUND"},
    {eID::ZAM_MENU_SAVEDATA_000, "DATA IMPORT"},
    {eID::ZAM_MENU_SAVEDATA_001, "DATA EXPORT"},
    {eID::ZAM_MENU_HOWTOPLAY_000, "TIPS"},
    {eID::ZAM_MENU_RECORD_000, "RECORD"},
    {eID::ZAM_MENU_CREDIT_000, "CREDITS"},
    {eID::ZAM_CREDIT_WINDOW_000, "CREDITS"},
    {eID::ZAM_RECORD_WINDOW_000, "RECORD"},
    {eID::ZAM_RECORD_TITLE_000, "Steps"},
    {eID::ZAM_RECORD_TITLE_001, "Total Damage"},
    {eID::ZAM_RECORD_TITLE_002, "Coins Earned"},
    {eID::ZAM_RECORD_TITLE_003, "Panels Erased"},
    {eID::ZAM_RECORD_TITLE_004, "Total Value of Panels Disappeared"},
    {eID::ZAM_RECORD_TITLE_006, "Satans Defeated"},
    {eID::ZAM_RECORD_TITLE_007, "Highest Panel Number"},
    {eID::ZAM_RECORD_TITLE_008, "Highest Damage"},
    {eID::ZAM_RECORD_TITLE_009, "Highest Combo"},
    {eID::ZAM_RECORD_TITLE_010, "Highest Stage Reached"},
};

TEST(TextTable, EnglishNamedByTheScreensReadsExactly) {
  for (const QuotedEnglish& q : kQuotedEnglish) {
    SCOPED_TRACE(TextData::kKeys[static_cast<int>(q.id)]);
    EXPECT_EQ(Row(q.id).en, q.en);
  }
}

// A blank the player sees as a gap: at either end of a text or of one of its
// lines, two in a row, or after a slash that joins two words ("Skill/ Eraser").
std::string StraySpace(const std::string& a_text) {
  // Inner line breaks have alternatives of their own, so the result does not depend on whether the
  // library lets ^ and $ match there. The last alternative needs a non-blank before the slash:
  // "GAUGE / ERASER" passes, while "Skill/ Eraser" matches from the second l. Only the ASCII blank
  // is looked for, not the wide Japanese one. The pattern is static so that it is compiled once
  // and not for each text.
  static const std::regex kStray("^ | $| \n|\n | {2}|[^ ]/ ");
  std::smatch m;
  if (!std::regex_search(a_text, m, kStray)) return "";
  // The position is a byte offset to the start of the match, which may be the character before the
  // blank: "Ghost " reports 5, the blank itself, but "Skill/ Eraser Cost" reports 4, two bytes
  // before it. In Japanese text, bytes and characters do not line up.
  return "a stray blank at " + std::to_string(m.position()) + ": \"" + a_text + "\"";
}

TEST(TextTable, NoTextHasAStrayBlank) {
  // The checker is tried on known samples first, since a pattern that matched nothing would let
  // the whole table pass. The flag says whether a stray blank is expected; the first two samples
  // guard against complaints about ordinary single blanks and a spaced slash.
  for (const auto& [text, stray] : std::initializer_list<std::pair<const char*, bool>>{
           {"Total Damage: 12", false}, {"SKILL GAUGE / ERASER + 3", false}, {"Ghost ", true},
           {"[1]! \n\nTotal", true}, {"HEARTS  + 1", true}, {"Skill/ Eraser Cost", true}, {" STAGE", true}})
    EXPECT_EQ(!StraySpace(text).empty(), stray) << text;
  for (const TextData& row : TextData::kTextData()) {
    EXPECT_EQ(StraySpace(row.jp), "") << row.label;
    EXPECT_EQ(StraySpace(row.en), "") << row.label;
  }
}

TEST(TextTable, EnemyNamesFollowTheMonsterIds) {
  // Ids 8-10 and 12 name other creatures than their internal names: the name
  // text is what the player reads.
  const char* const kNames[] = {"Slime",    "Goblin",   "Orc",      "Treant",  "Lizardman", "Skeleton",
                                "Chimera",  "Gargoyle", "Mummy",    "Gryphon", "Cerberus",  "Basilisk",
                                "Minotaur", "Ghost",    "Dullahan", "Golem",   "Cyclops",   "Medusa",
                                "Behemoth", "Dragon",   "Satan"};
  // The bound equals the number of entries in kNames, so a new monster needs both changed.
  for (int monster = 0; monster < 21; ++monster) {
    SCOPED_TRACE(monster);
    // The monster's number is an offset from the first name id, so the name enumerators must stay
    // consecutive and in monster order. For monster 7 this reads the row seven after
    // ZAM_ENEMY_NAME_000 and expects "Gargoyle".
    EXPECT_EQ(Row(static_cast<eID>(static_cast<int>(eID::ZAM_ENEMY_NAME_000) + monster)).en, kNames[monster]);
  }
}

TEST(TextTable, CreditsPageListsEachJobWithItsNameThenTheNotice) {
  std::string expected;
  // The expected page is put together from the separate title and name rows, so changing a job or
  // a name there without changing the combined page, or the reverse, fails the test.
  for (int job = 0; job < 7; ++job) {
    const TextData& title = Row(static_cast<eID>(static_cast<int>(eID::ZAM_CREDIT_TITLE_000) + job));
    const TextData& name = Row(static_cast<eID>(static_cast<int>(eID::ZAM_CREDIT_NAME_000) + job));
    expected += "<color=\"#999\"><size=\"34\">" + title.en + "</size></color>\n" + name.en + "\n\n";
  }
  const TextData& page = Row(eID::ZAM_CREDIT_ALL_000);
  // Checks the prefix only; what follows it is the notice. The check must stop the test on
  // failure, because the substr below throws when the page is shorter than the expected part.
  ASSERT_EQ(page.en.compare(0, expected.size(), expected), 0) << page.en;
  const std::string notice = page.en.substr(expected.size());
  // regex_match has to consume the entire rest, so the notice is exactly one non-empty line in one
  // size inside one colour, with no further tag and nothing after it, not even a line break.
  EXPECT_TRUE(std::regex_match(notice, std::regex("<color=\"#999\"><size=\"30\">[^<\\n]+</size></color>")))
      << notice;
  // The page is the same in both languages, so the checks made on the English above hold for the
  // Japanese too.
  EXPECT_EQ(page.jp, page.en);
  EXPECT_EQ(Row(eID::ZAM_CREDIT_TITLE_000).en, "Producer");
  EXPECT_EQ(Row(eID::ZAM_CREDIT_TITLE_003).en, "Art Director / Character Design");
  EXPECT_EQ(Row(eID::ZAM_CREDIT_TITLE_006).en, "Sound");
}

// Collects each occurrence of [0] to [3] with its brackets, repeats included. A higher number such
// as [4] is not recognised and would go unnoticed by the comparison between the languages.
std::multiset<std::string> Placeholders(const std::string& a_text) {
  static const std::regex kTag("\\[[0-3]\\]");
  std::multiset<std::string> found;
  for (auto it = std::sregex_iterator(a_text.begin(), a_text.end(), kTag); it != std::sregex_iterator(); ++it) {
    found.insert(it->str());
  }
  return found;
}

TEST(TextTable, BothLanguagesCarryTheSamePlaceholders) {
  for (int id = 0; id < kCount; ++id) {
    // The option that shows the digit 1 writes it as an unfilled "[1]" in
    // English and as a plain 「1」 in Japanese.
    if (static_cast<eID>(id) == eID::ZAM_MENU_TOGGLEOPTION_002) continue;
    SCOPED_TRACE(TextData::kKeys[id]);
    const TextData& row = TextData::kTextData()[id];
    // Sets, not counts: a share text may name the same value twice in one language.
    const auto jp = Placeholders(row.jp);
    const auto en = Placeholders(row.en);
    // Building sets removes repeats and order: a text with [1], [0], [0] equals one with [0], [1].
    // What fails is a value that one language shows and the other leaves out.
    EXPECT_EQ(std::set<std::string>(jp.begin(), jp.end()), std::set<std::string>(en.begin(), en.end()));
  }
}

// Every opening tag is closed by its own kind, innermost first, and only the
// mark-up the text elements understand is used.
std::string MarkupError(const std::string& a_text) {
  // The first alternative takes a well-formed color or size tag: group 1 is the slash, group 2 the
  // name, group 3 the equals sign with its quoted value. The second takes any other '<' and leaves
  // group 2 unmatched, which is how an unknown tag such as <b> is caught instead of being skipped.
  static const std::regex kTag("<(/?)(color|size)(=\"([^\"]*)\")?>|<");
  // Used as a stack of tag names, with the innermost open tag at the back.
  std::vector<std::string> open;
  for (auto it = std::sregex_iterator(a_text.begin(), a_text.end(), kTag); it != std::sregex_iterator(); ++it) {
    // The reference points into the iterator's current match, so it must not be used after the
    // iterator advances.
    const std::smatch& m = *it;
    if (!m[2].matched) return "stray '<' at " + std::to_string(m.position());
    // Group 1 takes part in every tag match, even when it is empty, so its length tells a closing
    // tag from an opening one; its matched flag would be true for both.
    const bool closing = m[1].length() > 0;
    if (closing) {
      if (m[3].matched) return "closing tag with a value";
      // The empty test comes first because back() on an empty vector is undefined. With color and
      // then size open, </color> meets size at the back and is reported, though a color is open
      // further out.
      if (open.empty() || open.back() != m[2].str()) return "unexpected </" + m[2].str() + ">";
      open.pop_back();
    } else {
      // Only a missing value is an error. An empty one, as in color="", still matches group 3 and
      // passes, and the value itself is not examined.
      if (!m[3].matched) return "<" + m[2].str() + "> without a value";
      open.push_back(m[2].str());
    }
  }
  // Names the innermost tag left open; an empty result means that the text is in order. Tags are
  // not carried over from one text to another, so each language has to balance by itself.
  return open.empty() ? "" : "<" + open.back() + "> never closed";
}

TEST(TextTable, MarkupIsBalancedInEveryRow) {
  for (int id = 0; id < kCount; ++id) {
    SCOPED_TRACE(TextData::kKeys[id]);
    const TextData& row = TextData::kTextData()[id];
    EXPECT_EQ(MarkupError(row.jp), "");
    EXPECT_EQ(MarkupError(row.en), "");
  }
}

// Tries the checker on small samples, so that the pass over the real table means something. The
// broken ones cover a tag left open, two closed in the wrong order, a closing tag with no opening
// one, and a tag of another kind.
TEST(TextTable, MarkupCheckCatchesBrokenTags) {
  const std::pair<const char*, bool> kCases[] = {
      {"<color=\"orange\">a</color>", true},
      {"<color=\"#999\"><size=\"34\">a</size></color>", true},
      {"<color=\"orange\">a", false},
      {"<color=\"orange\"><size=\"30\">a</color></size>", false},
      {"a</size>", false},
      {"<b>a</b>", false},
  };
  for (const auto& [text, sound] : kCases) {
    EXPECT_EQ(MarkupError(text).empty(), sound) << text;
  }
}

TEST(TextTable, ShareTextsEndWithTheWebPageAddress) {
  // The hashtag and its line break are part of the tail, so the address must stand on a line of
  // its own directly below the hashtag.
  const std::string tail = "#pelorix\n" + std::string(WebPage::Address());
  for (eID id : {eID::ZAM_MAIN_TWEET_000, eID::ZAM_MAIN_TWEET_001, eID::ZAM_RESULT_TWEET_000,
                 eID::ZAM_RESULT_TWEET_001, eID::ZAM_RESULT_TWEET_002, eID::ZAM_RESULT_TWEET_003,
                 eID::ZAM_RESULT_TWEET_004}) {
    SCOPED_TRACE(TextData::kKeys[static_cast<int>(id)]);
    for (const std::string& text : {Row(id).jp, Row(id).en}) {
      // Sizes are unsigned: for a text shorter than the tail, the subtraction below would wrap to
      // a huge offset and substr would throw. The ASSERT ends the test before that.
      ASSERT_GE(text.size(), tail.size());
      EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
    }
  }
  // Looks at every row and not just the share texts, because a marker left unfilled anywhere would
  // be shown to the player as it stands.
  for (const TextData& row : TextData::kTextData()) {
    EXPECT_EQ(row.jp.find(TextTable::kWebPageMarker), std::string::npos) << row.label;
    EXPECT_EQ(row.en.find(TextTable::kWebPageMarker), std::string::npos) << row.label;
  }
}

// Builds a table in the shipped layout, one row per line, from the real keys.
std::string TableJson(int a_rows, int a_swap_at = -1) {
  std::string json = "[\n";
  for (int id = 0; id < a_rows; ++id) {
    int key = id;
    if (a_swap_at >= 0 && id == a_swap_at) key = id + 1;
    if (a_swap_at >= 0 && id == a_swap_at + 1) key = id - 1;
    // The tests below search for this exact text to damage a single row, so a change in its
    // spacing or its sample wording has to be made there as well.
    json += std::string("[\"") + TextData::kKeys[key] + "\", \"jp {web_page}\", \"en\"]";
    // JSON allows no comma after the last element. Since "[" has a line to itself, row n stands on
    // line n + 2, which the expected line number in the damage test relies on.
    json += id + 1 < a_rows ? ",\n" : "\n";
  }
  return json + "]\n";
}

TEST(TextTable, ParseFillsTheWebPageAddress) {
  // The address is passed in, so the test can use a made-up one and tell a filled marker from the
  // shipped address.
  const TextTable::Result table = TextTable::Parse(TableJson(kCount), "https://pelorix.test");
  ASSERT_EQ(table.error, "");
  ASSERT_EQ(table.rows.size(), static_cast<size_t>(kCount));
  // Just the marker is replaced, and the "jp " in front of it stays. Row 5 stands for the others,
  // as TableJson gives them all the same wording.
  EXPECT_EQ(table.rows[5].jp, "jp https://pelorix.test");
  EXPECT_EQ(table.rows[5].label, TextData::kKeys[5]);
}

TEST(TextTable, ParseRejectsADamagedTableNamingWhere) {
  std::string bad_syntax = TableJson(kCount);
  bad_syntax.insert(bad_syntax.find("\n[", bad_syntax.find("Zam_Main_Enemy_000")), "x");  // after row 3
  std::string short_row = TableJson(kCount);
  const std::string row7 = std::string("[\"") + TextData::kKeys[7] + "\", \"jp {web_page}\", \"en\"]";
  // Leaves the row with two fields instead of three. If row7 were not found, replace would throw
  // on the npos position, so a mismatch with TableJson cannot pass unseen.
  short_row.replace(short_row.find(row7), row7.size(), std::string("[\"") + TextData::kKeys[7] + "\", \"jp\"]");
  std::string empty_en = TableJson(kCount);
  const std::string row9 = std::string("[\"") + TextData::kKeys[9] + "\", \"jp {web_page}\", \"en\"]";
  // All three fields are present here, so this exercises the check for empty text and not the one
  // for the row's shape.
  empty_en.replace(empty_en.find(row9), row9.size(), std::string("[\"") + TextData::kKeys[9] + "\", \"jp\", \"\"]");

  // Each damaged table is paired with a fragment of its error. The fragments hold the place, by
  // row and key or by line, so that someone editing the table can find the spot.
  const std::pair<std::string, std::string> kCases[] = {
      {TableJson(kCount - 1),
       "has " + std::to_string(kCount - 1) + " rows, expected " + std::to_string(kCount)},
      {TableJson(kCount, 41), "row 41 (Zam_Result_Hint_000): found key \"Zam_Result_Hint_001\""},
      {bad_syntax, "line 5"},
      {short_row, "row 7 (Zam_Main_BOSSLimit_001): expected"},
      {empty_en, "row 9 (Zam_Main_Coin_000): empty English text"},
      {"{}", "expected an array of rows"},
  };
  for (const auto& [json, message] : kCases) {
    const TextTable::Result table = TextTable::Parse(json, "x");
    // Searches for the fragment, so the rest of the message can be reworded freely. An empty error
    // fails too, as none of the fragments is empty.
    EXPECT_NE(table.error.find(message), std::string::npos) << table.error;
    // A failed parse must hand back no rows at all, so that a caller cannot go on with part of a
    // table.
    EXPECT_TRUE(table.rows.empty());
  }
}

}  // namespace
