// A resumed game's board from the record's list of panels: which cells it
// covers, and what of a damaged entry is kept.

#include <gtest/gtest.h>

#include "BoardPicture.h"
#include "FightFixture.h"
#include "fight/SavedBoard.h"

namespace {

using fighttest::FightTest;

TEST_F(FightTest, TheRecordsPanelsAreLaidOverTheDealtBoard) {
  // Entry x * H + y for the cell (x, y): (0, 0), (0, 1), (1, 0); the list is
  // one short for this board.
  Save().m_BlockInfo = SaveData::BlockInfo{BlockParam{150, 1}, std::nullopt, BlockParam{5, 42}};
  const fight::SavedBoard saved = fight::RestoreBoard(Save(), boardtest::BoardOf("G1 G1 / G1 G1"));
  // A number past the maximum is kept at it; an unknown kind leaves the dealt one.
  EXPECT_EQ(boardtest::Draw(saved.board), "B99 G5 / G1 G1");
  board::CellSet restored(2, 2);
  restored.Add({0, 0});
  restored.Add({1, 0});
  EXPECT_EQ(saved.restored, restored) << "absent and missing entries restore nothing";
}

TEST_F(FightTest, ARecordWithoutABoardKeepsTheDealtOne) {
  Save().m_BlockInfo.reset();
  const fight::SavedBoard saved = fight::RestoreBoard(Save(), boardtest::BoardOf("R2 B3"));
  EXPECT_EQ(boardtest::Draw(saved.board), "R2 B3");
  EXPECT_TRUE(saved.restored.Empty());
}

}  // namespace
