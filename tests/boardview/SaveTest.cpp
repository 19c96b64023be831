// The board in the save record, and what loading a game brings back: the cells,
// the enemy to fight and its hit points, and a record of another version.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BoardHarness.h"
#include "core/Log.h"
#include "save/SaveData.h"
#include "tables/ParamEnemy.h"
#include "ui/UIFade.h"

namespace boardtest {
namespace {

class SaveTest : public ::testing::Test {
 protected:
  testsupport::FreshGame m_Fresh;

  // Writes the record to the file, forgets it and reads it again, as quitting
  // and starting the game again would.
  static void SaveAndQuit() {
    ASSERT_TRUE(SaveData::Instance().Save());
    SaveData::Reset();
    SaveData::LoadAtStart();
  }
};

TEST_F(SaveTest, EachCellIsSavedAtColumnTimesHeightPlusRow) {
  BoardHarness board;
  board.Set("R1 B1 R1 B1 R1 B1 / B1 R1 B1 R1 B1 R1 / R1 G7 R1 B1 R1 B1 / B1 R1 B1 R1 B1 R1 / R1 B1 R1 B1 R1 B1");
  board.map().Save();
  const auto& info = SaveData::Instance().m_BlockInfo;
  ASSERT_TRUE(info);
  ASSERT_EQ(info->size(), 30u);
  EXPECT_EQ((*info)[7], (BlockObject::Param{7, 2}));

  (*SaveData::Instance().m_BlockInfo)[7] = BlockObject::Param{9, 1};
  board.map().Load();
  EXPECT_EQ(Cell(board.map().panels().Block(1, 2).GetParam()), "B9");
}

TEST_F(SaveTest, ASavedBoardComesBackAfterARestart) {
  const char* picture = "R4 B12 G7 X3 _ R99 / B1 R1 B2 R2 B3 R3 / G1 G2 G3 G4 G5 G6 / "
                        "_ _ X1 R1 B1 G1 / R8 B8 G8 R8 B8 G8";
  {
    BoardHarness board;
    board.Set(picture);
    board.map().Save();
  }
  SaveData::Reset();
  SaveData::LoadAtStart();
  BoardHarness board;
  EXPECT_TRUE(board.map().Load());
  EXPECT_EQ(board.Picture(), picture);
}

TEST_F(SaveTest, ARestoredBoardLiftsTheCover) {
  engine::ElementPtr cover = engine::Element::Create("Fade");
  auto fade = cover->AddBehaviour<UIFade>();
  BoardHarness board;
  board.map().Load();
  EXPECT_EQ(fade->m_Stat, UIFade::eMode::Idle) << "nothing saved, nothing restored";
  board.map().Save();
  board.map().Load();
  EXPECT_EQ(fade->m_Stat, UIFade::eMode::In);
  EXPECT_FLOAT_EQ(fade->m_Speed, 2.5f);
}

struct SizeCase {
  int32_t width, height;
  int32_t listLength;  // of the saved board being loaded
};

class BoardSizeTest : public SaveTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(BoardSizeTest, OtherBoardSizesNeverReachPastTheSavedList) {
  const SizeCase& c = GetParam();
  BoardHarness board(c.width, c.height);
  MapMgr& map = board.map();
  map.Save();
  ASSERT_EQ(SaveData::Instance().m_BlockInfo->size(), static_cast<size_t>(c.width * c.height));

