/*
 * Checks the upgrade and reincarnation bonus tables and the arithmetic built on them: a value at a
 * level, the price of a level, and a bonus applied to an amount. Table rows and upgrade values are
 * tested without a save, while prices and bonuses run on a fixture that gives each test a fresh
 * record. The reincarnation tests write a level straight into that record's m_Reborn and then call
 * the calculation, which reads it from there.
 */
#include <gtest/gtest.h>

#include "TempDir.h"
#include "save/ParamCalc.h"
#include "save/SaveData.h"
#include "save/SaveLocation.h"
#include "tables/ParamReborn.h"
#include "tables/ParamUpgrade.h"

namespace {

using U = ParamUpgrade::eType;
using R = ParamReborn::eType;

// The bonus formulas read the current record; each test gets a fresh one in its
// own folder.
class BonusTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder is set before the record is reset, and TearDown keeps it until after its own
    // reset, so whatever Reset touches on disk stays inside m_Dir. The fixture destroys m_Dir only
    // after TearDown has run.
    SaveLocation::SetDataDir(m_Dir.path());
    SaveData::Reset();
  }
  void TearDown() override {
    SaveData::Reset();
    SaveLocation::ResetDataDir();
  }
  testsupport::TempDir m_Dir;
};

TEST(ParamUpgradeTest, RowsMatchTheirTypesAndTexts) {
  for (int32_t t = 0; t < ParamUpgrade::kNum; ++t) {
    const auto type = static_cast<U>(t);
    EXPECT_EQ(ParamUpgrade::GetParam(type).m_Type, type);
    EXPECT_TRUE(ParamUpgrade::IsEnable(type));
    EXPECT_EQ(ParamUpgrade::GetParam(type).m_UnlockStageLv, 0);
  }
  EXPECT_EQ(ParamUpgrade::GetParam(U::SkillRed).m_ID, TextData::eID::ZAM_UPGRADE_TITLE_004);
  EXPECT_EQ(ParamUpgrade::GetParam(U::SatanBattleTurnUp).m_ID, TextData::eID::ZAM_UPGRADE_TITLE_007);
  EXPECT_EQ(ParamUpgrade::GetParam(U::SatanBattleTurnUp).GetIconId(), 9);
  EXPECT_TRUE(ParamUpgrade::GetParam(U::SatanBattleTurnUp).IsStepOnly());
  EXPECT_TRUE(ParamUpgrade::GetParam(U::SatanBattleTurnUp).IsStageLv());
  EXPECT_FALSE(ParamUpgrade::GetParam(U::PaneRed).IsStepOnly());
}

struct UpgradeValue {
  U m_Type;
  int32_t m_Level;
  int32_t m_Value;
};

class UpgradeValueTest : public ::testing::TestWithParam<UpgradeValue> {};

TEST_P(UpgradeValueTest, ValueAtLevel) {
  // Three lookups share one name: the bare GetParam() is the test's row, the one on ParamUpgrade
  // finds the upgrade, and the one on its result gives the value at a level.
  EXPECT_EQ(ParamUpgrade::GetParam(GetParam().m_Type).GetParam(GetParam().m_Level), GetParam().m_Value);
}

// PaneRed rises by 10 a level, so level 989 gives 100 + 989 x 10 = 9990. SkillGreen falls instead,
// from 300 at level 0 to 200 at level 100.
INSTANTIATE_TEST_SUITE_P(Table, UpgradeValueTest,
                         ::testing::Values(UpgradeValue{U::PaneRed, 0, 100}, UpgradeValue{U::PaneRed, 989, 9990},
                                           UpgradeValue{U::PaneGreen, 5, 150}, UpgradeValue{U::SkillRed, 100, 100},
                                           UpgradeValue{U::SkillBlue, 100, 150}, UpgradeValue{U::SkillGreen, 0, 300},
                                           UpgradeValue{U::SkillGreen, 100, 200},
                                           UpgradeValue{U::SatanBattleTurnUp, 3, 45}));

struct Price {
  U m_Type;
  int32_t m_Next;
  int32_t m_StageLv;
  int32_t m_Price;
};

class UpgradePriceTest : public BonusTest, public ::testing::WithParamInterface<Price> {};

TEST_P(UpgradePriceTest, PriceOfTheNextLevel) {
  EXPECT_EQ(ParamUpgrade::GetParam(GetParam().m_Type).GetPrice(GetParam().m_Next, GetParam().m_StageLv),
            GetParam().m_Price);
}

