// What a chest pays: the amounts by colour, sum and multiplier, and the
// payment on the record.

#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "FightFixture.h"
#include "fight/Treasure.h"

namespace {

using Color = fight::ChestColor;
using Type = fight::TreasureKind;
using TreasureTest = fighttest::FightTest;

// Hands out a_values in turn; 0 once they run out.
board::Draw DrawsOf(std::vector<int32_t> a_values) {
  // The lambda owns both the values and the position of the next one, and is mutable because each
  // draw moves that position. The requested range is ignored, so a test must supply values that
  // fit it.
  return [values = std::move(a_values), next = size_t{0}](int32_t, int32_t) mutable {
    return next < values.size() ? values[next++] : 0;
  };
}

TEST_F(TreasureTest, TheExamplesOfTheRules) {
  Save().m_NowStageLevel = 1;
  EXPECT_EQ(fight::CoinAmount(Save(), Color::Gold, 10, 1), 5000) << "1 x 10 x 500";
  // A larger sum also raises the rate per point, from 500 at 10 to 600 at 20. Doubling the sum
  // therefore pays more than double, before the multiplier of 2 is applied.
  EXPECT_EQ(fight::CoinAmount(Save(), Color::Gold, 20, 2), 24000) << "2 x (20 x 600)";
  EXPECT_EQ(fight::CoinAmount(Save(), Color::Bronze, 10, 1), 1000);
  EXPECT_EQ(fight::CoinAmount(Save(), Color::Silver, 10, 1), 5000);
  Save().m_NowStageLevel = 7;
  // The stage level multiplies the amount: 7 x 5000.
  EXPECT_EQ(fight::CoinAmount(Save(), Color::Silver, 10, 1), 35000);
}

TEST_F(TreasureTest, TheCoinBonusOfReincarnationCounts) {
  Save().m_NowStageLevel = 1;
  // Five levels give half as much again, so the bronze chest's 1000 becomes 1500.
  Save().m_Reborn[static_cast<size_t>(RebornType::Coin)] = 5;  // 150 %
  EXPECT_EQ(fight::CoinAmount(Save(), Color::Bronze, 10, 1), 1500);
  EXPECT_EQ(fight::CoinAmount(Save(), Color::Gold, 10, 2), 15000) << "2 x (5000 x 150 %)";
}

TEST_F(TreasureTest, HeartsPotionsAndComboBoostByColour) {
  struct Case {
    Color color;
    int32_t life;
    int32_t potion;
  };
  for (const Case& c :
       {Case{Color::Bronze, 1, 50}, Case{Color::Silver, 1, 150}, Case{Color::Gold, 0, 0}}) {
    EXPECT_EQ(fight::LifeAmount(Save(), c.color, 10, 1), c.life);
    EXPECT_EQ(fight::PotionAmount(Save(), c.color, 10, 1), c.potion);
    // The multiplier scales the potion as a whole: a bronze chest gives 3 x 50 = 150, a silver one
    // 3 x 150 = 450, and gold, which holds no potion, stays at 0.
    EXPECT_EQ(fight::PotionAmount(Save(), c.color, 10, 3), 3 * c.potion);
  }
  Save().m_NowStageLevel = 1;
  // A combo boost takes neither sum nor multiplier; here the colour makes the difference.
  EXPECT_EQ(fight::ComboBoostAmount(Save(), Color::Silver), 1);
  EXPECT_EQ(fight::ComboBoostAmount(Save(), Color::Bronze), 0);
}

TEST_F(TreasureTest, HugeSumsAndStagesStopAtTheLimit) {
  // 3000 x 100000 is 300 million before any rate per point, and even at 500 a point it would be
  // 150 billion, far beyond 32 bits. The result has to stop at INT32_MAX, as an overflow could
  // turn a payment negative.
  EXPECT_EQ(TreasureFlow::CalcVal(Color::Gold, Type::Coin, 3000, 100000), INT32_MAX);
  EXPECT_EQ(TreasureFlow::CalcVal(Color::Silver, Type::Coin, 10, INT32_MAX), INT32_MAX);
  Save().m_NowStageLevel = 5000;
  // Here the multiplier is at its extreme as well, so the limit must also hold after the last
  // multiplication.
  EXPECT_EQ(fight::CoinAmount(Save(), Color::Gold, 2970, INT32_MAX), INT32_MAX);
}

TEST_F(TreasureTest, EachKindIsPaidIntoItsOwnPartOfTheRecord) {
  Save().Init();
  Save().m_NowStageLevel = 1;
  // A known starting life makes the heart's effect visible as 3 + 1 = 4 below.
  Save().m_PlayerLife = 3;
  // No draws are scripted for these three payments, so any draw they ask for yields 0.
  const fight::TreasurePaid coins = fight::PayTreasure(Save(), Color::Bronze, Type::Coin, 10, 1,
                                                       fight::kLowestGauge, DrawsOf({}));
  EXPECT_EQ(coins.amount, 1000);
  EXPECT_EQ(Save().m_CoinNum, 1000);
  const fight::TreasurePaid heart = fight::PayTreasure(Save(), Color::Silver, Type::Life, 10, 1,
                                                       fight::kLowestGauge, DrawsOf({}));
  EXPECT_EQ(heart.amount, 1);
  EXPECT_EQ(Save().m_PlayerLife, 4);
  const fight::TreasurePaid boost = fight::PayTreasure(Save(), Color::Silver, Type::ComboBoost, 10,
                                                       1, fight::kLowestGauge, DrawsOf({}));
  EXPECT_EQ(boost.amount, 1);
  EXPECT_EQ(Save().m_BlockComboBoostCnt, 1);
}

TEST_F(TreasureTest, APotionFillsTheGaugeItNamesOrTheLowestWithATieDrawn) {
  Save().Init();
  Save().m_BlockRed = 30;
  Save().m_BlockBlue = 30;
  Save().m_BlockGreen = 80;
  const fight::TreasurePaid named =
      fight::PayTreasure(Save(), Color::Bronze, Type::Skill, 10, 1, 2, DrawsOf({}));
  EXPECT_EQ(named.gauge, 2);
  EXPECT_EQ(named.amount, 50);
  // Gauge 2 is green, filled from 80 to 80 + 50. It was already the fullest of the three, so a
  // named gauge wins over the lowest one.
  EXPECT_EQ(Save().m_BlockGreen, 130);
  // Red and blue tie at 30; the draw of 1 picks the second of them.
  const fight::TreasurePaid lowest = fight::PayTreasure(Save(), Color::Silver, Type::Skill, 10, 1,
                                                        fight::kLowestGauge, DrawsOf({1}));
  EXPECT_EQ(lowest.gauge, 1);
  // The silver potion's 150 goes to blue alone, 30 + 150, and red keeps its 30.
  EXPECT_EQ(Save().m_BlockBlue, 180);
  EXPECT_EQ(Save().m_BlockRed, 30);
}

TEST_F(TreasureTest, AGoldChestPaysCoinsForItsSumTimesTheCombo) {
  Save().Init();
  Save().m_NowStageLevel = 1;
  // The kind of treasure is drawn here, not passed in, and a draw of 0 leads to coins. The payment
  // then follows the same sum and multiplier rule as CoinAmount.
  const fight::TreasurePaid paid = fight::OpenGoldChest(Save(), 20, 2, DrawsOf({0}));
  EXPECT_FALSE(paid.nothing);
  EXPECT_EQ(paid.kind, Type::Coin);
  EXPECT_EQ(paid.amount, 24000) << "2 x (20 x 600)";
  EXPECT_EQ(Save().m_CoinNum, 24000);
}

}  // namespace
