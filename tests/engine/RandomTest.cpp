/*
 * These tests pin down two number sources: Random, used through static calls, and
 * SubtractiveRandom, whose state lives in each object. The Random tests seed before they draw and
 * call Reset once they are done.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/Random.h"
#include "engine/SubtractiveRandom.h"

using namespace engine;

TEST(Random, RangeExcludesItsUpperBoundAndCoversTheRest) {
  Random::InitState(7);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    int v = Random::Range(0, 5);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 5);
    seen.insert(v);
  }
  EXPECT_EQ(seen.size(), 5u);
  EXPECT_EQ(Random::Range(3, 3), 3);
  // The span between the two int limits is 4294967295, more than an int holds, so Range must not
  // work it out in plain int arithmetic.
  EXPECT_EQ(Random::Range(-2147483647 - 1, 2147483647) < 2147483647, true);
  Random::Reset();
}

TEST(Random, SameSeedSameDrawsIncludingClockSeeds) {
  auto draw = [] {
    std::vector<int> v;
    for (int i = 0; i < 5; ++i) v.push_back(Random::Range(0, 100));
    // ClockSeed joins the compared values, so it too must repeat after the same InitState.
    v.push_back(Random::ClockSeed());
    return v;
  };
  Random::InitState(42);
  auto a = draw();
  Random::InitState(42);
  EXPECT_EQ(a, draw());
  Random::Reset();
}

TEST(SubtractiveRandom, DeterministicPerSeedAndWithinBounds) {
  for (int seed : {0, 1, -1, 2147483647, -2147483647 - 1}) {
    SubtractiveRandom a(seed), b(seed);
    for (int i = 0; i < 200; ++i) {
      int v = a.Next(30);
      ASSERT_EQ(v, b.Next(30));
      ASSERT_GE(v, 0);
      ASSERT_LT(v, 30);
    }
  }
  EXPECT_NE(SubtractiveRandom(1).Next(), SubtractiveRandom(2).Next());
}
