// What the fight brings onto the board: new panels at the start number, and
// how often a gold chest and a blank panel come, with how far the record's move
// counts are into their rounds.

#include <gtest/gtest.h>

#include <string>

#include "BoardPicture.h"
#include "FightFixture.h"
#include "board/ParamDefine.h"
#include "fight/Encounters.h"
#include "fight/Succession.h"

namespace {

using fighttest::FightTest;

// The fight of stage a_stage's enemy a_enemy, or of Satan number a_enemy, as a
// load takes it from the record.
fight::Foe FightOf(SaveData& a_save, int32_t a_stage, int32_t a_enemy, bool a_satan) {
  a_save.m_NowStageLevel = a_stage;
  a_save.m_EnemySatan = a_satan;
  if (a_satan)
    a_save.m_EnemySatanDeadCnt = a_enemy - 1;
  else
    a_save.m_NowStageEnemy = a_enemy;
  return fight::Resume(a_save, false);
}

struct IntervalCase {
  const char* name;
  int32_t stage, enemy;
  bool satan;
  int32_t box, blank;
};

class EncounterIntervalTest : public FightTest,
                              public ::testing::WithParamInterface<IntervalCase> {};

TEST_P(EncounterIntervalTest, TheMonstersShareComesOffTheStagesInterval) {
  const IntervalCase& c = GetParam();
  const fight::Foe foe = FightOf(Save(), c.stage, c.enemy, c.satan);
  EXPECT_EQ(fight::ChestEncounter(Save(), foe.stage, foe.enemy).interval, c.box);
  EXPECT_EQ(fight::BlankEncounter(Save(), foe.stage, foe.enemy).interval, c.blank);
}

INSTANTIATE_TEST_SUITE_P(
    Fights, EncounterIntervalTest,
    ::testing::Values(IntervalCase{"SlimeAtLevel1", 1, 1, false, 26, 35},
                      IntervalCase{"GhostAtLevel60", 60, 2, false, 8, 13},
                      // The stage's floors (13 and 17) come before the dragon's share.
                      IntervalCase{"DragonAtLevel100", 100, 5, false, 7, 8},
                      IntervalCase{"TwelfthSatan", 1, 12, true, 3, 8}),
    [](const auto& a_info) { return std::string(a_info.param.name); });

TEST_F(FightTest, CountdownsFollowTheMovesOfTheStageAndOfTheEnemy) {
  const fight::Foe foe = FightOf(Save(), 1, 1, false);
  Save().m_TreasureBoxClickCount = 30;
  Save().m_ClickEnemyCount = 70;
  EXPECT_EQ(fight::ChestEncounter(Save(), foe.stage, foe.enemy).countDown, 4);
  EXPECT_EQ(fight::BlankEncounter(Save(), foe.stage, foe.enemy).countDown, 0);
  // No fight chosen yet: nothing is due.
  EXPECT_EQ(fight::ChestEncounter(Save(), nullptr, nullptr).countDown, -1);
  EXPECT_EQ(fight::BlankEncounter(Save(), nullptr, nullptr).interval, -1);
}

TEST_F(FightTest, ANewPanelStartsAtTheDefaultNumber) {
  Save().m_TestDefaultNum = 3;
  const board::PanelDraw with = fight::NewPanelDraw(Save());
  const board::Draw draw = [](int32_t a_min, int32_t) { return a_min; };
  EXPECT_EQ(boardtest::Cell(board::NewPanel(board::NewKind::Chest, with, draw)), "X3");
  EXPECT_EQ(board::NewPanel(board::NewKind::Blank, with, draw).m_BlockId,
            ParamDefine::ToInt(ParamDefine::Block::Blank));
  const BlockParam colour = board::NewPanel(board::NewKind::Colour, with, draw);
  EXPECT_TRUE(ParamDefine::IsColor(colour.m_BlockId));
  EXPECT_EQ(colour.m_Num, 3);
  // A start number above the panel maximum is drawn at the maximum.
  Save().m_TestDefaultNum = 500;
  EXPECT_EQ(fight::NewPanelDraw(Save()).number, 99);
}

}  // namespace
