/*
 * Feeds records with out-of-range values to SaveData::FromJsonText and checks what the reader
 * makes of them. The parameterized test takes one bad value per row and expects the nearest valid
 * one, with exactly one repair listed. The two tests after it cover the other outcomes: a panel
 * that is dropped instead of moved, and unusual values that must pass untouched. Full hit points
 * are looked up in the parameter tables, so those expectations follow the tables when they change.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "save/SaveData.h"
#include "tables/ParamEnemy.h"
#include "tables/ParamStage.h"

namespace {

// One bad record and its mended value. The JSON names only the fields that matter, m_Get picks the
// field to look at, and the 64-bit type holds the large totals as well as flags, which read as 0
// or 1.
struct Repair {
  const char* m_Json;
  int64_t (*m_Get)(const SaveData&);
  int64_t m_Expected;
};

class SaveDataRepairTest : public ::testing::TestWithParam<Repair> {};

TEST_P(SaveDataRepairTest, MovesAValueNoRuleCouldWriteToTheNearestValidOne) {
  std::vector<std::string> repairs;
  const auto record = SaveData::FromJsonText(GetParam().m_Json, nullptr, &repairs);
  ASSERT_TRUE(record);
  EXPECT_EQ(GetParam().m_Get(*record), GetParam().m_Expected);
  // One repair exactly: a row must not break a second rule by accident, and mending one field must
  // not be listed twice. That is why some rows also set a related field.
  EXPECT_EQ(repairs.size(), 1u);
}

int64_t FullHp(int32_t a_stage, int32_t a_enemy) { return ParamStage::Get(a_stage, a_enemy).GetMonster().GetHpMax(); }
// a_number is one more than the count of dead Satans, so a count of 2 expects number 3. The stage
// is fixed at 1 although the row using this has stage 9, so the expectation relies on both stages
// giving the same full hit points.
int64_t SatanFullHp(int32_t a_number) { return ParamStage::GetSatan(1, a_number).GetMonster().GetHpMax(); }

// Makes a captureless lambda that fits m_Get. The argument is pasted after "r.", so it can be a
// plain field, an array element such as m_Reborn[1], or a path such as m_BlockInfo->at(0)->m_Num.
#define FIELD(expr) [](const SaveData& r) -> int64_t { return r.expr; }

// Many rows sit one step outside a limit, so a limit that shifts by one fails here: 91 becomes 90,
// and 121 becomes 120. Limits can differ within one array: m_Upgrade[0] stops at 989 but
// m_Upgrade[6] at 10. Some depend on another field: m_AdsBoxPercentSilver may reach 120, but 30
// falls to 0 when kAdsBoxPercentSilver is 0, and m_AdsBoxDispCount stops at 10 for box type 2.
// Satan at enemy 4 moves to enemy 1, but at stage level 0 his flag is cleared instead.
INSTANTIATE_TEST_SUITE_P(
    Bounds, SaveDataRepairTest,
    ::testing::Values(Repair{R"({"m_NowStageEnemy":0})", FIELD(m_NowStageEnemy), 1},
                      Repair{R"({"m_NowStageEnemy":6})", FIELD(m_NowStageEnemy), 5},
                      // No hearts: every blow would take the count further below
                      // zero, and the game would never end.
                      Repair{R"({"m_PlayerLife":-1})", FIELD(m_PlayerLife), 1},
                      Repair{R"({"m_PlayerLife":0})", FIELD(m_PlayerLife), 1},
                      Repair{R"({"m_PlayerLife":6})", FIELD(m_PlayerLife), 5},
                      Repair{R"({"m_BlockRed":-1})", FIELD(m_BlockRed), 0},
                      Repair{R"({"m_BlockBlue":-5})", FIELD(m_BlockBlue), 0},
                      Repair{R"({"m_BlockGreen":-2000000})", FIELD(m_BlockGreen), 0},
                      Repair{R"({"m_CoinNum":1000000000})", FIELD(m_CoinNum), 999999999},
                      Repair{R"({"m_CoinNum":-1})", FIELD(m_CoinNum), 0},
                      Repair{R"({"m_RecodeTotalDamage":100000000000})", FIELD(m_RecodeTotalDamage), 99999999999},
                      Repair{R"({"m_RecodeStageMax":-3})", FIELD(m_RecodeStageMax), 0},
                      Repair{R"({"m_Reborn":[0,91,0,0]})", FIELD(m_Reborn[1]), 90},
                      Repair{R"({"m_Reborn":[-1,0,0,0]})", FIELD(m_Reborn[0]), 0},
                      Repair{R"({"m_Upgrade":[990,0,0,0,0,0,0]})", FIELD(m_Upgrade[0]), 989},
                      Repair{R"({"m_Upgrade":[0,0,0,0,0,0,11]})", FIELD(m_Upgrade[6]), 10},
                      Repair{R"({"m_EnemySatanDeadCnt":-1})", FIELD(m_EnemySatanDeadCnt), 0},
                      Repair{R"({"m_AdsClickCount":-40})", FIELD(m_AdsClickCount), 0},
                      Repair{R"({"m_AdsBoxType":3,"m_AdsBoxDispCount":5})", FIELD(m_AdsBoxType), 2},
                      Repair{R"({"m_AdsBoxItemType":6})", FIELD(m_AdsBoxItemType), 5},
                      Repair{R"({"m_AdsBoxItemSeed":-2})", FIELD(m_AdsBoxItemSeed), 0},
                      Repair{R"({"m_AdsBoxInterval":-3})", FIELD(m_AdsBoxInterval), 1},
                      Repair{R"({"m_AdsBoxInterval":61})", FIELD(m_AdsBoxInterval), 60},
                      Repair{R"({"kAdsBoxPercentSilver":2147483647})", FIELD(kAdsBoxPercentSilver), 100},
                      Repair{R"({"kAdsBoxPercentSilver":-1})", FIELD(kAdsBoxPercentSilver), 0},
                      Repair{R"({"m_AdsBoxPercentSilver":121})", FIELD(m_AdsBoxPercentSilver), 120},
                      Repair{R"({"m_AdsBoxPercentSilver":-1})", FIELD(m_AdsBoxPercentSilver), 0},
                      Repair{R"({"kAdsBoxPercentSilver":0,"m_AdsBoxPercentSilver":30})", FIELD(m_AdsBoxPercentSilver),
                             0},
                      Repair{R"({"m_AdsBoxType":2,"m_AdsBoxDispCount":11})", FIELD(m_AdsBoxDispCount), 10},
                      Repair{R"({"m_AdsBoxType":1,"m_AdsBoxDispCount":0})", FIELD(m_AdsBoxDispCount), 1},
                      // Satan only ever comes first in his stage.
                      Repair{R"({"m_NowStageLevel":5,"m_EnemySatan":true,"m_NowStageEnemy":4})",
                             FIELD(m_NowStageEnemy), 1},
                      Repair{R"({"m_NowStageLevel":0,"m_EnemySatan":true})", FIELD(m_EnemySatan), 0},
                      // No enemy has more than its full hit points.
                      Repair{R"({"m_NowStageLevel":3,"m_NowStageEnemy":2,"m_EnmeyHp":2147483647})", FIELD(m_EnmeyHp),
                             FullHp(3, 2)},
                      Repair{R"({"m_NowStageLevel":9,"m_EnemySatan":true,"m_EnemySatanDeadCnt":2,"m_EnmeyHp":2147483647})",
                             FIELD(m_EnmeyHp), SatanFullHp(3)},
                      Repair{R"({"m_TestDefaultNum":5000})", FIELD(m_TestDefaultNum), 999},
                      Repair{R"({"m_BlockInfo":[{"m_Num":-4,"m_BlockId":1}]})", FIELD(m_BlockInfo->at(0)->m_Num), 0},
                      Repair{R"({"m_BlockInfo":[{"m_Num":1000,"m_BlockId":1}]})", FIELD(m_BlockInfo->at(0)->m_Num),
                             999}));

#undef FIELD

TEST(SaveDataRepairTest, PanelOfUnknownKindIsDroppedSoItsCellStaysAsBuilt) {
  const auto record = SaveData::FromJsonText(
      R"({"m_BlockInfo":[{"m_Num":2,"m_BlockId":5},{"m_Num":2,"m_BlockId":-1},{"m_Num":9,"m_BlockId":4}]})");
  ASSERT_TRUE(record);
  // The list keeps its length: a dropped panel leaves an empty entry, so the panels after it stay
  // on their own cells. Closing the gap would move the last panel from the third cell to the
  // first.
  ASSERT_EQ(record->m_BlockInfo->size(), 3u);
  EXPECT_FALSE(record->m_BlockInfo->at(0));
  EXPECT_FALSE(record->m_BlockInfo->at(1));
  // Kind 4 is the highest one kept here, since 5 and -1 on either side of the range were dropped.
  EXPECT_EQ(record->m_BlockInfo->at(2), (BlockParam{9, 4}));
}

TEST(SaveDataRepairTest, LegitimateValuesAreLeftAlone) {
  // A killing blow leaves hit points below 0; a stage level below 1 is mended by
  // the game start together with the enemy's hit points; potions carry gauges
  // past 999, as far as they go.
  std::vector<std::string> repairs;
  // Several values stand exactly on a limit: 999999999 coins are kept where 1000000000 would be
  // cut, and a percentage of 120 where 121 would be. A count of 20 is valid for box type 1,
  // although type 2 stops at 10. The gauges have no upper limit but that of the 32-bit type, while
  // a panel's number ends at 999.
  const auto record = SaveData::FromJsonText(
      R"({"m_EnmeyHp":-120,"m_NowStageLevel":0,"m_PlayerLife":1,"m_CoinNum":999999999,"m_Reborn":[90,90,90,90],)"
      R"("m_RecodeCoinTotal":99999999999,"m_AdsBoxInterval":1,"m_BlockInfo":[{"m_Num":999,"m_BlockId":3}],)"
      R"("m_AdsBoxPercentSilver":120,"m_AdsBoxType":1,"m_AdsBoxDispCount":20,)"
      R"("m_BlockRed":1000,"m_BlockGreen":2147483647})",
      nullptr, &repairs);
  ASSERT_TRUE(record);
  // The message after << is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(repairs.empty()) << repairs.front();
  EXPECT_EQ(record->m_EnmeyHp, -120);
  EXPECT_EQ(record->m_NowStageLevel, 0);
  EXPECT_EQ(record->m_AdsBoxInterval, 1);
  EXPECT_EQ(record->m_BlockRed, 1000);
  EXPECT_EQ(record->m_BlockGreen, 2147483647);
}

}  // namespace
