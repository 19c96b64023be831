/*
 * Exercises a SaveData record in memory, without a file: what construction sets, what Init resets
 * or keeps for a new game, and how the accessors count, clamp and report. Most tests set the
 * public members directly and then ask the accessors.
 */
#include <gtest/gtest.h>

#include "save/SaveData.h"
#include "tables/ParamReborn.h"
#include "tables/ParamUpgrade.h"

namespace {

using U = ParamUpgrade::eType;

TEST(SaveDataTest, ConstructionLeavesUnlocksOffAndStageRecordZeroInitSetsThem) {
  SaveData record;
  for (const auto& row : ParamUpgrade::m_Param) EXPECT_FALSE(record.IsUpgUnlock(row.m_Type));
  EXPECT_EQ(record.m_RecodeStageMax, 0);
  // Construction and Init give different records. An expected new-game record therefore needs the
  // unlocks and the stage record set by hand, as the next test does.
  record.Init();
  for (const auto& row : ParamUpgrade::m_Param) EXPECT_TRUE(record.IsUpgUnlock(row.m_Type));
  EXPECT_EQ(record.m_RecodeStageMax, 1);
}

TEST(SaveDataTest, InitResetsTheGameButKeepsBoardChestAndPanelStart) {
  SaveData record;
  // Each value set here differs from the one construction gives, so a member that Init failed to
  // reset would show up in the comparison.
  record.m_SaveVersion = 3;
  record.m_NowStageLevel = 40;
  record.m_NowStageEnemy = 5;
  record.m_EnemySatan = true;
  record.m_EnemySatanDeadCnt = 9;
  record.m_PlayerLife = 1;
  record.m_CoinNum = 12345;
  record.m_BlockRed = 400;
  record.m_Upgrade[2] = 50;
  record.m_Reborn[1] = 7;
  record.m_RebornCount = 3;
  record.m_TipsLook[4] = true;
  record.m_RecodeTotalDamage = 999;
  record.m_AdsBoxInterval = 5;
  record.m_AdsBoxItemSeed = 6;
  record.m_BgmOn = false;
  // The fields a new game keeps.
  record.m_TestDefaultNum = 3;
  record.m_BlockInfo = SaveData::BlockInfo(30, BlockParam{4, 1});
  record.m_AdsBoxDispCount = 11;
  record.kAdsBoxPercentSilver = 45;
  record.m_AdsBoxItemType = 2;

  record.Init();

  SaveData expected;
  expected.m_RecodeStageMax = 1;
  expected.m_UpgradeUnlock.fill(true);
  expected.m_TestDefaultNum = 3;
  expected.m_BlockInfo = SaveData::BlockInfo(30, BlockParam{4, 1});
  expected.m_AdsBoxDispCount = 11;
  expected.kAdsBoxPercentSilver = 45;
  expected.m_AdsBoxItemType = 2;
  // Comparing the JSON texts covers each written member at once, including those not touched
  // above.
  EXPECT_EQ(record.ToJsonText(), expected.ToJsonText());
  EXPECT_TRUE(record.LoadCheck());
}

TEST(SaveDataTest, CounterAccessors) {
  SaveData record;
  record.AddBattleTurnCount();
  record.AddBattleTurnCount();
  // The result is in turns, not calls: two calls give 30.
  EXPECT_EQ(record.GetAddTurnCount(), 30);
  EXPECT_TRUE(record.IsAddBattleTurnCount());

  record.AddEnemySatanEscapeCnt();
  record.AddEnemySatanEscapeCnt();
  EXPECT_EQ(record.GetEnemySatanEscapeCnt(), 2);
  // A death also ends the run of escapes, so that count goes from 2 back to 0.
  record.AddEnemySatanDead();
  EXPECT_EQ(record.GetEnemySatanDeadCnt(), 1);
  EXPECT_EQ(record.GetEnemySatanEscapeCnt(), 0);

  record.PaneTouchSuccess(true);
  EXPECT_EQ(record.m_ClickTotalCount, 1);
  EXPECT_EQ(record.m_ClickEnemyCount, 1);
  EXPECT_EQ(record.m_TreasureBoxClickCount, 1);
  EXPECT_EQ(record.GetEnemyBattleStep(), 1);
  EXPECT_EQ(record.m_AdsClickCount, 1);

  // Counting never wraps round into negative numbers.
  record.m_EnmeyDeadCnt = INT32_MAX;
  record.AddEnemyDead();
  EXPECT_EQ(record.GetEnemyDeadCnt(), INT32_MAX);
  record.m_Upgrade[0] = INT32_MAX;
  record.Upgrade(U::PaneRed);
  EXPECT_EQ(record.GetUpgradeCount(U::PaneRed), INT32_MAX);
  // The first call reaches the int32 maximum from 0; the second would pass it, and the count stays
  // there.
  record.AddComboBoost(INT32_MAX);
  record.AddComboBoost(5);
  EXPECT_EQ(record.GetComboBoost(0), INT32_MAX);
}

TEST(SaveDataTest, AdvertCountdownStaysWithinItsRange) {
  SaveData record;
  // The remainder is 100 minus the clicks, held between 0 and 100: 250 clicks give 0, not -150,
  // and -5 give 100, not 105. IsAdsClick turns true at exactly 100.
  const std::pair<int32_t, int32_t> cases[] = {{0, 100}, {1, 99}, {100, 0}, {250, 0}, {-5, 100}};
  for (const auto& [clicks, remaining] : cases) {
    record.m_AdsClickCount = clicks;
    EXPECT_EQ(record.GetAdsRemainingCount(), remaining) << clicks;
    EXPECT_EQ(record.IsAdsClick(), clicks >= 100) << clicks;
  }
}

TEST(SaveDataTest, ChestOfferAccessors) {
  SaveData record;
  EXPECT_FALSE(record.IsDispAdsBox());
  record.m_AdsBoxType = 1;
  EXPECT_TRUE(record.IsDispAdsBox());
  EXPECT_TRUE(record.IsTypeAdsBoxSilver());
  record.m_AdsBoxType = 2;
  EXPECT_FALSE(record.IsTypeAdsBoxSilver());
  // GetAdsBox is more than a getter: it takes the offer, so the chest is no longer shown
  // afterwards.
  EXPECT_TRUE(record.GetAdsBox());
  EXPECT_FALSE(record.IsDispAdsBox());
}

TEST(SaveDataTest, RebornLevelsAndHearts) {
  SaveData record;
  record.m_Reborn = {90, 89, 3, 0};
  // The sum is 90 + 89 + 3 + 0. A level is full at 90, which PaneCount has reached here and Coin
  // has not.
  EXPECT_EQ(record.GetRebornTotalCount(), 182);
  EXPECT_TRUE(record.IsRebornMax(ParamReborn::eType::PaneCount));
  EXPECT_FALSE(record.IsRebornMax(ParamReborn::eType::Coin));
  EXPECT_TRUE(record.IsPlayerLifeMax());
  record.m_PlayerLife = 4;
  EXPECT_FALSE(record.IsPlayerLifeMax());
  EXPECT_EQ(record.GetPlayerLifeMax(), 5);
}

}  // namespace
