// What a tap does to the board: the cells a summing move or a ten-erase
// empties, the merged panel, and the rule that a boss falls only to a ten-erase.

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "BoardPicture.h"
#include "board/Move.h"

namespace boardtest {
namespace {

constexpr int32_t kNumMax = 99;

struct TapCase {
  const char* name;
  const char* before;
  board::Cell tap;
  bool move;
  const char* after;  // the board after the move, before anything falls
  int32_t sum;
  int32_t members;
  bool ten;
  int32_t tappedNum;
};

class TapTest : public ::testing::TestWithParam<TapCase> {};

TEST_P(TapTest, ATapResolvesIntoTheRightMove) {
  const TapCase& c = GetParam();
  const board::Board before = BoardOf(c.before);
  const std::optional<board::Move> move = board::Tap(before, c.tap, kNumMax);
  ASSERT_EQ(move.has_value(), c.move);
  if (!move) return;
  EXPECT_EQ(Draw(board::AfterMove(before, *move), move->emptied), c.after);
  EXPECT_EQ(move->sum, c.sum);
  EXPECT_EQ(move->MemberCount(), c.members);
  EXPECT_EQ(move->ten, c.ten);
  EXPECT_EQ(move->tappedNum, c.tappedNum);
}

INSTANTIATE_TEST_SUITE_P(
    Taps, TapTest,
    ::testing::Values(
        TapCase{"SinglePanel", "R7 B1 G1 / G1 R1 B1", {0, 0}, false, "", 0, 0, false, 0},
        TapCase{"BlankPanel", "_ B1 G1 / G1 R1 B1", {0, 0}, false, "", 0, 0, false, 0},
        TapCase{"OffTheBoard", "R1 R1 G1 / G1 R1 B1", {3, 0}, false, "", 0, 0, false, 0},
        // The group merges into the tapped panel.
        TapCase{"Sum", "R3 R3 R5 / G1 B1 G2", {0, 0}, true, "R11 . . / G1 B1 G2", 11, 3, false, 11},
        TapCase{"SumIntoTheMiddle", "R3 R3 R5 / G1 B1 G2", {1, 0}, true, ". R11 . / G1 B1 G2", 11, 3, false, 11},
        // The blank beside the erased group goes with it; blanks beside a sum stay.
        TapCase{"TenErase", "R4 R6 _ / G1 B1 G2", {0, 0}, true, ". . . / G1 B1 G2", 10, 2, true, 15},
        TapCase{"SumBesideABlank", "R4 R5 _ / G1 B1 G2", {0, 0}, true, "R9 . _ / G1 B1 G2", 9, 2, false, 9},
        // The excess over the panel maximum is lost.
        TapCase{"SumAtTheMaximum", "R60 R45 B1 / G1 B1 G2", {1, 0}, true, ". R99 B1 / G1 B1 G2", 105, 2, false, 99},
        TapCase{"GoldChestTen", "X5 X5 B1 / G1 B1 G2", {0, 0}, true, ". . B1 / G1 B1 G2", 10, 2, true, 15},
        TapCase{"GoldChestSum", "X1 X1 B1 / G1 B1 G2", {0, 0}, true, "X2 . B1 / G1 B1 G2", 2, 2, false, 2}),
    [](const auto& a_info) { return std::string(a_info.param.name); });

// The erased tapped panel takes every erased number in column order, its own
// as it stands when its turn comes: the highest-panel record sees the total.
TEST(Tap, TheErasedTappedPanelCountsItsOwnNumberWhenItsTurnComes) {
  // First in column order: 4, then its own 4, then 6.
  EXPECT_EQ(board::Tap(BoardOf("R4 R6 B1"), {0, 0}, kNumMax)->tappedNum, 14);
  // Last: 4, then 6 makes 10, then its own 10.
  EXPECT_EQ(board::Tap(BoardOf("R6 R4 B1"), {1, 0}, kNumMax)->tappedNum, 20);
  // The blank erased with it counts too.
  EXPECT_EQ(board::Tap(BoardOf("R4 R6 _"), {1, 0}, kNumMax)->tappedNum, 21);
  EXPECT_EQ(board::Tap(BoardOf("R50 R50 B1"), {1, 0}, kNumMax)->tappedNum, 99);
}

TEST(EraseOne, TheEraserTakesExactlyTheTappedPanelWhateverItIs) {
  const board::Board before = BoardOf("_ R4 R6 / G1 B1 G2");
  const board::Move blank = board::EraseOne(before, {0, 0}, kNumMax);
  EXPECT_EQ(Draw(board::AfterMove(before, blank), blank.emptied), ". R4 R6 / G1 B1 G2");
  EXPECT_EQ(blank.MemberCount(), 1);
  const board::Move red = board::EraseOne(before, {1, 0}, kNumMax);
  EXPECT_EQ(Draw(board::AfterMove(before, red), red.emptied), "_ . R6 / G1 B1 G2");
  EXPECT_FALSE(red.ten);
  EXPECT_TRUE(board::EraseOne(BoardOf("R10 B1"), {0, 0}, kNumMax).ten) << "its own number is a multiple of ten";
}

struct SpareCase {
  const char* name;
  bool tenFinishOnly;
  const char* before;
  int32_t hpAfter;
  bool spared;
};

class SpareTest : public ::testing::TestWithParam<SpareCase> {};

TEST_P(SpareTest, BossesAndSatanFallOnlyToATenErase) {
  const SpareCase& c = GetParam();
  const std::optional<board::Move> move = board::Tap(BoardOf(c.before), {0, 0}, kNumMax);
  ASSERT_TRUE(move);
  EXPECT_EQ(board::SparesTheEnemy(c.tenFinishOnly, *move, c.hpAfter), c.spared);
}

INSTANTIATE_TEST_SUITE_P(Enemies, SpareTest,
                         ::testing::Values(SpareCase{"BossSum", true, "R1 R1 B1", -3, true},
                                           SpareCase{"BossSumAtZero", true, "R1 R1 B1", 0, true},
                                           SpareCase{"BossSumStillStanding", true, "R1 R1 B1", 1, false},
                                           SpareCase{"BossTen", true, "R4 R6 B1", -25, false},
                                           SpareCase{"OrdinaryEnemySum", false, "R1 R1 B1", -3, false}),
                         [](const auto& a_info) { return std::string(a_info.param.name); });

}  // namespace
}  // namespace boardtest
