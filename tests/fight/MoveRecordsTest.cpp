/*
 * Checks the records that moves leave behind: the highest panel number, and the count, sum and
 * longest combo of ten-erases. A record starts at 0 in a fresh game, grows by the calls and stops
 * at kRecodeMax.
 */
#include <gtest/gtest.h>

#include <climits>

#include "FightFixture.h"
#include "save/ParamCalc.h"

namespace {

using fighttest::FightTest;

// A lower number leaves the record alone, and one above the ceiling is stored as kRecodeMax.
TEST_F(FightTest, PanelNumberRecordKeepsTheHighest) {
  Save().SetRecodeNum(12);
  Save().SetRecodeNum(7);
  EXPECT_EQ(Save().m_RecodePaneNumMax, 12);
  Save().SetRecodeNum(999);
  EXPECT_EQ(Save().m_RecodePaneNumMax, 999);
  Save().SetRecodeNum(INT64_MAX);
  EXPECT_EQ(Save().m_RecodePaneNumMax, ParamCalc::kRecodeMax);
  // A negative record from a damaged file is lifted back to 0.
  Save().m_RecodePaneNumMax = -5;
  Save().SetRecodeNum(-9);
  EXPECT_EQ(Save().m_RecodePaneNumMax, 0);
}

// The sums add up to 10 + 30 + 20 = 60; the 999 of the second call enters none of these records.
// The combo keeps its maximum, 2.
TEST_F(FightTest, TenEraseRecordsCountSumAndLongestCombo) {
  Save().AddRecodeTenErase(10, 0, 1);
  Save().AddRecodeTenErase(30, 999, 2);
  Save().AddRecodeTenErase(20, 0, 1);
  EXPECT_EQ(Save().m_RecodeTenEraseTotal, 3);
  EXPECT_EQ(Save().m_RecodeTenDamageTotal, 60);
  EXPECT_EQ(Save().m_RecodeTenComboMax, 2);
}

TEST_F(FightTest, TenEraseRecordsStopAtTheCeiling) {
  Save().m_RecodeTenEraseTotal = ParamCalc::kRecodeMax;
  // Starts at the 64-bit limit, where a plain addition would overflow.
  Save().m_RecodeTenDamageTotal = INT64_MAX;
  Save().m_RecodeTenComboMax = INT64_MAX;
  Save().AddRecodeTenErase(INT32_MAX, 0, INT32_MAX);
  EXPECT_EQ(Save().m_RecodeTenEraseTotal, ParamCalc::kRecodeMax);
  EXPECT_EQ(Save().m_RecodeTenDamageTotal, ParamCalc::kRecodeMax);
  EXPECT_EQ(Save().m_RecodeTenComboMax, ParamCalc::kRecodeMax);
}

}  // namespace
