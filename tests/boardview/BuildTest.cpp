// Building the board on the game screen: names, layout, the cells' handlers, the
// buttons it wires, and a fresh fill.

#include <gtest/gtest.h>

#include "BoardHarness.h"
#include "engine/ElementSearch.h"
#include "engine/Random.h"

namespace boardtest {
namespace {

class BuildTest : public ::testing::Test {
 protected:
  testsupport::FreshGame m_Fresh;
};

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
  if (c.column >= 0 && c.column < c.width && c.row >= 0 && c.row < c.height) {
    const engine::Vec2 pos = board.map().panels().Block(c.column, c.row).element()->localPosition;
    EXPECT_FLOAT_EQ(pos.x, c.x);
    EXPECT_FLOAT_EQ(pos.y, c.y);
  }
}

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
  map.m_TouchActive = true;
  engine::Button* button = board.map().panels().Block(4, 1).element()->button();
  ASSERT_NE(button, nullptr);
  button->onPress({{12, 34}, {12, 34}});
  EXPECT_EQ(map.m_ClickX, 4);
  EXPECT_EQ(map.m_ClickY, 1);
  EXPECT_FLOAT_EQ(map.m_ClickMousePoint[0], 12);
  button->onRelease({});
  button->onClick({});
  EXPECT_TRUE(map.m_TouchFlag);
  EXPECT_EQ(map.m_TouchX, 4);
  EXPECT_EQ(map.m_TouchY, 1);
}

TEST_F(BuildTest, TheBossButtonAsksForARetryOnlyWhileTouchIsActive) {
  BoardHarness board;
  engine::Button* boss = engine::FindChildStrict(&board.screen(), "btn_boss").button();
  ASSERT_NE(boss, nullptr);
  boss->onClick({});
  EXPECT_FALSE(board.map().m_BossRetry);
  board.map().m_TouchActive = true;
  boss->onClick({});
  EXPECT_TRUE(board.map().m_BossRetry);
}

TEST_F(BuildTest, AFreshBoardIsFullAtRestAndOffersNoTenErase) {
  for (uint64_t seed = 1; seed <= 30; ++seed) {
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
        EXPECT_EQ(cell.GetPosOldX(), c);
        EXPECT_EQ(cell.GetPosOldY(), r);
      }
    }
    EXPECT_FALSE(map.m_TouchActive);
    EXPECT_EQ(map.m_SkillId, MapMgr::eSkill::None);
  }
}

TEST_F(BuildTest, AResetClearsTheBoardsFlags) {
  BoardHarness board;
  MapMgr& map = board.map();
  map.m_IsNotPaneErase = map.m_ClickStart = map.m_ClickCancel = map.m_RebornClick = true;
  map.m_SkillId = MapMgr::eSkill::Green;
  map.m_ClickTime = 2;
  map.Reset();
  EXPECT_FALSE(map.m_IsNotPaneErase || map.m_ClickStart || map.m_ClickCancel ||
               map.m_RebornClick);
  EXPECT_EQ(map.m_SkillId, MapMgr::eSkill::None);
  EXPECT_EQ(map.m_ClickTime, 0);
}

}  // namespace
}  // namespace boardtest
