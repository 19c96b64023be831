/*
 * Follows damage from the player's move to the enemy's hit points, and from the enemy's blow to
 * the player's lives. GetAttack scales a raw score by the colour's upgrade and then by the damage
 * bonus; EnemyAttack takes the result off the enemy and updates the damage records; PlayerDamage
 * does the same for hearts and blow counts. Tables hold the rounding cases, single tests the
 * bookkeeping. Numbers at the edge of their type must stop there and not wrap.
 */
#include <gtest/gtest.h>

#include <climits>

#include "FightFixture.h"
#include "save/ParamCalc.h"
#include "tables/ParamReborn.h"

namespace {

using fighttest::FightTest;

// One row: the record's levels and the raw attack going in, the damage expected out. An upgrade or
// bonus level adds 10 % each.
struct Attack {
  int32_t m_Type;
  int32_t m_Upgrade;  // that colour's damage upgrade level
  int32_t m_Reborn;   // damage bonus level
  int32_t m_Atk;
  int32_t m_Damage;
};

class AttackTest : public FightTest, public ::testing::WithParamInterface<Attack> {};

TEST_P(AttackTest, UpgradeThenBonusRoundedHalfAwayFromZero) {
  const Attack& row = GetParam();
  // The type indexes m_Upgrade, which has a slot for the colours 0 to 2. The rows with -1, 3 and 4
  // must not write there.
  if (row.m_Type >= 0 && row.m_Type <= 2) Save().m_Upgrade[static_cast<size_t>(row.m_Type)] = row.m_Upgrade;
  Save().m_Reborn[static_cast<size_t>(ParamReborn::eType::Damage)] = row.m_Reborn;
  EXPECT_EQ(Save().GetAttack(row.m_Type, row.m_Atk), row.m_Damage);
}

// Rounding happens after each of the two steps. In Attack{2, 5, 5, 3, 8}, 3 x 150 % = 4.5 becomes
// 5, and 5 x 150 % = 7.5 becomes 8; rounding once at the end would turn 6.75 into 7.
INSTANTIATE_TEST_SUITE_P(
    Table, AttackTest,
    ::testing::Values(Attack{0, 0, 0, 3, 3}, Attack{0, 3, 0, 3, 4},  // 3 x 130 % = 3.9
                      Attack{1, 5, 0, 1, 2},                          // 1.5 rounds up
                      Attack{2, 5, 0, 3, 5},                          // 4.5 rounds up
                      Attack{2, 1, 0, 5, 6},                          // 5.5 rounds up
                      Attack{0, 989, 0, 1, 100}, Attack{1, 0, 1, 15, 17},  // 16.5 by the bonus
                      Attack{2, 5, 5, 3, 8},                               // 5 by the upgrade, then 7.5
                      // Gold chests and blank panels strike nothing.
                      Attack{3, 0, 0, 30, 0}, Attack{4, 0, 0, 30, 0}, Attack{-1, 0, 0, 30, 0},
                      // Damage of a huge combo stops at the 32-bit limit.
                      Attack{0, 989, 0, INT32_MAX, INT32_MAX}, Attack{0, 0, 90, INT32_MAX / 2, INT32_MAX}));

// Three different levels give 150 %, 200 % and 100 % of 10, so a mixed-up index shows at once.
TEST_F(FightTest, ColourStepsScaleOnlyTheirOwnColour) {
  Save().m_Upgrade[0] = 5;
  Save().m_Upgrade[1] = 10;
  Save().m_Upgrade[2] = 0;
  EXPECT_EQ(Save().GetBlockAtkRedUsed(10), 15);
  EXPECT_EQ(Save().GetBlockAtkBlueUsed(10), 20);
  EXPECT_EQ(Save().GetBlockAtkGreenUsed(10), 10);
}

// Summing moves scale the group size and multiply afterwards; ten-erases multiply
// first and scale the product, so the two round differently.
TEST_F(FightTest, SummingAndTenEraseOrdersRoundDifferently) {
  Save().m_Upgrade[0] = 5;  // 150 %
  const int32_t multiplier = 2;
  // 1 x 150 % = 1.5 rounds up to 2 before doubling, which gives 4. The line below scales 2 x 1 to
  // exactly 3.
  const int32_t summing = multiplier * Save().GetAttack(0, 1);
  const int32_t ten_order = Save().GetAttack(0, multiplier * 1);
  EXPECT_EQ(summing, 4);
  EXPECT_EQ(ten_order, 3);
}

struct TenCombo {
  int32_t m_Sum;
  int32_t m_Multiplier;
  int32_t m_Damage;
};

class TenComboTest : public FightTest, public ::testing::WithParamInterface<TenCombo> {};

// No upgrade or bonus is set, so GetAttack passes the score through and the row shows
// EraseCalcScore itself. The score grows faster than the sum: a sum of 20 is worth 210 / 3 = 70,
// against 30 for a sum of 10.
TEST_P(TenComboTest, ConsecutiveTenErasesMultiplyTheScore) {
  const TenCombo& row = GetParam();
  EXPECT_EQ(Save().GetAttack(0, ParamCalc::EraseCalcScore(row.m_Sum, 0, row.m_Multiplier)), row.m_Damage);
}

INSTANTIATE_TEST_SUITE_P(Table, TenComboTest,
                         ::testing::Values(TenCombo{10, 1, 30}, TenCombo{10, 2, 60}, TenCombo{20, 3, 210},
                                           TenCombo{100, 4, 3000}, TenCombo{29970, INT32_MAX, INT32_MAX}));

TEST_F(FightTest, EnemyAttackRecordsTheBlowAndReportsTheFall) {
  Save().m_EnmeyHp = 20;
  EXPECT_FALSE(Save().EnemyAttack(4));
  EXPECT_EQ(Save().m_EnmeyHp, 16);
  EXPECT_TRUE(Save().EnemyAttack(30));
  EXPECT_EQ(Save().m_EnmeyHp, -14);  // the overkill stays visible
  EXPECT_EQ(Save().m_RecodeTotalDamage, 34);
  EXPECT_EQ(Save().m_RecodeDamageMax, 30);
  // Exactly 0 hit points already counts as a fall, and a blow of 5 leaves the record of 30 alone.
  Save().m_EnmeyHp = 5;
  EXPECT_TRUE(Save().EnemyAttack(5));
  EXPECT_EQ(Save().m_RecodeDamageMax, 30);
}

TEST_F(FightTest, EnemyAttackSaturatesHitPointsAndRecords) {
  Save().m_EnmeyHp = INT32_MIN + 10;
  Save().m_RecodeTotalDamage = ParamCalc::kRecodeMax - 1;
  // The hit points start 10 above the lowest value and the total 1 below its ceiling, so this blow
  // pushes both past their ends.
  EXPECT_TRUE(Save().EnemyAttack(INT32_MAX));
  EXPECT_EQ(Save().m_EnmeyHp, INT32_MIN);
  EXPECT_EQ(Save().m_RecodeTotalDamage, ParamCalc::kRecodeMax);
  EXPECT_EQ(Save().m_RecodeDamageMax, INT32_MAX);
  // A record already at the 64-bit limit (a damaged file) must not wrap negative.
  Save().m_RecodeTotalDamage = INT64_MAX;
  Save().EnemyAttack(1);
  EXPECT_EQ(Save().m_RecodeTotalDamage, ParamCalc::kRecodeMax);
}

TEST_F(FightTest, PlayerDamageCostsHeartsAndCountsTheBlow) {
  Save().PlayerDamage(1);
  Save().PlayerDamage(1);
  // Two hearts lost leave 3, so a new record starts with 5.
  EXPECT_EQ(Save().m_PlayerLife, 3);
  EXPECT_EQ(Save().m_RecodePlayerDamageCount, 2);
  EXPECT_EQ(Save().m_EnemyAttakCount, 2);
  Save().m_RecodePlayerDamageCount = ParamCalc::kRecodeMax;
  Save().m_EnemyAttakCount = INT32_MAX;
  Save().m_PlayerLife = INT32_MIN;
  // With the counters at their ceilings and the lives at the lowest value, one more blow must
  // change none of them.
  Save().PlayerDamage(1);
  EXPECT_EQ(Save().m_RecodePlayerDamageCount, ParamCalc::kRecodeMax);
  EXPECT_EQ(Save().m_EnemyAttakCount, INT32_MAX);
  EXPECT_EQ(Save().m_PlayerLife, INT32_MIN);
}

}  // namespace
