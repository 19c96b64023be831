// One panel: how it shows its number and kind.

#include <gtest/gtest.h>

#include "BoardHarness.h"
#include "save/SaveData.h"
#include "tables/ParamReborn.h"

namespace boardtest {
namespace {

// Members are built in declaration order and destroyed in reverse, so the fresh game is in place
// before the board is created and is still there while the board is torn down. Keep m_Fresh first.
class BlockObjectTest : public ::testing::Test {
 protected:
  testsupport::FreshGame m_Fresh;
  BoardHarness m_Board{3, 2};
  BlockObject& Panel() { return m_Board.map().panels().Block(0, 0); }
};

// The maximum is 99 at level 0, so level 3 gives 99 + 3 x 10 = 129: 123 fits and shows as 12 and
// 3, while 200 is stored as 129. Negative input is stored as 0. A 1 is left undrawn unless
// onePaneDisp is set.
struct NumberCase {
  int32_t set;
  bool onePaneDisp;
  int32_t rebornPaneLevel;  // each level raises the maximum by 10
  int32_t stored;
  const char* units;
  const char* tens;
  bool atMax;
};

// The fixture already derives from Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class NumberTest : public BlockObjectTest, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(NumberTest, ThePanelShowsItsTensAndUnitsApart) {
  const NumberCase& c = GetParam();
  // The panel already exists when these settings are written, so SetNum must pick up the current
  // values rather than ones remembered from its creation.
  SaveData::Instance().m_IsOnePaneDisp = c.onePaneDisp;
  SaveData::Instance().m_Reborn[static_cast<size_t>(ParamReborn::eType::PaneCount)] = c.rebornPaneLevel;
  EXPECT_EQ(Panel().SetNum(c.set), c.atMax);
  EXPECT_EQ(Panel().GetNum(), c.stored);
  EXPECT_EQ(Panel().m_LowNum->text, c.units);
  EXPECT_EQ(Panel().m_HighNum->text, c.tens);
  EXPECT_EQ(Panel().m_goMax->activeSelf(), c.atMax);
  // A panel only shows: the fight notes the highest number from the board.
  EXPECT_EQ(SaveData::Instance().m_RecodePaneNumMax, 0);
}

INSTANTIATE_TEST_SUITE_P(Numbers, NumberTest,
                         ::testing::Values(NumberCase{1, false, 0, 1, "", "", false},
                                           NumberCase{1, true, 0, 1, "1", "", false},
                                           NumberCase{7, false, 0, 7, "7", "", false},
                                           NumberCase{10, false, 0, 10, "0", "1", false},
                                           NumberCase{105, false, 0, 99, "9", "9", true},
                                           NumberCase{123, false, 3, 123, "3", "12", false},
                                           NumberCase{200, false, 3, 129, "9", "12", true},
                                           NumberCase{-5, false, 0, 0, "0", "", false}));

// The units text stays empty for 34, unlike on a board panel, where a number from 10 up fills both
// texts.
TEST_F(BlockObjectTest, NextRowSlotsShowOnlyTheTens) {
  BlockObject& next = m_Board.map().panels().Next(0);
  next.SetNum(34);
  EXPECT_EQ(next.m_LowNum->text, "");
  EXPECT_EQ(next.m_HighNum->text, "3");
}

TEST_F(BlockObjectTest, AChangeOfKindRedrawsTheFaceAndSettlesThePanel) {
  Panel().SetParam(BlockObject::Param{5, 0});
  Panel().SetAnim(BlockObject::eAnim::Ten);
  // Kind 0 is what SetParam just gave the panel, so this call must not disturb the running ten
  // animation.
  Panel().SetType(0);
  EXPECT_EQ(Panel().GetAnim(), BlockObject::eAnim::Ten) << "the same kind changes nothing";
  EXPECT_EQ(Panel().m_Anm->CurrentState(), "ten");

  // The steps from here build on each other: the sword has to be showing now for the chest step to
  // prove that it gets hidden, and the chest keeps the text on so that the blank step can prove
  // the same for the number.
  Panel().SetType(2);
  EXPECT_EQ(Panel().GetAnim(), BlockObject::eAnim::Stay);
  EXPECT_EQ(Panel().m_Anm->CurrentState(), "stay");
  EXPECT_EQ(Panel().m_Image->sprite, "panel/green");
  EXPECT_EQ(Panel().m_ImageMax->sprite, "panel_max/green");
  EXPECT_TRUE(Panel().m_goSword->activeSelf());

  Panel().SetType(3);
  EXPECT_EQ(Panel().m_Image->sprite, "panel/box");
  EXPECT_FALSE(Panel().m_goSword->activeSelf());
  EXPECT_TRUE(Panel().m_goText->activeSelf());

  Panel().SetType(4);
  EXPECT_EQ(Panel().m_Image->sprite, "panel/blank");
  EXPECT_FALSE(Panel().m_goSword->activeSelf());
  EXPECT_FALSE(Panel().m_goText->activeSelf()) << "a blank panel shows no number";
  EXPECT_FALSE(Panel().m_goLowNum->activeSelf());

  Panel().SetType(9);  // only a damaged record could hold this
  EXPECT_EQ(Panel().GetType(), 4);
}

TEST_F(BlockObjectTest, AnEmptySaveEntryLeavesThePanelAlone) {
  Panel().SetParam(BlockObject::Param{5, 1});
  // The explicit type passes an absent entry instead of a default Param. The panel keeps number 5
  // and kind 1, which Cell writes as B5.
  Panel().SetParam(std::optional<BlockObject::Param>{});
  EXPECT_EQ(Cell(Panel().GetParam()), "B5");
}

}  // namespace
}  // namespace boardtest
