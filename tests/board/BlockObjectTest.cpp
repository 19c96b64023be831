// One panel: how it shows its number and kind, and how a new one is drawn.

#include <gtest/gtest.h>

#include "BoardHarness.h"
#include "save/SaveData.h"
#include "tables/ParamReborn.h"

namespace boardtest {
namespace {

class BlockObjectTest : public ::testing::Test {
 protected:
  // Members are built in the order they are declared, so the fresh game must stand before the
  // board, which is then set up from a reset save.
  testsupport::FreshGame m_Fresh;
  BoardHarness m_Board{3, 2};
  BlockObject& Panel() { return m_Board.map().Block(0, 0); }
};

// set is the number asked for and stored the one kept after clamping; units and tens are the two
// texts, and atMax is both the result of SetNum and the visibility of the maximum mark.
struct NumberCase {
  int32_t set;
  bool onePaneDisp;
  int32_t rebornPaneLevel;  // each level raises the maximum by 10
  int32_t stored;
  const char* units;
  const char* tens;
  bool atMax;
};

class NumberTest : public BlockObjectTest, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(NumberTest, ThePanelShowsItsTensAndUnitsApart) {
  const NumberCase& c = GetParam();
  // Both settings must be in place before SetNum, which uses them to choose the texts and the
  // maximum.
  SaveData::Instance().m_IsOnePaneDisp = c.onePaneDisp;
  SaveData::Instance().m_Reborn[static_cast<size_t>(ParamReborn::eType::PaneCount)] = c.rebornPaneLevel;
  EXPECT_EQ(Panel().SetNum(c.set), c.atMax);
  EXPECT_EQ(Panel().GetNum(), c.stored);
  EXPECT_EQ(Panel().m_LowNum->text, c.units);
  EXPECT_EQ(Panel().m_HighNum->text, c.tens);
  EXPECT_EQ(Panel().m_goMax->activeSelf(), c.atMax);
  // The record is a maximum shared by the whole board, so it may already be higher than this
  // panel's number.
  EXPECT_GE(SaveData::Instance().m_RecodePaneNumMax, c.stored);
}

// The maximum is 99 plus 10 a level: at level 3 it is 129, so 200 is cut to 129 and shown as 12
// and 9. A 1 stays without text unless m_IsOnePaneDisp is set, and negative numbers become 0.
INSTANTIATE_TEST_SUITE_P(Numbers, NumberTest,
                         ::testing::Values(NumberCase{1, false, 0, 1, "", "", false},
                                           NumberCase{1, true, 0, 1, "1", "", false},
                                           NumberCase{7, false, 0, 7, "7", "", false},
                                           NumberCase{10, false, 0, 10, "0", "1", false},
                                           NumberCase{105, false, 0, 99, "9", "9", true},
                                           NumberCase{123, false, 3, 123, "3", "12", false},
                                           NumberCase{200, false, 3, 129, "9", "12", true},
                                           NumberCase{-5, false, 0, 0, "0", "", false}));

// The same call on a board panel would also show the 4; here the units stay empty although a
// number of two digits was set.
TEST_F(BlockObjectTest, NextRowSlotsShowOnlyTheTens) {
  BlockObject& next = m_Board.map().Next(0);
  next.SetNum(34);
  EXPECT_EQ(next.m_LowNum->text, "");
  EXPECT_EQ(next.m_HighNum->text, "3");
}

TEST_F(BlockObjectTest, AChangeOfKindRedrawsTheFaceAndSettlesThePanel) {
  Panel().SetParam(BlockObject::Param{5, 0});
  Panel().SetAnim(BlockObject::eAnim::Ten);
  // Setting the present kind again must not touch the animation, or a panel in its ten state would
  // drop back to rest whenever its kind was written.
  Panel().SetType(0);
  EXPECT_EQ(Panel().GetAnim(), BlockObject::eAnim::Ten) << "the same kind changes nothing";
  EXPECT_EQ(Panel().m_Anm->CurrentState(), "ten");

  Panel().SetType(2);
  EXPECT_EQ(Panel().GetAnim(), BlockObject::eAnim::Stay);
  EXPECT_EQ(Panel().m_Anm->CurrentState(), "stay");
  EXPECT_EQ(Panel().m_Image->sprite, "panel/green");
  EXPECT_EQ(Panel().m_ImageMax->sprite, "panel_max/green");
  // The sword marks the three colours, which attack; chests lose it but keep their number.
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
  // The panel was blank before the call, so this shows that 9 is not stored as a kind.
  EXPECT_EQ(Panel().GetType(), 4);
}

TEST_F(BlockObjectTest, AnEmptySaveEntryLeavesThePanelAlone) {
  Panel().SetParam(BlockObject::Param{5, 1});
  Panel().SetParam(std::optional<BlockObject::Param>{});
  // In the harness's notation B5 is kind 1 with number 5, so both parts have survived the empty
  // entry.
  EXPECT_EQ(BoardHarness::Cell(Panel().GetParam()), "B5");
}

struct DrawCase {
  int32_t draw;
  ParamDefine::Block kind;
};

class ColorDrawTest : public ::testing::TestWithParam<DrawCase> {
 protected:
  testsupport::FreshGame m_Fresh;
};

TEST_P(ColorDrawTest, TheStagesOddsSplitTheHundredDraws) {
  // With odds of 47 and 47, draws 0 to 46 are red, 47 to 93 blue and the remaining six green. The
  // cases sit on both sides of these borders, where an off-by-one error would show.
  EXPECT_EQ(BlockObject::ColorFromDraw(GetParam().draw, 47, 47), GetParam().kind);
}

INSTANTIATE_TEST_SUITE_P(Draws, ColorDrawTest,
                         ::testing::Values(DrawCase{0, ParamDefine::Block::Red}, DrawCase{46, ParamDefine::Block::Red},
                                           DrawCase{47, ParamDefine::Block::Blue},
                                           DrawCase{93, ParamDefine::Block::Blue},
                                           DrawCase{94, ParamDefine::Block::Green},
                                           DrawCase{99, ParamDefine::Block::Green}));

TEST_F(BlockObjectTest, ANewPanelStartsAtTheDefaultNumber) {
  SaveData::Instance().m_TestDefaultNum = 3;
  // The argument is not a panel kind: 1 gives the panel written as X, 2 a blank one and 0 a
  // colour.
  Panel().NewBlock(1);
  EXPECT_EQ(BoardHarness::Cell(Panel().GetParam()), "X3");
  Panel().NewBlock(2);
  EXPECT_EQ(Panel().GetType(), ParamDefine::ToInt(ParamDefine::Block::Blank));
  Panel().NewBlock(0);
  // The colour is drawn at random, so the test can ask only whether it is one of the colours.
  EXPECT_TRUE(ParamDefine::IsColor(Panel().GetType()));
  EXPECT_EQ(Panel().GetNum(), 3);
}

}  // namespace
}  // namespace boardtest
