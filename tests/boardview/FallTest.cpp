// After a move: the fall with its origins, the refill from the next row, the gold
// chest and blank panel on their intervals, the shuffle and the side slots.

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "BoardHarness.h"
#include "engine/Random.h"
#include "fight/Encounters.h"
#include "engine/Time.h"
#include "save/SaveData.h"

namespace boardtest {
namespace {

// Follows a board through the steps after a move: MoveOverBlock closes the gaps, NewBlock fills
// the cells left at the top from the next row, and BlockMove slides panels from their old cells to
// their new ones. Tests leave out steps they don't need, but keep that order. Chests and blank
// panels depend on move counts in SaveData and on the fight chosen with Fight, so both are set
// before NewBlock. Random draws are seeded or checked only for what holds on any draw.
class FallTest : public ::testing::Test {
 protected:
  testsupport::FreshGame m_Fresh;
};

// The cell a panel's fall starts from. Row -1 is just above the board and -2 one higher.
struct Origin {
  int32_t x, y;
  friend bool operator==(const Origin&, const Origin&) = default;
};

// The player fills the red gauge and erases a panel with it; the refills
// that follow belong to a wait in which a skill was used.
void EraseAPanel(BoardHarness& a_board) {
  SaveData& save = SaveData::Instance();
  save.m_BlockRed = save.GetBlockSkillRedUsed();
  MapMgr& map = a_board.map();
  map.OpenBoard();
  map.OnPointerClickDelegateSkill(MapMgr::eSkill::Red);
  ASSERT_EQ(map.ArmedSkill(), MapMgr::eSkill::Red);
  map.Touch(0, 0);
  ASSERT_EQ(map.ArmedSkill(), MapMgr::eSkill::None) << "the eraser was used";
}

std::vector<Origin> Origins(MapMgr& a_map, int32_t a_column) {
  std::vector<Origin> origins;
  for (int32_t r = 0; r < a_map.GetHeight(); ++r)
    origins.push_back({a_map.panels().Block(a_column, r).GetPosOldX(), a_map.panels().Block(a_column, r).GetPosOldY()});
  return origins;
}

TEST_F(FallTest, AColumnFallsInOrderAndRefillsFromAbove) {
  BoardHarness board(1, 5);
  MapMgr& map = board.map();
  board.Set("R1 / . / G2 / . / B3");
  map.MoveOverBlock();
  EXPECT_EQ(board.Picture(), ". / . / R1 / G2 / B3");
  // A panel keeps the cell it was last drawn in, however far it drops.
  const std::vector<Origin> origins = Origins(map, 0);
  EXPECT_EQ(std::vector<Origin>(origins.begin() + 2, origins.end()), (std::vector<Origin>{{0, 0}, {0, 2}, {0, 4}}));

  map.SetNext(0, BlockParam{7, 1});
  map.NewBlock();
  // The panel shown in the next row lands lowest; the one drawn after it above.
  EXPECT_EQ(Cell(map.panels().Block(0, 1).GetParam()), "B7");
  EXPECT_EQ(map.panels().Block(0, 0).GetNum(), 1);
  EXPECT_EQ(Origins(map, 0), (std::vector<Origin>{{0, -2}, {0, -1}, {0, 0}, {0, 2}, {0, 4}}));
  EXPECT_TRUE(map.MoveUnderWay());
}

TEST_F(FallTest, EveryFallingPanelStartsAndLandsTogether) {
  BoardHarness board(1, 5);
  MapMgr& map = board.map();
  board.Set("R1 / . / G2 / . / B3");
  map.MoveOverBlock();
  map.NewBlock();

  engine::Time::BeginFrame(1 / 6.0f, 0);  // half of the third of a second
  EXPECT_FALSE(map.panels().StepFall(engine::Time::deltaTime()));
  // Half way: the red panel from row 0 to row 2 is at row 1, the green one from
  // row 2 to row 3 half a cell lower, the new ones half a row above their cells.
  EXPECT_FLOAT_EQ(map.panels().Block(0, 2).element()->localPosition.y, map.panels().GetBlockPosY(1));
  EXPECT_FLOAT_EQ(map.panels().Block(0, 3).element()->localPosition.y, (map.panels().GetBlockPosY(2) + map.panels().GetBlockPosY(3)) / 2);
  EXPECT_FLOAT_EQ(map.panels().Block(0, 0).element()->localPosition.y, map.panels().GetBlockPosY(-1));

  engine::Time::BeginFrame(0.2f, 0.2);
  EXPECT_TRUE(map.panels().StepFall(engine::Time::deltaTime()));
  for (int32_t r = 0; r < 5; ++r) {
    EXPECT_FLOAT_EQ(map.panels().Block(0, r).element()->localPosition.y, map.panels().GetBlockPosY(r)) << r;
    EXPECT_EQ(map.panels().Block(0, r).GetPosOldY(), r);
  }
}

TEST_F(FallTest, AnEmptyTopCellTakesOnePanelFromJustAboveTheBoard) {
  BoardHarness board(3, 2);
  MapMgr& map = board.map();
  board.Set(". R2 B1 / G1 B2 G2");
  map.MoveOverBlock();
  map.NewBlock();
  EXPECT_EQ(map.panels().Block(0, 0).GetPosOldY(), -1);
  EXPECT_TRUE(map.panels().Block(0, 0).IsVisible());
  EXPECT_EQ(map.panels().Block(1, 0).GetPosOldY(), 0);
}

int32_t BoxesInNextRow(MapMgr& a_map) {
  int32_t boxes = 0;
  for (int32_t c = 0; c < a_map.GetWidth(); ++c)
    boxes += a_map.panels().Next(c).GetType() == ParamDefine::ToInt(ParamDefine::Block::Box);
  return boxes;
}

struct ChestCase {
  const char* name;
  int32_t moves;  // in the stage so far
  bool skillUsed;
  int32_t boxes;
};

class ChestTest : public FallTest, public ::testing::WithParamInterface<ChestCase> {};

TEST_P(ChestTest, AGoldChestJoinsTheNextRowWhenItsIntervalComesRound) {
  const ChestCase& c = GetParam();
  BoardHarness board;
  MapMgr& map = board.map();
  board.Fight(1, 1);  // a Slime at stage level 1: every 32 - 6 = 26 moves
  if (c.skillUsed) EraseAPanel(board);
  SaveData::Instance().m_TreasureBoxClickCount = c.moves;
  board.Set("R1 B1 G1 R1 B1 G1 / G1 R1 B1 . R1 B1 / B1 G1 R1 B1 G1 R1 / R1 B1 G1 R1 B1 G1 / G1 R1 B1 G1 R1 B1");
  map.MoveOverBlock();
  map.NewBlock();
  EXPECT_EQ(BoxesInNextRow(map), c.boxes);
  // One refill only: the chest, when due, is drawn into that column's slot.
  if (c.boxes == 1) {
    EXPECT_EQ(map.panels().Next(3).GetType(), ParamDefine::ToInt(ParamDefine::Block::Box));
  }
}

// A chest is due when the move count is a multiple of 26, so 26 and 52 bring one and 25 does not.
// After a skill the same count of 26 brings none.
INSTANTIATE_TEST_SUITE_P(Moves, ChestTest,
                         ::testing::Values(ChestCase{"Due", 26, false, 1}, ChestCase{"DueAgain", 52, false, 1},
                                           ChestCase{"NotYet", 25, false, 0},
                                           ChestCase{"AfterASkill", 26, true, 0}),
                         [](const auto& a_info) { return std::string(a_info.param.name); });

TEST_F(FallTest, ADueChestIsDrawnWithinTheFirstRowOfRefills) {
  BoardHarness board(3, 3);
  MapMgr& map = board.map();
  board.Fight(1, 1);
  SaveData::Instance().m_TreasureBoxClickCount = 0;
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    engine::Random::InitState(seed);
    for (int32_t c = 0; c < 3; ++c)
      map.SetNext(c, board::NewPanel(board::NewKind::Colour, fight::NewPanelDraw(SaveData::Instance()), MapMgr::RandomDraw()));
    board.Set(". . . / . . . / . . .");
    map.NewBlock();
    // Nine refills, but the chest's place is kept below the width, so it is
    // always drawn; drawn early into a column still refilling, it drops at once.
    int32_t boxes = BoxesInNextRow(map);
    for (int32_t c = 0; c < 3; ++c)
      for (int32_t r = 0; r < 3; ++r) boxes += map.panels().Block(c, r).GetType() == ParamDefine::ToInt(ParamDefine::Block::Box);
    EXPECT_EQ(boxes, 1) << seed;
  }
}

struct BlankCase {
  const char* name;
  int32_t hp;
  bool skillUsed;
  bool announced;
};

class BlankTest : public FallTest, public ::testing::WithParamInterface<BlankCase> {};

TEST_P(BlankTest, TheEnemyAnnouncesABlankPanelOnlyWhileStanding) {
  const BlankCase& c = GetParam();
  BoardHarness board(3, 2);
  MapMgr& map = board.map();
  board.Fight(1, 1);
  if (c.skillUsed) EraseAPanel(board);
  SaveData& save = SaveData::Instance();
  save.m_ClickEnemyCount = 35;
  save.m_EnmeyHp = c.hp;
  board.Set("R4 . B1 / G1 B2 G2");
  map.NewBlock();
  if (c.announced) {
    EXPECT_GE(map.BlankColumnDue(), 0);
    EXPECT_LT(map.BlankColumnDue(), 3);
  } else {
    EXPECT_EQ(map.BlankColumnDue(), -1);
  }
}

INSTANTIATE_TEST_SUITE_P(Enemies, BlankTest,
                         ::testing::Values(BlankCase{"Standing", 5, false, true},
                                           BlankCase{"Defeated", 0, false, false},
                                           BlankCase{"AfterASkill", 5, true, false}),
                         [](const auto& a_info) { return std::string(a_info.param.name); });

TEST_F(FallTest, ABlankOrChestReachingTheBoardIsNoted) {
  BoardHarness board(2, 1);
  MapMgr& map = board.map();
  board.Set(". .");
  map.SetNext(0, board::NewPanel(board::NewKind::Blank, fight::NewPanelDraw(SaveData::Instance()), MapMgr::RandomDraw()));
  map.SetNext(1, board::NewPanel(board::NewKind::Chest, fight::NewPanelDraw(SaveData::Instance()), MapMgr::RandomDraw()));
  map.NewBlock();
  EXPECT_TRUE(map.BlankPanelArrived());
  EXPECT_TRUE(map.ChestPanelArrived());
}

std::vector<std::string> SortedCells(BoardHarness& a_board) {
  std::vector<std::string> cells;
  for (int32_t r = 0; r < a_board.map().GetHeight(); ++r)
    for (int32_t c = 0; c < a_board.map().GetWidth(); ++c)
      cells.push_back(Cell(a_board.map().panels().Block(c, r).GetParam()));
  std::sort(cells.begin(), cells.end());
  return cells;
}

TEST_F(FallTest, AShuffleOnlyRearrangesThePanels) {
  BoardHarness board;
  // Apart from the two blanks each panel has a number of its own, so one that is lost or doubled
  // changes the sorted list.
  board.Set("R1 B2 G3 X4 _ R6 / B7 G8 R9 B10 G11 R12 / X13 _ B15 G16 R17 B18 /"
            "G19 R20 B21 G22 R23 X24 / R25 B26 G27 R28 B29 G30");
  const std::vector<std::string> before = SortedCells(board);
  // The shuffles build on one another, since the board is not dealt again between seeds; the
  // contents must still match the first deal.
  for (uint64_t seed = 1; seed <= 10; ++seed) {
    engine::Random::InitState(seed);
    board.map().ShufflePane();
    EXPECT_EQ(SortedCells(board), before) << seed;
  }
}

TEST_F(FallTest, AShuffleThatCannotFreeTheBoardGivesUp) {
  BoardHarness board(2, 1);
  // Two panels of different colours have only two arrangements and both are stuck, so the call has
  // to return by itself instead of shuffling until a move appears.
  board.Set("R1 B1");  // no arrangement of these two has a move
  board.map().ShufflePaneWithMateme();
  EXPECT_FALSE(board.map().EraseCheck());
  EXPECT_EQ(SortedCells(board), (std::vector<std::string>{"B1", "R1"}));
}

TEST_F(FallTest, SideSlotsShowThePanelsThatWrapRound) {
  BoardHarness board(6, 2);
  board.Set("R3 B5 G7 R9 B11 G13 / B1 G1 R1 B1 G1 R2");
  board.map().panels().ShowSides(board.map().board());
  EXPECT_EQ(Cell(board.map().panels().Side(0, 0).GetParam()), "G13");
  EXPECT_EQ(Cell(board.map().panels().Side(1, 0).GetParam()), "R3");
  EXPECT_EQ(Cell(board.map().panels().Side(0, 1).GetParam()), "R2");
  EXPECT_EQ(Cell(board.map().panels().Side(1, 1).GetParam()), "B1");
}

}  // namespace
}  // namespace boardtest
