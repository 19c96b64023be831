/*
 * Checks the three skill gauges on the save record: how a move charges them, what a skill costs,
 * and when it can be used and paid for. The type numbers 0, 1 and 2 select red, blue and green
 * throughout. The cost ties it together: it caps the charge from a summing move, is the level from
 * which a skill is usable, and is what a use takes away.
 */
#include <gtest/gtest.h>

#include "FightFixture.h"
#include "tables/ParamReborn.h"

namespace {

using fighttest::FightTest;

struct Charge {
  // 0 to 2 pick a colour; 3 and 4 charge no gauge.
  int32_t m_Type;
  int32_t m_Gauge;  // before the move
  int32_t m_Value;
  bool m_IsTen;
  int32_t m_HealLevel;  // SkillHealUp bonus level
  int32_t m_After;
};

class ChargeTest : public FightTest, public ::testing::WithParamInterface<Charge> {};

// The costs without upgrades are 200 (red), 250 (blue) and 300 (green).
TEST_P(ChargeTest, MovesChargeTheirColoursGauge) {
  const Charge& row = GetParam();
  // The order must match m_Type, as the loop below compares the index with it.
  int32_t* gauges[] = {&Save().m_BlockRed, &Save().m_BlockBlue, &Save().m_BlockGreen};
  for (int32_t* gauge : gauges) *gauge = row.m_Gauge;
  Save().m_Reborn[static_cast<size_t>(ParamReborn::eType::SkillHealUp)] = row.m_HealLevel;
  Save().AddSkillPaneSynthetic(row.m_Type, row.m_Value, row.m_IsTen);
  for (int32_t colour = 0; colour < 3; ++colour) {
    const int32_t expected = colour == row.m_Type ? row.m_After : row.m_Gauge;
    EXPECT_EQ(*gauges[colour], expected) << "colour " << colour;
  }
}

// The cap takes no charge away: 230 stays 230 though red costs 200. Bonus level 90 means 1000 %,
// so 10 becomes 100, and the largest int32_t value must still end at 999.
INSTANTIATE_TEST_SUITE_P(
    Table, ChargeTest,
    ::testing::Values(Charge{0, 0, 3, false, 0, 3}, Charge{0, 198, 3, false, 0, 200},  // a summing move stops at the cost
                      Charge{0, 200, 3, false, 0, 200}, Charge{0, 230, 3, false, 0, 230},
                      Charge{0, 195, 10, true, 0, 205},  // a ten-erase may pass it
                      Charge{1, 0, 10, false, 0, 10}, Charge{2, 295, 10, false, 0, 300},
                      Charge{2, 990, 20, true, 0, 999},                         // never beyond 999
                      Charge{0, 0, 15, false, 1, 17},                           // bonus 110 %, 16.5 rounded
                      Charge{1, 0, 10, true, 90, 100}, Charge{0, 0, 2147483647, true, 90, 999},
                      Charge{3, 0, 10, true, 0, 0}, Charge{4, 0, 10, false, 0, 0}));

TEST_F(FightTest, CostsFallWithTheirUpgrades) {
  EXPECT_EQ(Save().GetBlockSkillRedUsed(), 200);
  EXPECT_EQ(Save().GetBlockSkillBlueUsed(), 250);
  EXPECT_EQ(Save().GetBlockSkillGreenUsed(), 300);
  // Slot 3 belongs to red and slot 4 to blue; each level here takes 1 off the cost.
  Save().m_Upgrade[3] = 100;
  Save().m_Upgrade[4] = 1;
  EXPECT_EQ(Save().GetBlockSkillRedUsed(), 100);
  EXPECT_EQ(Save().GetBlockSkillBlueUsed(), 249);
  EXPECT_EQ(Save().GetBlockSkillGreenUsed(), 300);
  // A cheaper skill also caps a summing move's charge lower.
  Save().m_BlockRed = 95;
  // 95 + 10 = 105 is cut to the lowered cost of 100.
  Save().AddSkillPaneSynthetic(0, 10, false);
  EXPECT_EQ(Save().m_BlockRed, 100);
}

TEST_F(FightTest, SkillIsUsableFromItsFullCost) {
  Save().m_BlockRed = 199;
  Save().m_BlockBlue = 250;
  Save().m_BlockGreen = 300;
  EXPECT_FALSE(Save().IsSkillUsed(0));
  EXPECT_TRUE(Save().IsSkillUsed(1));
  EXPECT_TRUE(Save().IsSkillUsed(2));
  EXPECT_FALSE(Save().IsSkillUsed(3));  // no skill selected
  // Red is one short at 199, and all three gauges must be full.
  EXPECT_FALSE(Save().IsSkillUsedAll());
  Save().m_BlockRed = 200;
  EXPECT_TRUE(Save().IsSkillUsedAll());
}

TEST_F(FightTest, UsingASkillPaysItsCostOnce) {
  Save().m_BlockRed = 230;
  EXPECT_TRUE(Save().UsedSkill(0));
  EXPECT_EQ(Save().m_BlockRed, 30);
  EXPECT_EQ(Save().m_BlockSkillRedUsed, 1);
  EXPECT_FALSE(Save().UsedSkill(0));  // the gauge fell below the cost
  EXPECT_EQ(Save().m_BlockRed, 30);
  EXPECT_EQ(Save().m_BlockSkillRedUsed, 1);
  Save().m_BlockGreen = 999;
  EXPECT_TRUE(Save().UsedSkill(2));
  // Only the cost of 300 is taken, so the surplus stays in the gauge.
  EXPECT_EQ(Save().m_BlockGreen, 699);
  EXPECT_EQ(Save().m_BlockSkillGreenUsed, 1);
  EXPECT_EQ(Save().m_BlockSkillBlueUsed, 0);
  EXPECT_FALSE(Save().UsedSkill(3));
}

}  // namespace
