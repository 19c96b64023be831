// When the greedy bot spends a skill, on boards drawn as pictures.

#include <gtest/gtest.h>

#include "BoardPicture.h"
#include "game/GreedySkill.h"

namespace {

using boardtest::BoardOf;

constexpr int32_t kNumMax = 99;
constexpr std::array<bool, 3> kAll = {true, true, true};

struct PlanCase {
  const char* name;
  const char* board;
  std::array<bool, 3> ready;
  bool plays;
  int32_t skill;
  board::Cell cell;
  bool toLeft;
  int32_t tenSum;
};

class GreedySkillTest : public ::testing::TestWithParam<PlanCase> {};

TEST_P(GreedySkillTest, ASkillIsSpentOnlyWhereItMakesSureOfATenErase) {
  const PlanCase& c = GetParam();
  const auto plan = GreedySkill::Choose(BoardOf(c.board), kNumMax, c.ready);
  ASSERT_EQ(plan.has_value(), c.plays) << c.name;
  if (!plan) return;
  EXPECT_EQ(plan->skill, c.skill) << c.name;
  EXPECT_EQ(plan->cell, c.cell) << c.name;
  if (c.skill == 1) {
    EXPECT_EQ(plan->toLeft, c.toLeft) << c.name;
  }
  EXPECT_EQ(plan->tenSum, c.tenSum) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Boards, GreedySkillTest,
    ::testing::Values(
        // The blank panel goes and the red 4 falls onto the red 6.
        PlanCase{"eraser", "R4 B1 / _ G2 / R6 B3", {true, false, false}, true, 0, {0, 1}, false, 10},
        // Turned right, the red 4 sits on the red 6.
        PlanCase{"slider", "R4 G1 B1 / B2 R6 G3", {false, true, false}, true, 1, {1, 0}, false, 10},
        // Red turned blue meets the blue 6, turned green the green 6.
        PlanCase{"palette", "R4 B6 / G6 X1", {false, false, true}, true, 2, {0, 0}, false, 10},
        // The gold chest could be drawn green, which makes nothing.
        PlanCase{"palette, not sure", "X4 R6 / B6 G6", {false, false, true}, false, 0, {}, false, 0},
        PlanCase{"a gauge short", "R4 B1 / _ G2 / R6 B3", {false, true, true}, false, 0, {}, false, 0},
        PlanCase{"a ten-erase is there already", "R4 R6 / _ G2 / R6 B3", kAll, false, 0, {}, false, 0},
        // Erasing the blank drops the red 10 and 4 onto the red 6: 20; turning
        // the top row left puts the red 20 beside the red 10: 30.
        PlanCase{"the largest wins", "R10 G1 B1 R20 / R4 B2 G2 B3 / _ G3 B4 G4 / R6 B5 G5 B6", {true, true, false},
                 true, 1, {2, 0}, true, 30},
        PlanCase{"the eraser's 20 alone", "R10 G1 B1 R20 / R4 B2 G2 B3 / _ G3 B4 G4 / R6 B5 G5 B6",
                 {true, false, false}, true, 0, {0, 2}, false, 20}));

}  // namespace
