// The chest button's offer schedule, move by move: when a chest is offered,
// for how long, bronze or silver, and what it holds.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "FreshGame.h"
#include "save/SaveData.h"
#include "tables/TreasureFlow.h"

namespace {

constexpr int32_t kNone = SaveData::kAdsBoxNone;
constexpr int32_t kSilver = SaveData::kAdsBoxSilver;
constexpr int32_t kBronze = SaveData::kAdsBoxBronze;

// The draws of the random stream: a_first, then a_then for ever.
TreasureFlow::Draw Drawing(std::vector<int32_t> a_first, int32_t a_then) {
  auto next = std::make_shared<size_t>(0);
  return [a_first = std::move(a_first), a_then, next](int32_t a_min, int32_t a_max) {
    const int32_t v = *next < a_first.size() ? a_first[(*next)++] : a_then;
    return v < a_min ? a_min : v >= a_max ? a_max - 1 : v;
  };
}

class AdsSchedule : public ::testing::Test {
 protected:
  // Moves until the next offer, at most a_limit; 0 when none came.
  int MovesToAnOffer(int a_limit, const TreasureFlow::Draw& a_draw) {
    for (int move = 1; move <= a_limit; ++move) {
      save.AdsCalcBox(false, a_draw);
      if (save.m_AdsBoxType != kNone) return move;
    }
    return 0;
  }
  // Moves an offer on show stays, at most a_limit.
  int MovesItStays(int a_limit, const TreasureFlow::Draw& a_draw) {
    for (int move = 1; move <= a_limit; ++move) {
      save.AdsCalcBox(false, a_draw);
      if (save.m_AdsBoxType == kNone) return move;
    }
    return a_limit + 1;
  }

  testsupport::FreshGame game;
  SaveData save;
  // A draw that never gives silver: 100 is at or above any chance but certainty.
  TreasureFlow::Draw bronzeDraw = Drawing({}, 100);
};

TEST_F(AdsSchedule, AFreshRecordOffersABronzeChestOnTheSixtiethMoveForTenMoves) {
  EXPECT_EQ(MovesToAnOffer(200, Drawing({}, 1)), 60) << "even the lowest draw: no silver chance yet";
  EXPECT_EQ(save.m_AdsBoxType, kBronze);
  EXPECT_EQ(save.m_AdsBoxDispCount, 10);
  EXPECT_EQ(save.m_AdsBoxPercentSilver, 30);
  EXPECT_EQ(MovesItStays(100, bronzeDraw), 10);
}

TEST_F(AdsSchedule, AnOfferLeftAloneBringsTheNextTwentyMovesLaterAndATakenOneSixty) {
  ASSERT_EQ(MovesToAnOffer(200, bronzeDraw), 60);
  ASSERT_EQ(MovesItStays(100, bronzeDraw), 10);
  EXPECT_EQ(MovesToAnOffer(200, bronzeDraw), 20) << "left to run out";
  save.AdsCalcBox(false, bronzeDraw);
  save.AdsCalcBox(false, bronzeDraw);
  ASSERT_TRUE(save.GetAdsBox());  // taken on its third move
  EXPECT_EQ(save.m_AdsBoxType, kNone);
  EXPECT_EQ(MovesToAnOffer(200, bronzeDraw), 60) << "taken: the interval was set when it was offered";
}

TEST_F(AdsSchedule, TheSilverChanceGrowsWithEachBronzeOfferUntilSilverIsCertain) {
  // Of the draws 1 ... 100, those that give silver after k bronze offers in a row.
  const int expected[] = {0, 29, 59, 89, 100};
  for (int bronzes = 0; bronzes < 5; ++bronzes) {
    int silvers = 0;
    for (int32_t r = 1; r <= 100; ++r) {
      save = SaveData();
      for (int k = 0; k < bronzes; ++k) {
        ASSERT_EQ(MovesToAnOffer(200, bronzeDraw), k == 0 ? 60 : 20);
        ASSERT_EQ(save.m_AdsBoxType, kBronze);
        MovesItStays(100, bronzeDraw);
      }
      MovesToAnOffer(200, Drawing({r}, 1));
      silvers += save.m_AdsBoxType == kSilver;
    }
    EXPECT_EQ(silvers, expected[bronzes]) << bronzes << " bronze offers before";
  }
}

TEST_F(AdsSchedule, ASilverOfferStaysTwentyMovesAndLeftAloneGivesBackAThirtyPercentChance) {
  save.m_AdsBoxPercentSilver = 120;
  ASSERT_EQ(MovesToAnOffer(200, bronzeDraw), 60);
  EXPECT_EQ(save.m_AdsBoxType, kSilver);
  EXPECT_EQ(save.m_AdsBoxPercentSilver, 0) << "a silver offer starts the chance again";
  EXPECT_EQ(MovesItStays(100, bronzeDraw), 20);
  EXPECT_EQ(save.m_AdsBoxPercentSilver, 30);
}

struct ContentCase {
  const char* name;
  int32_t life;
  int32_t red, blue, green;
  std::vector<int32_t> draws;  // the silver draw first, then the content's
  int32_t seed;                // TreasureFlow::eSeed
  int32_t item;                // ResMgr::eAdsItem
};

class AdsContent : public AdsSchedule, public ::testing::WithParamInterface<ContentCase> {};

TEST_P(AdsContent, IsDrawnWhenTheChestIsOffered) {
  const ContentCase& c = GetParam();
  save.m_PlayerLife = c.life;
  save.m_BlockRed = c.red;
  save.m_BlockBlue = c.blue;
  save.m_BlockGreen = c.green;
  save.m_AdsBoxInterval = 1;
  save.AdsCalcBox(false, Drawing(c.draws, 0));
  ASSERT_EQ(save.m_AdsBoxType, kBronze);
  EXPECT_EQ(save.m_AdsBoxItemSeed, c.seed);
  EXPECT_EQ(save.m_AdsBoxItemType, c.item);
}

// Bronze with five hearts draws from H (potion 25, coins 75), otherwise from E
// (heart 5, potion 20, coins 75). A potion is named for the lowest gauge at
// the offer, a tie settled by one more draw.
INSTANTIATE_TEST_SUITE_P(
    Offers, AdsContent,
    ::testing::Values(ContentCase{"FiveHeartsAPotionForTheLowestGauge", 5, 50, 10, 90, {100, 0}, 8, 4},
                      ContentCase{"FiveHeartsATieSettledByADraw", 5, 0, 0, 0, {100, 24, 2}, 8, 5},
                      ContentCase{"FiveHeartsCoins", 5, 0, 0, 0, {100, 25}, 8, 0},
                      ContentCase{"FewerHeartsAHeart", 3, 0, 0, 0, {100, 4}, 5, 2},
                      ContentCase{"FewerHeartsARedPotion", 3, 10, 20, 30, {100, 5, 0}, 5, 3}),
    [](const auto& a_info) { return std::string(a_info.param.name); });

TEST_F(AdsSchedule, CountsFromADamagedSaveSaturateInsteadOfWrapping) {
  save.m_AdsBoxType = kBronze;
  save.m_AdsBoxDispCount = INT32_MIN;
  save.m_AdsBoxInterval = INT32_MIN;
  save.AdsCalcBox(false, bronzeDraw);
  EXPECT_EQ(save.m_AdsBoxType, kNone);
  EXPECT_EQ(save.m_AdsBoxInterval, INT32_MIN);
  EXPECT_EQ(MovesToAnOffer(2, bronzeDraw), 1) << "an interval long past is due at once";
}

}  // namespace
