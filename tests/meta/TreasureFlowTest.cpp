// What a chest holds: the seed its colour and the player's situation pick,
// the one draw over that seed's weights, and the amounts.

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <utility>
#include <vector>

#include "FreshGame.h"
#include "save/SaveData.h"
#include "tables/TreasureFlow.h"

namespace {

using Color = TreasureFlow::eColor;
using Seed = TreasureFlow::eSeed;
using Type = TreasureFlow::eType;

// Hands out a_values in turn and keeps every range it was asked for.
struct Draws {
  std::vector<int32_t> values;
  // Shared between this struct and the functions made by Draw(), so a test can read the ranges
  // after the code under test has called its copy. The function also holds its own copy of the
  // values and may outlive the struct.
  std::shared_ptr<std::vector<std::pair<int32_t, int32_t>>> asked =
      std::make_shared<std::vector<std::pair<int32_t, int32_t>>>();

  TreasureFlow::Draw Draw() const {
    return [values = values, asked = asked](int32_t a_min, int32_t a_max) {
      // The number of ranges kept so far is the index of the next value, so it must be read before
      // push_back. Once the values run out the lower bound is returned. Values are not checked
      // against the range, so a test may hand out one beyond it.
      const size_t i = asked->size();
      asked->push_back({a_min, a_max});
      return i < values.size() ? values[i] : a_min;
    };
  }
};

struct SeedCase {
  Color color;
  int32_t life;
  bool isten;
  bool gaugesFull;
  Seed seed;
};

class SeedTable : public ::testing::TestWithParam<SeedCase> {};

TEST_P(SeedTable, HeartsPickTheRowTheBoardAndGaugesTheColumn) {
  const SeedCase& c = GetParam();
  // The arguments are not in the order of SeedCase's fields: the two flags come before the hearts.
  // Both flags are bool, so swapping them would compile and pick the wrong column.
  EXPECT_EQ(TreasureFlow::CalcSeedId2(c.color, c.isten, c.gaugesFull, c.life), c.seed);
}

INSTANTIATE_TEST_SUITE_P(
    Silver, SeedTable,
    ::testing::Values(
        // One heart: B whatever the board and the gauges.
        SeedCase{Color::Silver, 1, true, true, Seed::B}, SeedCase{Color::Silver, 1, false, true, Seed::B},
        SeedCase{Color::Silver, 1, true, false, Seed::B}, SeedCase{Color::Silver, 1, false, false, Seed::B},
        // Two to four hearts.
        SeedCase{Color::Silver, 2, true, true, Seed::C}, SeedCase{Color::Silver, 3, false, true, Seed::B2},
        SeedCase{Color::Silver, 4, true, false, Seed::D}, SeedCase{Color::Silver, 2, false, false, Seed::E},
        // Five hearts: with every gauge full and no ten-erase, nothing but coins.
        SeedCase{Color::Silver, 5, true, true, Seed::F}, SeedCase{Color::Silver, 5, false, true, Seed::A},
        SeedCase{Color::Silver, 5, true, false, Seed::G}, SeedCase{Color::Silver, 5, false, false, Seed::H},
        // No hearts left counts as "otherwise".
        SeedCase{Color::Silver, 0, true, true, Seed::C}));

// Bronze depends on the hearts alone, E below five and H at five, and Gold gives A in each of its
// rows.
INSTANTIATE_TEST_SUITE_P(
    BronzeAndGold, SeedTable,
    ::testing::Values(SeedCase{Color::Bronze, 1, true, true, Seed::E}, SeedCase{Color::Bronze, 3, false, false, Seed::E},
                      SeedCase{Color::Bronze, 4, true, false, Seed::E}, SeedCase{Color::Bronze, 5, true, true, Seed::H},
                      SeedCase{Color::Bronze, 5, false, false, Seed::H}, SeedCase{Color::Gold, 1, false, false, Seed::A},
                      SeedCase{Color::Gold, 5, true, true, Seed::A}, SeedCase{Color::Gold, 3, false, true, Seed::A}));

TEST(SeedTable, EveryRowOfWeightsAddsUpToOneHundred) {
  for (const TreasureFlow::Weights& row : TreasureFlow::m_Rand) EXPECT_EQ(row[0] + row[1] + row[2] + row[3], 100);
}

// The seed's enum value is the row number in m_Rand, so the two must stay in the same order.
const TreasureFlow::Weights& Row(Seed a_seed) { return TreasureFlow::m_Rand[static_cast<size_t>(a_seed)]; }

struct DrawCase {
  const char* name;
  Seed seed;
  std::vector<int32_t> drawn;
  Type type;
  std::vector<std::pair<int32_t, int32_t>> asked;
};

class TypeDraw : public ::testing::TestWithParam<DrawCase> {};

TEST_P(TypeDraw, EachWeightedKindDrawsOverWhatTheOnesBeforeItLeft) {
  const DrawCase& c = GetParam();
  const Draws draws{c.drawn};
  // A draw below a kind's weight picks that kind; otherwise the weight is taken off the total and
  // the next kind is tried. For B, 70 is not below 70, so 100 - 70 = 30 is left and the next range
  // is {0, 31}. The upper bound is exclusive, hence the + 1. Kinds of weight 0 are passed over
  // without a draw.
  EXPECT_EQ(TreasureFlow::CalcTypeSeed(Row(c.seed), draws.Draw()), c.type) << c.name;
  EXPECT_EQ(*draws.asked, c.asked) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, TypeDraw,
    ::testing::Values(
        DrawCase{"B, hearts below 70", Seed::B, {69}, Type::Life, {{0, 101}}},
        DrawCase{"B, 70 moves on to coins", Seed::B, {70, 30}, Type::Coin, {{0, 101}, {0, 31}}},
        // The last weighted kind is taken whatever its own draw gives.
        DrawCase{"E, coins take the rest", Seed::E, {5, 20, 75}, Type::Coin, {{0, 101}, {0, 96}, {0, 76}}},
        DrawCase{"E, the potion", Seed::E, {5, 19}, Type::Skill, {{0, 101}, {0, 96}}},
        DrawCase{"D, combo boost", Seed::D, {10, 20, 19}, Type::ComboBoost, {{0, 101}, {0, 91}, {0, 71}}},
        DrawCase{"A draws once, for coins", Seed::A, {100}, Type::Coin, {{0, 101}}}));

// With nothing to share out there is no range to draw from, and coins are the fallback.
TEST(TypeDraw, ARowOfZerosGivesCoinsWithoutDrawing) {
  const Draws draws{{0}};
  EXPECT_EQ(TreasureFlow::CalcTypeSeed({0, 0, 0, 0}, draws.Draw()), Type::Coin);
  EXPECT_TRUE(draws.asked->empty());
}

TEST(TypeDraw, SeedBGivesHeartsSeventyTimesInAHundredAndOne) {
  int32_t hearts = 0;
  // The first draw has 101 outcomes, 0 to 100, and 0 to 69 are hearts. The second value is needed
  // only when hearts miss.
  for (int32_t first = 0; first <= 100; ++first)
    if (TreasureFlow::CalcTypeSeed(Row(Seed::B), Draws{{first, 0}}.Draw()) == Type::Life) ++hearts;
  EXPECT_EQ(hearts, 70);
}

TEST(TypeDraw, BronzeNeverGivesComboBoostAndWithFiveHeartsNoHearts) {
  // The first draw is tried at every value and the second in steps of 5. The third can stay 0,
  // because a third draw of 0 would pick any kind with a weight that still had to be drawn for.
  for (int32_t a = 0; a <= 100; ++a)
    for (int32_t b = 0; b <= 100; b += 5) {
      EXPECT_NE(TreasureFlow::CalcTypeSeed(Row(Seed::E), Draws{{a, b, 0}}.Draw()), Type::ComboBoost);
      EXPECT_NE(TreasureFlow::CalcTypeSeed(Row(Seed::H), Draws{{a, b, 0}}.Draw()), Type::Life);
    }
}

class TreasureAmounts : public ::testing::Test {
 protected:
  static SaveData& Save() { return SaveData::Instance(); }
  testsupport::FreshGame m_Game;
};

TEST_F(TreasureAmounts, APotionGoesToTheLowestGaugeAndATieIsDrawn) {
  struct Case {
    int32_t red, blue, green;
    std::vector<int32_t> drawn;
    int32_t charged;
    std::vector<std::pair<int32_t, int32_t>> asked;
  };
  // A draw happens only on a tie, over as many places as there are tied gauges. The number drawn
  // is a place among those, not a gauge: in the last row 0 means the first of blue and green,
  // which is gauge 1.
  const Case cases[] = {
      {30, 30, 80, {0}, 0, {{0, 2}}},
      {30, 30, 80, {1}, 1, {{0, 2}}},
      {500, 900, 10, {}, 2, {}},  // raw charge, costs aside
      {7, 7, 7, {2}, 2, {{0, 3}}},
      {80, 30, 30, {0}, 1, {{0, 2}}},
  };
  for (const Case& c : cases) {
    Save().m_BlockRed = c.red;
    Save().m_BlockBlue = c.blue;
    Save().m_BlockGreen = c.green;
    const Draws draws{c.drawn};
    EXPECT_EQ(Save().TreasureSkillSelect(draws.Draw()), c.charged) << c.red << " " << c.blue << " " << c.green;
    EXPECT_EQ(*draws.asked, c.asked);
  }
}

TEST_F(TreasureAmounts, APotionMayCarryAGaugePast999AndPanelsBringItBack) {
  Save().m_BlockRed = 990;
  Save().m_BlockBlue = 995;
  Save().m_BlockGreen = 999;
  int32_t given = 0;
  // Red is the lowest at 990, so it is picked without a draw and rises to 1140, past 999. The
  // later panel gain applies the cap to the whole gauge, which pulls it down to 999.
  EXPECT_EQ(Save().TreasureAddSkill(150, given, Draws{}.Draw()), 0);
  EXPECT_EQ(given, 150);
  EXPECT_EQ(Save().m_BlockRed, 1140);
  Save().AddSkillPaneSynthetic(0, 3, false);
  EXPECT_EQ(Save().m_BlockRed, 999);

  Save().m_Reborn[static_cast<size_t>(RebornType::SkillHealUp)] = 10;  // 200 %
  // Green is now the only lowest gauge, and 50 x 200 % puts 100 in it.
  Save().m_BlockGreen = 0;
  EXPECT_EQ(Save().TreasureAddSkill(50, given, Draws{}.Draw()), 2);
  EXPECT_EQ(given, 100) << "the charge shown is the one given, bonus included";
  EXPECT_EQ(Save().m_BlockGreen, 100);
}

}  // namespace
