/*
 * Pins down the score of an erase and the limits on coins and hearts. The score is a pure
 * calculation fed from a table of rows, while the coin and heart tests change the current save
 * record through its own methods and read the fields back. Amounts near INT32_MAX show that
 * results stop at a limit and don't wrap.
 */
#include <gtest/gtest.h>

#include <climits>

#include "FreshGame.h"
#include "save/ParamCalc.h"
#include "save/SaveData.h"

namespace {

class CoinTest : public ::testing::Test {
 protected:
  static SaveData& Save() { return SaveData::Instance(); }
  testsupport::FreshGame m_Game;
};

struct Score {
  int32_t m_Sum;
  int32_t m_Combo;
  int32_t m_Score;
};

class EraseScoreTest : public ::testing::TestWithParam<Score> {};

TEST_P(EraseScoreTest, ScoreGrowsFasterThanTheSum) {
  EXPECT_EQ(ParamCalc::EraseCalcScore(GetParam().m_Sum, 0, GetParam().m_Combo), GetParam().m_Score);
  // The colour plays no part in the score.
  EXPECT_EQ(ParamCalc::EraseCalcScore(GetParam().m_Sum, 3, GetParam().m_Combo), GetParam().m_Score);
}

// The rows fit (sum x 2.5 + sum x sum / 20) x combo: a sum of 20 gives 50 + 20 = 70, and a combo
// of 3 makes it 210.
INSTANTIATE_TEST_SUITE_P(Table, EraseScoreTest,
                         ::testing::Values(Score{10, 1, 30}, Score{20, 1, 70}, Score{30, 1, 120}, Score{40, 1, 180},
                                           Score{50, 1, 250}, Score{100, 1, 750},
                                           Score{25, 1, 93},  // 62.5 truncated, 625 / 20 rounded down
                                           Score{10, 2, 60}, Score{20, 3, 210}, Score{0, 5, 0},
                                           // The combo grows without bound; the score stops at the limit.
                                           Score{10, 100000000, INT32_MAX}, Score{29970, INT32_MAX, INT32_MAX},
                                           Score{INT32_MAX, 1, INT32_MAX}));

TEST_F(CoinTest, BalanceStopsAtTheCeilingWhileTheRecordTakesItAll) {
  Save().AddCoin(5850);
  EXPECT_EQ(Save().m_CoinNum, 5850);
  EXPECT_EQ(Save().m_RecodeCoinTotal, 5850);
  Save().m_CoinNum = ParamCalc::kCoinMax - 100;
  Save().AddCoin(555000);
  EXPECT_EQ(Save().m_CoinNum, ParamCalc::kCoinMax);
  EXPECT_EQ(Save().m_RecodeCoinTotal, 5850 + 555000);
  Save().AddCoin(INT32_MAX);
  EXPECT_EQ(Save().m_CoinNum, ParamCalc::kCoinMax);
  // The lifetime total has a ceiling of its own, so it is moved to one below that before the last
  // large gain.
  Save().m_RecodeCoinTotal = ParamCalc::kRecodeMax - 1;
  Save().AddCoin(INT32_MAX);
  EXPECT_EQ(Save().m_RecodeCoinTotal, ParamCalc::kRecodeMax);
}

TEST_F(CoinTest, SpendingNeverGoesBelowZero) {
  Save().m_CoinNum = 1000;
  Save().SubCoin(400);
  EXPECT_EQ(Save().m_CoinNum, 600);
  Save().SubCoin(INT32_MAX);
  EXPECT_EQ(Save().m_CoinNum, 0);
  Save().SubCoin(INT32_MIN);  // a negative price refunds, up to the ceiling
  EXPECT_EQ(Save().m_CoinNum, ParamCalc::kCoinMax);
  // The 1000 coins were set directly and the refund came through SubCoin, so neither counts as
  // earned.
  EXPECT_EQ(Save().m_RecodeCoinTotal, 0);
}

TEST_F(CoinTest, HeartsRefillUpToFive) {
  // The last row would overflow if 5 + INT32_MAX were added as int32_t before the cap.
  const struct {
    int32_t m_Life;
    int32_t m_Add;
    int32_t m_After;
  } kRows[] = {{1, 1, 2}, {3, 1, 4}, {4, 1, 5}, {2, 10, 5}, {0, 0, 0}, {5, INT32_MAX, 5}};
  for (const auto& row : kRows) {
    Save().m_PlayerLife = row.m_Life;
    Save().AddLife(row.m_Add);
    EXPECT_EQ(Save().m_PlayerLife, row.m_After) << row.m_Life << " + " << row.m_Add;
  }
}

}  // namespace
