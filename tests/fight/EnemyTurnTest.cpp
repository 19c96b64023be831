// The enemy's turn: a board from a picture, the player's lives on the record,
// and what the blow leaves: a life less, the blow counted, the board shuffled
// while the player still stands.

#include <gtest/gtest.h>

#include <utility>

#include "BoardPicture.h"
#include "FightFixture.h"
#include "board/Groups.h"
#include "board/Shuffle.h"
#include "fight/EnemyTurn.h"

namespace {

using fighttest::FightTest;

// Every shuffle draws the first entry of the list: each panel in reading order
// stays where it is, so a stuck board stays stuck.
board::Draw StaysPut() {
  return [](int32_t a_min, int32_t) { return a_min; };
}

class EnemyBlowTest : public FightTest {};

TEST_F(EnemyBlowTest, TheBlowTakesALifeAndCountsItself) {
  // The lives before the blow, and whether the board comes back shuffled.
  const std::pair<int32_t, bool> cases[] = {{3, true}, {2, true}, {1, false}};
  for (const auto& [lives, shuffles] : cases) {
    SCOPED_TRACE(lives);
    Save().m_PlayerLife = lives;
    Save().m_EnemyAttakCount = 4;
    Save().m_RecodePlayerDamageCount = 7;
    int32_t generators = 0;
    const auto shuffled = fight::EnemyStrikes(Save(), boardtest::BoardOf("R1 B2 / G3 R4"), [&] {
      ++generators;
      return StaysPut();
    });
    EXPECT_EQ(Save().m_PlayerLife, lives - 1);
    EXPECT_EQ(Save().m_EnemyAttakCount, 5);
    EXPECT_EQ(Save().m_RecodePlayerDamageCount, 8);
    EXPECT_EQ(shuffled.has_value(), shuffles);
    // A stuck board is shuffled again and again, up to the limit of one blow.
    EXPECT_EQ(generators, shuffles ? board::kShufflesPerBlow : 0);
    if (shuffled) {
      EXPECT_EQ(boardtest::Draw(*shuffled), "R1 B2 / G3 R4");
    }
  }
}

TEST_F(EnemyBlowTest, TheBlowsShuffleFreesAStuckBoard) {
  // The second generator swaps the first two panels: two reds side by side.
  Save().m_PlayerLife = 3;
  int32_t generators = 0;
  const auto shuffled =
      fight::EnemyStrikes(Save(), boardtest::BoardOf("R1 B1 R1 / B1 R1 B1"), [&]() -> board::Draw {
        if (++generators == 1) return StaysPut();
        return [first = true](int32_t a_min, int32_t) mutable {
          if (!first) return a_min;
          first = false;
          return a_min + 1;
        };
      });
  ASSERT_TRUE(shuffled.has_value());
  EXPECT_TRUE(board::HasMove(*shuffled));
  EXPECT_EQ(generators, 2) << "the shuffling stops once a move is left";
}

}  // namespace
