// The board lives in place, sized for the game's largest grid: a move that
// takes every cell of such a board, and a board asked to be larger.

#include <gtest/gtest.h>

#include "BoardPicture.h"
#include "board/Fall.h"
#include "board/Groups.h"
#include "board/Labelling.h"
#include "board/Move.h"

namespace boardtest {
namespace {

TEST(LargestBoard, AMoveCanTakeEveryCellOfTheLargestBoard) {
  // One red group of every cell, with a blank panel in the last cell: the
  // search's stack, the group's members and the emptied cells are all full.
  board::Board values(board::kMaxWidth, board::kMaxHeight, BlockParam{1, 0});
  values.At(board::kMaxWidth - 1, board::kMaxHeight - 1) = BlockParam{1, 4};
  const int32_t members = board::kMaxWidth * board::kMaxHeight - 1;

  const std::optional<board::Move> move = board::Tap(values, {0, 0}, 99);
  ASSERT_TRUE(move);
  EXPECT_EQ(move->MemberCount(), members);
  EXPECT_EQ(move->sum, members);
  EXPECT_FALSE(move->ten);
  EXPECT_EQ(move->emptied.Count(), members - 1) << "a sum keeps the tapped panel";

  values.At(0, 0).m_Num = 2;  // now the group sums to a multiple of ten
  const std::optional<board::Move> ten = board::Tap(values, {0, 0}, 99);
  ASSERT_TRUE(ten && ten->ten);
  EXPECT_EQ(ten->emptied.Count(), members + 1) << "the blank goes with the ten-erase";
  const board::Drop drop = board::Fall(board::AfterMove(values, *ten), ten->emptied);
  EXPECT_EQ(drop.empty.Count(), board::kMaxWidth * board::kMaxHeight);

  const board::Labelling labels = board::Label(values);
  EXPECT_TRUE(labels.anyTen);
  EXPECT_EQ(labels.LabelAt({board::kMaxWidth - 1, board::kMaxHeight - 2}), 1);
  EXPECT_EQ(labels.LabelAt({board::kMaxWidth - 1, board::kMaxHeight - 1}),
            board::kLabelBlankReached);
  EXPECT_TRUE(labels.blanksGoing.Has(board::kMaxWidth - 1, board::kMaxHeight - 1));
}

TEST(LargestBoard, ABoardOrCellSetAskedToBeLargerKeepsToTheLargestGrid) {
  const board::Board wide(board::kMaxWidth + 3, 2);
  EXPECT_EQ(wide.width(), board::kMaxWidth);
  EXPECT_EQ(wide.cells().size(), static_cast<size_t>(board::kMaxWidth * 2));
  const board::Board none(-1, 4);
  EXPECT_EQ(none.size(), 0);
  EXPECT_THROW(Parse("R1 R1 R1 R1 R1 R1 R1 R1 R1 R1 R1"), std::invalid_argument);
}

}  // namespace
}  // namespace boardtest
