/*
 * Checks how the highest panel number on record rises, from the panels on show and from a move.
 */
#include <gtest/gtest.h>

#include "BoardPicture.h"
#include "FightFixture.h"
#include "board/Move.h"
#include "fight/Records.h"

namespace {

using RecordsTest = fighttest::FightTest;
using boardtest::BoardOf;

TEST_F(RecordsTest, TheHighestPanelOfTheBoardOrItsNextRowBeatsALowerRecordOnly) {
  const board::Board board = BoardOf("R4 R16 B1 / G2 X5 _");
  fight::NoteHighestPanel(Save(), board, {});
  EXPECT_EQ(Save().m_RecodePaneNumMax, 16);
  // Only the 21 raises the record; the 3 is below the 16 already noted.
  fight::NoteHighestPanel(Save(), board, {BlockParam{3, 0}, BlockParam{21, 2}});
  EXPECT_EQ(Save().m_RecodePaneNumMax, 21) << "the next row's panels are shown too";
  Save().m_RecodePaneNumMax = 80;
  fight::NoteHighestPanel(Save(), board, {});
  EXPECT_EQ(Save().m_RecodePaneNumMax, 80);
}

TEST_F(RecordsTest, AMoveCountsWhatItsTappedPanelCountsUpToEvenWhenATenEraseTakesIt) {
  // In the ten-erase row the tapped 4 enters twice: 4 + 4 + 6 = 14.
  struct Case {
    const char* picture;
    board::Cell tap;
    int64_t record;
  };
  for (const Case& row : {// A sum: the merged panel.
                          Case{"R4 R5 B1", {0, 0}, 9},
                          // A ten-erase: the tapped panel takes every number, its own included.
                          Case{"R4 R6 B1", {0, 0}, 14},
                          // At most the panel maximum.
                          Case{"R60 R40 B1", {0, 0}, 99}}) {
    SCOPED_TRACE(row.picture);
    // Reset for each row, since the record only rises and a higher value from an earlier row would
    // hide a lower result.
    Save().m_RecodePaneNumMax = 0;
    const std::optional<board::Move> move = board::Tap(BoardOf(row.picture), row.tap, 99);
    ASSERT_TRUE(move);
    fight::NoteMove(Save(), *move);
    EXPECT_EQ(Save().m_RecodePaneNumMax, row.record);
  }
}

}  // namespace
