// Building the board on the game screen: names, layout, the cells' handlers, the
// buttons it wires, and a fresh fill.

#include <gtest/gtest.h>

#include "BoardHarness.h"
#include "engine/ElementSearch.h"
#include "engine/Random.h"
#include "save/SaveData.h"

namespace boardtest {
namespace {

class BuildTest : public ::testing::Test {
 protected:
  // Being a fixture member, it is set up before the test body and torn down after the boards that
  // the body builds as locals.
  testsupport::FreshGame m_Fresh;
};

// A board size, one cell position and the centre expected for it. The column may lie outside the
// board, where a position exists but no panel does.
struct LayoutCase {
  int32_t width, height;
  int32_t column, row;
  float x, y;
};

class LayoutTest : public BuildTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(LayoutTest, CellsSitOnTheGrid) {
  const LayoutCase& c = GetParam();
  BoardHarness board(c.width, c.height);
  EXPECT_FLOAT_EQ(board.map().panels().GetBlockPosX(c.column), c.x);
  EXPECT_FLOAT_EQ(board.map().panels().GetBlockPosY(c.row), c.y);
  // Positions are worked out for columns beyond the edge too, but Block may only be asked for a
  // cell on the board.
  if (c.column >= 0 && c.column < c.width && c.row >= 0 && c.row < c.height) {
    const engine::Vec2 pos = board.map().panels().Block(c.column, c.row).element()->localPosition;
    EXPECT_FLOAT_EQ(pos.x, c.x);
    EXPECT_FLOAT_EQ(pos.y, c.y);
  }
}

// Cells are 80 apart. x is (column - (width - 1) / 2) * 80, so column 0 of 6 gives -2.5 * 80 =
// -200. y is (height / 2 - row) * 80 with the half rounded down, so row 3 of 4 gives (2 - 3) * 80
// = -80.
INSTANTIATE_TEST_SUITE_P(Boards, LayoutTest,
                         ::testing::Values(LayoutCase{6, 5, 0, 0, -200, 160}, LayoutCase{6, 5, 5, 4, 200, -160},
                                           LayoutCase{6, 5, -1, 2, -280, 0}, LayoutCase{6, 5, 6, 2, 280, 0},
                                           // An odd width centres a column; an even height sits high.
                                           LayoutCase{5, 4, 0, 0, -160, 160}, LayoutCase{5, 4, 4, 3, 160, -80},
                                           LayoutCase{1, 1, 0, 0, 0, 0}, LayoutCase{10, 10, 9, 9, 360, -320}));

TEST_F(BuildTest, ElementsAreNamedAfterTheirCells) {
  BoardHarness board;
  engine::Element& top = engine::FindChildStrict(&board.screen(), "mask/top");
  engine::Element& next = engine::FindChildStrict(&board.screen(), "masknext/top");
  // The path is the row, then column_row: "2/3_2" is column 3 in row 2, while Block takes the
  // column first. Side takes 0 for left and 1 for right, then the row.
  EXPECT_EQ(engine::SearchPath(&top, "2/3_2"), board.map().panels().Block(3, 2).element());
  EXPECT_EQ(engine::SearchPath(&top, "4/side_l4"), board.map().panels().Side(0, 4).element());
  EXPECT_EQ(engine::SearchPath(&top, "4/side_r4"), board.map().panels().Side(1, 4).element());
  EXPECT_EQ(engine::SearchChild(&next, "5"), board.map().panels().Next(5).element());
  EXPECT_FLOAT_EQ(next.localPosition.y, BoardScreen::kNextRowY);
  // Every board cell and next-row slot wears a sword; the side slots do not.
  EXPECT_NE(engine::SearchPath(&top, "2/3_2/sword/BlockSword"), nullptr);
  EXPECT_NE(engine::SearchPath(&next, "5/sword/BlockSword"), nullptr);
  EXPECT_EQ(engine::SearchPath(&top, "4/side_l4/sword/BlockSword"), nullptr);
  EXPECT_TRUE(board.map().panels().Next(5).IsNext());
}

TEST_F(BuildTest, EachCellsHandlersKnowTheirCell) {
  BoardHarness board;
  MapMgr& map = board.map();
  // A new board starts locked and a locked board takes no press, so without this the handlers
  // would leave press() empty.
  map.OpenBoard();
  engine::Button* button = board.map().panels().Block(4, 1).element()->button();
  ASSERT_NE(button, nullptr);
  button->onPress({{12, 34}, {12, 34}});
  EXPECT_EQ(map.pointer().press().cell.column, 4);
  EXPECT_EQ(map.pointer().press().cell.row, 1);
  EXPECT_FLOAT_EQ(map.pointer().press().at.x, 12);
  // Release comes before click, the order in which the pointer expects them; the tap is pending
  // only once the click has arrived.
  button->onRelease({});
  button->onClick({});
  EXPECT_EQ(map.pointer().PendingTap(), (board::Cell{4, 1}));
}

TEST_F(BuildTest, TheBossButtonAsksForARetryOnlyWhileTouchIsActive) {
  BoardHarness board;
  engine::Button* boss = engine::FindChildStrict(&board.screen(), "btn_boss").button();
  ASSERT_NE(boss, nullptr);
  // The board has not been opened yet, so this click must leave no request behind. The same click
  // after OpenBoard does.
  boss->onClick({});
  EXPECT_FALSE(board.map().RetryAsked());
  board.map().OpenBoard();
  boss->onClick({});
  EXPECT_TRUE(board.map().RetryAsked());
}

TEST_F(BuildTest, AFreshBoardIsFullAtRestAndOffersNoTenErase) {
  for (uint64_t seed = 1; seed <= 30; ++seed) {
    // The seed has to be set before the harness is built, because building it deals the panels.
    engine::Random::InitState(seed);
    BoardHarness board;
    MapMgr& map = board.map();
    EXPECT_FALSE(map.TouchCheckState(false)) << seed;
    for (int32_t c = 0; c < 6; ++c) {
      EXPECT_TRUE(map.panels().Next(c).IsVisible());
      for (int32_t r = 0; r < 5; ++r) {
        const BlockObject& cell = map.panels().Block(c, r);
        EXPECT_TRUE(cell.IsVisible());
        EXPECT_TRUE(ParamDefine::IsColor(cell.GetType()));
        EXPECT_EQ(cell.GetNum(), 1);
        // An old position equal to the panel's own cell means that it has no fall left to play.
        EXPECT_EQ(cell.GetPosOldX(), c);
        EXPECT_EQ(cell.GetPosOldY(), r);
      }
    }
    EXPECT_FALSE(map.pointer().IsOpen());
    EXPECT_EQ(map.ArmedSkill(), MapMgr::eSkill::None);
  }
}

TEST_F(BuildTest, AResetClearsTheBoardsFlags) {
  BoardHarness board(3, 2);
  MapMgr& map = board.map();
  SaveData& save = SaveData::Instance();
  // A stuck board, a full green gauge, the reincarnation button on show.
  board.Set("R1 B1 G1 / G1 R1 B1");
  // Looks over the board just set and records that no move is left. No two touching panels share a
  // colour there, so NoMoveLeft becomes true.
  map.CheckForAMove();
  // The palette can be armed below only with its gauge at the full cost.
  save.m_BlockGreen = save.GetBlockSkillGreenUsed();
  engine::Element& reborn = engine::FindChildStrict(&board.screen(), "footer/btn_reborn");
  reborn.SetActive(true);
  // The player arms the palette, taps the reincarnation button, holds a
  // panel and slides off it.
  map.OpenBoard();
  map.OnPointerClickDelegateSkill(MapMgr::eSkill::Green);
  reborn.button()->onClick({});
  map.OnPointerDownDelegateBlock(0, 0, {});
  // No Up follows, so the press stays down as well as cancelled and Reset has both marks to clear.
  map.OnPointerExitDelegateBlock(0, 0);
  // These checks must hold first: if a flag had never been raised, the expectations after Reset
  // would pass without proving anything.
  ASSERT_TRUE(map.NoMoveLeft());
  ASSERT_TRUE(map.RebornAsked());
  ASSERT_TRUE(map.pointer().press().down && map.pointer().press().cancelled);
  ASSERT_EQ(map.ArmedSkill(), MapMgr::eSkill::Green);
  map.Reset();
  EXPECT_FALSE(map.NoMoveLeft() || map.pointer().press().down || map.pointer().press().cancelled || map.RebornAsked());
  EXPECT_EQ(map.ArmedSkill(), MapMgr::eSkill::None);
}

}  // namespace
}  // namespace boardtest
