/*
 * Pins the JSON form of a SaveData record in both directions. ToJsonText writes a compact object
 * in a fixed member order. FromJsonText starts from construction values and overlays the members
 * it finds; what it can mend it mends and notes in the repairs list, and anything else rejects the
 * whole text with a reason in why. FreshJson is the expected text of an untouched record, and Read
 * is the tests' short way into FromJsonText.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "IndependentSave.h"
#include "save/SaveData.h"

namespace {

// The whole text is compared, so a changed default, name or order fails the test. The names are
// part of the format, odd spellings included: unknown members are skipped, so after a renaming,
// texts already written would silently fall back to the default for that member.
std::string FreshJson() {
  return R"({"m_SaveVersion":0,"m_NowStageLevel":1,"m_NowStageEnemy":1,"m_EnmeyDeadCnt":0,"m_EnmeyId":0,)"
         R"("m_EnmeyHp":0,"m_EnmeyHpMax":0,"m_EnmeyStepCount":0,"m_EnemyAttakCount":0,"m_EnemyBossEncount":false,)"
         R"("m_EnemySatan":false,"m_EnemySatanHp":0,"m_EnemySatanDeadCnt":0,"m_EnemySatanEscapeCnt":0,)"
         R"("m_PlayerLife":5,"m_BlockRed":0,"m_BlockSkillRedUsed":0,"m_BlockBlue":0,"m_BlockSkillBlueUsed":0,)"
         R"("m_BlockGreen":0,"m_BlockSkillGreenUsed":0,"m_BlockTenComboCnt":0,"m_BlockComboBoostCnt":0,)"
         R"("m_CoinNum":0,"m_TreasureBoxClickCount":0,"m_BattleTurnCountAdd":0,"m_ClickTotalCount":0,)"
         R"("m_ClickEnemyCount":0,"m_RecodeTotalDamage":0,"m_RecodeCoinTotal":0,"m_RecodeTenEraseTotal":0,)"
         R"("m_RecodeTenDamageTotal":0,"m_RecodePaneNumMax":0,"m_RecodeDamageMax":0,"m_RecodeTenComboMax":0,)"
         R"("m_RecodeStageMax":0,"m_RecodePlayerDamageCount":0,"m_RecodePlayerDeadCount":0,)"
         R"("m_RecodeAdsPlayCount":0,"m_Upgrade":[0,0,0,0,0,0,0],)"
         R"("m_UpgradeUnlock":[false,false,false,false,false,false,false],"m_Reborn":[0,0,0,0],"m_RebornCount":0,)"
         R"("m_TipsLook":[false,false,false,false,false,false,false,false,false,false,false,false,false,false,)"
         R"(false,false,false,false,false,false,false,false,false,false,false,false,false],)"
         R"("m_BlankPanelCount":0,"m_TreasurePanelCount":0,"m_TotalDamage":0,"m_TotalStep":0,"m_TotalCoin":0,)"
         R"("m_TestDefaultNum":1,"m_BlockInfo":null,"m_BlockInfoNext":null,"m_AdsOpenCount":0,"m_AdsClickCount":0,)"
         R"("m_AdsBoxInterval":60,"m_AdsBoxDispCount":0,"kAdsBoxPercentSilver":30,"m_AdsBoxPercentSilver":0,)"
         R"("m_AdsBoxType":0,"m_AdsBoxItemType":0,"m_AdsBoxItemSeed":0,"m_IsOnePaneDisp":false,)"
         R"("m_ClickIsTen":false,"m_BgmOn":true,"m_SeOn":true})";
}

// Both out-parameters may be null, for tests that need only the record.
std::optional<SaveData> Read(const std::string& a_text, std::string* a_why = nullptr,
                             std::vector<std::string>* a_repairs = nullptr) {
  return SaveData::FromJsonText(a_text, a_why, a_repairs);
}

TEST(SaveDataJsonTest, FreshRecordIsCompactInFieldOrder) { EXPECT_EQ(SaveData().ToJsonText(), FreshJson()); }

TEST(SaveDataJsonTest, ARecordWrittenElsewhereReadsAndWritesBackUnchanged) {
  const auto record = Read(fixture::kIndependentJson);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->ToJsonText(), fixture::kIndependentJson);
}

TEST(SaveDataJsonTest, BoardIsWrittenAsPanelObjectsWithAbsentEntriesNull) {
  SaveData record;
  // An absent cell is written as null instead of being left out, so later cells keep their index:
  // {0, 4} is still at index 2 after reading back.
  record.m_BlockInfo = SaveData::BlockInfo{BlockParam{7, 2}, std::nullopt, BlockParam{0, 4}};
  const std::string text = record.ToJsonText();
  EXPECT_NE(text.find(R"("m_BlockInfo":[{"m_Num":7,"m_BlockId":2},null,{"m_Num":0,"m_BlockId":4}],)"
                      R"("m_BlockInfoNext":null,)"),
            std::string::npos);
  const auto back = Read(text);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->m_BlockInfo, record.m_BlockInfo);
}

TEST(SaveDataJsonTest, PresenceRules) {
  // Missing members keep construction values, unknown ones are skipped, names
  // are matched exactly.
  const auto record = Read(R"({"m_CoinNum":77,"m_Extra":{"x":[1,"a"]},"m_playerlife":1,"m_RecodeStageMax":12345678901})");
  // m_playerlife differs in case only, which is enough to make it unknown, so the life stays at 5.
  // 12345678901 is above the int32 maximum of 2147483647 and reads only because m_RecodeStageMax
  // is wider.
  ASSERT_TRUE(record);
  EXPECT_EQ(record->m_CoinNum, 77);
  EXPECT_EQ(record->m_PlayerLife, 5);
  EXPECT_EQ(record->m_AdsBoxInterval, 60);
  EXPECT_EQ(record->m_RecodeStageMax, 12345678901);
  EXPECT_FALSE(record->m_BlockInfo);

  const auto empty = Read("{}");
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->ToJsonText(), FreshJson());
}

TEST(SaveDataJsonTest, NullArraysGiveFreshArraysAndNullBoardStaysAbsent) {
  std::vector<std::string> repairs;
  const auto record = Read(R"({"m_Upgrade":null,"m_TipsLook":null,"m_BlockInfo":null})", nullptr, &repairs);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->m_Upgrade, (std::array<int32_t, 7>{}));
  EXPECT_EQ(record->GetTipsLookNum(), 27);
  EXPECT_FALSE(record->m_BlockInfo);
  // Two repairs for three nulls: null is the normal written form of an absent board, while the
  // fixed-length arrays are never written that way.
  EXPECT_EQ(repairs.size(), 2u);
}

TEST(SaveDataJsonTest, ArraysOfWrongLengthKeepWhatFits) {
  std::vector<std::string> repairs;
  // [5,6] is filled with zeros to seven entries, the six entries of m_Reborn are cut to four, and
  // [true] is extended with false to 27. Each array counts as one repair, however many entries
  // were added or cut.
  const auto record = Read(R"({"m_Upgrade":[5,6],"m_Reborn":[1,2,3,4,5,6],"m_TipsLook":[true]})", nullptr, &repairs);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->m_Upgrade, (std::array<int32_t, 7>{5, 6, 0, 0, 0, 0, 0}));
  EXPECT_EQ(record->m_Reborn, (std::array<int32_t, 4>{1, 2, 3, 4}));
  EXPECT_TRUE(record->IsTipsLook(0));
  EXPECT_FALSE(record->IsTipsLook(26));
  EXPECT_EQ(repairs.size(), 3u);
}

TEST(SaveDataJsonTest, BoardOfAnySizeIsKeptAsFound) {
  const auto record = Read(R"({"m_BlockInfo":[{"m_Num":3,"m_BlockId":1},{"m_BlockId":2},{},null]})");
  ASSERT_TRUE(record);
  ASSERT_TRUE(record->m_BlockInfo);
  // A member missing from a panel reads as 0, so {} becomes the panel {0, 0}, whereas null means
  // no panel at all. A short list is not filled up: four entries stay four.
  const SaveData::BlockInfo expected{BlockParam{3, 1}, BlockParam{0, 2}, BlockParam{0, 0}, std::nullopt};
  EXPECT_EQ(*record->m_BlockInfo, expected);
}

// m_Why is a part of the expected reason. For a member of the wrong type it is the member's name,
// so the test also proves that the right member is blamed.
struct Unreadable {
  const char* m_Name;
  const char* m_Text;
  const char* m_Why;
};

class SaveDataJsonUnreadable : public ::testing::TestWithParam<Unreadable> {};

TEST_P(SaveDataJsonUnreadable, WholeTextIsRejected) {
  std::string why;
  EXPECT_FALSE(Read(GetParam().m_Text, &why));
  EXPECT_NE(why.find(GetParam().m_Why), std::string::npos) << why;
}

// A wrong type, or a number its member's width cannot hold, rejects the text, unlike a readable
// value outside the game's range, which is mended. 2147483648 is one past the int32 maximum, and
// 18446744073709551616 is one past the uint64 maximum, so no 64-bit integer can hold it. 2.0 and
// 1e3 are whole numbers but are refused for the way they are written. One bad entry is enough to
// reject an array and the text with it.
INSTANTIATE_TEST_SUITE_P(
    Kinds, SaveDataJsonUnreadable,
    ::testing::Values(
        Unreadable{"NotJson", R"({"m_CoinNum":1)", "not valid JSON"},
        Unreadable{"TrailingGarbage", R"({"m_CoinNum":1}x)", "not valid JSON"},
        Unreadable{"NotAnObject", "[1,2]", "not an object"},
        Unreadable{"StringForInt", R"({"m_CoinNum":"5"})", "m_CoinNum"},
        Unreadable{"ObjectForInt", R"({"m_PlayerLife":{}})", "m_PlayerLife"},
        Unreadable{"Fraction", R"({"m_CoinNum":1.5})", "m_CoinNum"},
        Unreadable{"WholeFloat", R"({"m_CoinNum":2.0})", "m_CoinNum"},
        Unreadable{"Exponent", R"({"m_CoinNum":1e3})", "m_CoinNum"},
        Unreadable{"BeyondInt32", R"({"m_CoinNum":2147483648})", "m_CoinNum"},
        Unreadable{"BelowInt32", R"({"m_EnmeyHp":-2147483649})", "m_EnmeyHp"},
        Unreadable{"BeyondInt64", R"({"m_RecodeTotalDamage":9223372036854775808})", "m_RecodeTotalDamage"},
        Unreadable{"BeyondUint64", R"({"m_RecodeTotalDamage":18446744073709551616})", "m_RecodeTotalDamage"},
        Unreadable{"NumberForBool", R"({"m_BgmOn":1})", "m_BgmOn"},
        Unreadable{"NullForInt", R"({"m_CoinNum":null})", "m_CoinNum"},
        Unreadable{"NumberForArray", R"({"m_Upgrade":3})", "m_Upgrade"},
        Unreadable{"StringInArray", R"({"m_Reborn":[1,"2"]})", "m_Reborn"},
        Unreadable{"NullInIntArray", R"({"m_Upgrade":[1,null]})", "m_Upgrade"},
        Unreadable{"PanelNotObject", R"({"m_BlockInfo":[1]})", "m_BlockInfo"},
        Unreadable{"PanelFraction", R"({"m_BlockInfo":[{"m_Num":0.5,"m_BlockId":0}]})", "m_BlockInfo"},
        Unreadable{"BoardNotArray", R"({"m_BlockInfo":{"m_Num":1}})", "m_BlockInfo"}),
    [](const auto& a_info) { return std::string(a_info.param.m_Name); });

// A parser that recurses would go one call deeper for each of the million brackets, so the depth
// has to be refused before that happens. In the second text the escaped quote keeps the string
// open; a scan that took it for the end would count the 1000 brackets after it as nesting.
TEST(SaveDataJsonTest, DeeplyNestedTextIsRefusedWithoutExhaustingTheStack) {
  const std::string deep = R"({"x":)" + std::string(1000000, '[') + std::string(1000000, ']') + "}";
  std::string why;
  EXPECT_FALSE(Read(deep, &why));
  EXPECT_NE(why.find("deep"), std::string::npos);
  // Brackets inside strings are text, not nesting.
  EXPECT_TRUE(Read(R"({"x":"\")" + std::string(1000, '[') + R"(","m_CoinNum":4})"));
  // Seven levels, counting the outer object, are still accepted, even inside an unknown member
  // that is then skipped.
  EXPECT_TRUE(Read(R"({"x":[[[[{"y":[1]}]]]],"m_CoinNum":4})"));
}

TEST(SaveDataJsonTest, NegativeAndLargestValuesOfTheirWidthRead) {
  // The first two values are the exact ends of int32; with the table's cases one step beyond each
  // end, they fix the limit on both sides. The form -0 has to pass as an integer too.
  const auto record = Read(R"({"m_EnmeyHp":-2147483648,"m_EnemySatanHp":2147483647,"m_RecodeTotalDamage":-0})");
  ASSERT_TRUE(record);
  EXPECT_EQ(record->m_EnmeyHp, INT32_MIN);
  EXPECT_EQ(record->m_EnemySatanHp, INT32_MAX);
  EXPECT_NE(record->ToJsonText().find(R"("m_EnmeyHp":-2147483648,)"), std::string::npos);
}

}  // namespace