// A PaneRed level costs 1000 times its number whatever the stage, hence the same 1000 at stages 1
// and 50. SatanBattleTurnUp also multiplies by the stage: 2000 x 3 x 7 = 42000.
INSTANTIATE_TEST_SUITE_P(Table, UpgradePriceTest,
                         ::testing::Values(Price{U::PaneRed, 1, 1, 1000}, Price{U::PaneRed, 1, 50, 1000},
                                           Price{U::PaneRed, 989, 7, 989000}, Price{U::SkillRed, 100, 3, 500000},
                                           Price{U::SatanBattleTurnUp, 1, 7, 14000},
                                           Price{U::SatanBattleTurnUp, 3, 7, 42000},
                                           // A far stage saturates instead of wrapping round.
                                           Price{U::SatanBattleTurnUp, 10, 2000000000, INT32_MAX}));

TEST(ParamRebornTest, RowsAndTexts) {
  EXPECT_EQ(ParamReborn::GetParam(R::PaneCount).m_IDParam, TextData::eID::ZAM_REBORN_PARAM_000);
  for (R type : {R::Coin, R::Damage, R::SkillHealUp}) {
    EXPECT_EQ(ParamReborn::GetParam(type).m_Type, type);
    EXPECT_EQ(ParamReborn::GetParam(type).m_IDParam, TextData::eID::ZAM_REBORN_PARAM_001);
  }
  EXPECT_EQ(ParamReborn::GetParam(R::SkillHealUp).m_ID, TextData::eID::ZAM_REBORN_TITLE_003);
}

using RebornValueTest = BonusTest;

// Each level adds 10 to the base, so PaneCount reaches 99 + 90 x 10 = 999 and SkillHealUp 100 +
// 900 = 1000.
TEST_F(RebornValueTest, ValuesRunFromBaseToTheTopLevel) {
  EXPECT_EQ(ParamCalc::GetRebornVal(R::PaneCount), 99);
  EXPECT_EQ(ParamCalc::GetRebornVal(R::Damage), 100);
  EXPECT_EQ(ParamCalc::GetRebornValWithLv(R::PaneCount, ParamCalc::kRebornLvMax), 999);
  EXPECT_EQ(ParamCalc::GetRebornValWithLv(R::SkillHealUp, 90), 1000);
  SaveData::Instance().m_Reborn[static_cast<size_t>(R::PaneCount)] = 90;
  EXPECT_EQ(ParamCalc::GetRebornVal(R::PaneCount), 999);
  EXPECT_TRUE(SaveData::Instance().IsRebornMax(R::PaneCount));
}

struct Bonus {
  R m_Type;
  int32_t m_Level;
  int32_t m_Value;
  int32_t m_Result;
};

class RebornBonusTest : public BonusTest, public ::testing::WithParamInterface<Bonus> {};

TEST_P(RebornBonusTest, AppliesThePercentRoundingHalvesAway) {
  SaveData::Instance().m_Reborn[static_cast<size_t>(GetParam().m_Type)] = GetParam().m_Level;
  EXPECT_EQ(ParamCalc::CalcRebornVal(GetParam().m_Type, GetParam().m_Value), GetParam().m_Result);
}

// Level 1 is 110 %, so 15 becomes 16.5 and then 17; level 5 is 150 %, so -3 becomes -4.5 and then
// -5. PaneCount ignores the amount passed in and returns its own value, 99 + 3 x 10 = 129 at level
// 3.
INSTANTIATE_TEST_SUITE_P(Table, RebornBonusTest,
                         ::testing::Values(Bonus{R::Damage, 0, 12345, 12345}, Bonus{R::Coin, 1, 15, 17},
                                           Bonus{R::Damage, 5, 3, 5}, Bonus{R::SkillHealUp, 5, -3, -5},
                                           Bonus{R::Coin, 2, 7, 8},  // 8.4
                                           Bonus{R::PaneCount, 0, 5, 99}, Bonus{R::PaneCount, 3, 5000, 129},
                                           // 1000 % of a large value saturates.
                                           Bonus{R::Damage, 90, 2000000000, INT32_MAX}));

TEST_F(RebornValueTest, CoinBonusOfTheRecord) {
  SaveData::Instance().m_Reborn[static_cast<size_t>(R::Coin)] = 1;
  EXPECT_EQ(SaveData::Instance().CalcGetRebornCoin(15), 17);
  EXPECT_EQ(SaveData::Instance().GetAdsOpenClickCnt(), ParamCalc::m_AdsUnlockClickCount);
}

}  // namespace
