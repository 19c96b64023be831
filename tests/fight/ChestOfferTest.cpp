// The footer's chest: what the record offers, what its window says it pays,
// and taking it.

#include <gtest/gtest.h>

#include "FightFixture.h"
#include "fight/ChestOffer.h"
#include "save/ParamCalc.h"

namespace {

using ChestOfferTest = fighttest::FightTest;

// Takes the place of the random draw and returns the lower bound, so a test can name the exact
// amount paid.
int32_t Lowest(int32_t a_min, int32_t) {
  return a_min;
}

TEST_F(ChestOfferTest, ANamedPotionIsShownWithItsBonusAndFillsItsGauge) {
  Save().Init();
  Save().m_AdsBoxType = SaveData::kAdsBoxSilver;
  // The potion colours follow one another from kAdsItemSkillR, so + 1 is gauge 1, whose content is
  // m_BlockBlue.
  Save().m_AdsBoxItemType = SaveData::kAdsItemSkillR + 1;              // blue
  Save().m_Reborn[static_cast<size_t>(RebornType::SkillHealUp)] = 10;  // 200 %
  const std::optional<fight::OfferedChest> chest = fight::OfferOfChest(Save());
  ASSERT_TRUE(chest);
  EXPECT_EQ(chest->color, fight::ChestColor::Silver);
  EXPECT_EQ(chest->kind, fight::TreasureKind::Skill);
  EXPECT_EQ(chest->gauge, 1);
  EXPECT_EQ(fight::OfferedAmount(Save()), 300) << "150 at 200 %";

  // The amount paid must equal the amount shown above, bonus included, and land in the blue gauge.
  const std::optional<fight::TreasurePaid> paid = fight::TakeOfferedChest(Save(), Lowest);
  ASSERT_TRUE(paid);
  EXPECT_EQ(paid->gauge, 1);
  EXPECT_EQ(paid->amount, 300);
  EXPECT_EQ(Save().m_BlockBlue, 300);
  EXPECT_EQ(Save().m_AdsBoxType, SaveData::kAdsBoxNone) << "the offer ends";
}

TEST_F(ChestOfferTest, ABronzeChestOfCoinsPaysWhatItsWindowSays) {
  Save().Init();
  Save().m_NowStageLevel = 3;
  Save().m_AdsBoxType = SaveData::kAdsBoxBronze;
  Save().m_AdsBoxItemType = SaveData::kAdsItemCoin;
  // Read before the chest is taken, since taking it resets m_AdsBoxType and with it the offer.
  const int32_t shown = fight::OfferedAmount(Save());
  EXPECT_EQ(shown, 3000);
  ASSERT_TRUE(fight::TakeOfferedChest(Save(), Lowest));
  EXPECT_EQ(Save().m_CoinNum, shown);
}

// The three calls agree on an unknown content: no chest, amount 0, nothing paid. Taking it must
// still clear m_AdsBoxType, or the record would keep an offer that can never pay.
TEST_F(ChestOfferTest, AContentTheGameDoesNotKnowPaysNothingAndTheOfferStillEnds) {
  Save().Init();
  Save().m_AdsBoxType = SaveData::kAdsBoxBronze;
  Save().m_AdsBoxItemType = 99;
  EXPECT_FALSE(fight::OfferOfChest(Save()));
  EXPECT_EQ(fight::OfferedAmount(Save()), 0);
  EXPECT_FALSE(fight::TakeOfferedChest(Save(), Lowest));
  EXPECT_EQ(Save().m_AdsBoxType, SaveData::kAdsBoxNone);
  EXPECT_EQ(Save().m_CoinNum, 0);
}

TEST_F(ChestOfferTest, AWatchedVideoCountsAndStartsTheMovesTowardTheNextOfferAgain) {
  Save().Init();
  Save().m_RecodeAdsPlayCount = 4;
  Save().m_AdsOpenCount = 2;
  Save().m_AdsClickCount = 37;
  // Two calls share the work. The play count is checked right after this one; after
  // ChestVideoWatched the opened chests go from 2 to 3 and the 37 moves counted so far fall back
  // to 0.
  fight::VideoShown(Save());
  EXPECT_EQ(Save().m_RecodeAdsPlayCount, 5);
  fight::ChestVideoWatched(Save());
  EXPECT_EQ(Save().m_AdsOpenCount, 3);
  EXPECT_EQ(Save().m_AdsClickCount, 0);
}

}  // namespace