  SaveData::BlockInfo list;
  for (int32_t i = 0; i < c.listLength; ++i) list.push_back(BlockObject::Param{i % 90 + 1, i % 3});
  list[0].reset();  // an absent entry leaves its cell as it is
  SaveData::Instance().m_BlockInfo = list;
  map.SetBoard(board::Board(c.width, c.height, BlockObject::Param{1, 4}));
  map.Load();
  for (int32_t x = 0; x < c.width; ++x) {
    for (int32_t y = 0; y < c.height; ++y) {
      const int32_t index = x * c.height + y;
      const bool restored = index > 0 && index < c.listLength;
      const BlockObject::Param expected = restored ? *list[static_cast<size_t>(index)] : BlockObject::Param{1, 4};
      EXPECT_EQ(map.board().At(x, y), expected) << x << ", " << y;
      EXPECT_EQ(map.panels().Block(x, y).GetParam(), expected) << x << ", " << y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, BoardSizeTest,
                         ::testing::Values(SizeCase{6, 5, 30}, SizeCase{7, 6, 30}, SizeCase{10, 10, 30},
                                           SizeCase{3, 2, 30}, SizeCase{1, 1, 30}, SizeCase{6, 5, 12},
                                           SizeCase{10, 10, 100}));

struct HpCase {
  const char* name;
  bool resumed;  // the record was read from the save file
  int32_t stage;
  bool satan;
  int32_t hp;
  int32_t hpAfter;
};

class EnemyChoiceTest : public SaveTest, public ::testing::WithParamInterface<HpCase> {};

TEST_P(EnemyChoiceTest, LoadingChoosesTheEnemyAndKeepsAResumedFightsWounds) {
  const HpCase& c = GetParam();
  SaveData& save = SaveData::Instance();
  save.m_NowStageLevel = c.stage;
  save.m_NowStageEnemy = 1;
  save.m_EnemySatan = c.satan;
  save.m_EnemySatanDeadCnt = 1;
  save.m_EnmeyHp = c.hp;
  if (c.resumed) SaveAndQuit();
  BoardHarness board;
  EXPECT_EQ(board.map().Load(), c.resumed);
  EXPECT_EQ(SaveData::Instance().m_EnmeyHp, c.hpAfter);
  EXPECT_GE(SaveData::Instance().m_NowStageLevel, 1);
  ASSERT_NE(board.map().enemy(), nullptr);
  EXPECT_EQ(board.map().enemy()->IsSatan(), c.satan);
  EXPECT_TRUE(board.map().IsLoaded());
}

INSTANTIATE_TEST_SUITE_P(
    Records, EnemyChoiceTest,
    ::testing::Values(
        // A Slime at level 1 has 10 + 10 x 1 hit points.
        HpCase{"FreshFallenEnemyIsWhole", false, 1, false, 0, 20},
        HpCase{"ResumedFallenEnemyStaysFallen", true, 1, false, 0, 0},
        HpCase{"ResumedWoundedEnemyKeepsItsWounds", true, 1, false, 7, 7},
        HpCase{"FreshWoundedEnemyKeepsItsWounds", false, 1, false, 7, 7},
        // A broken stage level is mended and the enemy made whole, even when resumed.
        HpCase{"StageLevelZeroIsRepaired", true, 0, false, 7, 20},
        // The second Satan: 10000 + 10000 x 2 x 2.
        HpCase{"SecondSatan", false, 4, true, 0, 50000}),
    [](const auto& a_info) { return std::string(a_info.param.name); });

TEST_F(SaveTest, ARecordOfAnotherVersionStartsANewGame) {
  SaveData::Instance().m_SaveVersion = SaveData::kSaveVersion + 1;
  SaveData::Instance().m_CoinNum = 500;
  SaveAndQuit();
  std::vector<std::string> lines;
  Log::SetEnabled(true);
  Log::SetSink([&](Log::eLevel, std::string_view a_line) { lines.emplace_back(a_line); });

  BoardHarness board;
  // Thirty panels of 1 sum to 30: a fresh board never offers that.
  board.Set("R1 R1 R1 R1 R1 R1 / R1 R1 R1 R1 R1 R1 / R1 R1 R1 R1 R1 R1 / R1 R1 R1 R1 R1 R1 / R1 R1 R1 R1 R1 R1");
  const bool resumed = board.map().Load();
  Log::SetSink({});

  EXPECT_FALSE(resumed) << "a file was there, but not one this game can resume";
  EXPECT_NE(std::find(lines.begin(), lines.end(), "SaveData.Instance. error"), lines.end());
  EXPECT_TRUE(SaveData::Instance().LoadCheck());
  EXPECT_EQ(SaveData::Instance().m_CoinNum, 0);
  EXPECT_FALSE(board.map().TouchCheckState(false));
  EXPECT_EQ(SaveData::Instance().m_EnmeyHp, 20);
}

}  // namespace
}  // namespace boardtest
