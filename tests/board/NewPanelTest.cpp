// New panels: the colour a draw gives, chests and blanks, and a fresh board.

#include <gtest/gtest.h>

#include "Draws.h"
#include "board/Labelling.h"
#include "board/NewPanel.h"

namespace boardtest {
namespace {

struct DrawCase {
  int32_t draw;
  ParamDefine::Block kind;
};

class ColorDrawTest : public ::testing::TestWithParam<DrawCase> {};

TEST_P(ColorDrawTest, TheStagesOddsSplitTheHundredDraws) {
  EXPECT_EQ(board::ColorFromDraw(GetParam().draw, 47, 47), GetParam().kind);
}

INSTANTIATE_TEST_SUITE_P(Draws, ColorDrawTest,
                         ::testing::Values(DrawCase{0, ParamDefine::Block::Red}, DrawCase{46, ParamDefine::Block::Red},
                                           DrawCase{47, ParamDefine::Block::Blue},
                                           DrawCase{93, ParamDefine::Block::Blue},
                                           DrawCase{94, ParamDefine::Block::Green},
                                           DrawCase{99, ParamDefine::Block::Green}));

TEST(NewPanel, OnlyAColourDrawsAndEveryNewPanelStartsAtTheSameNumber) {
  const board::PanelDraw with{47, 47, 3};
  ScriptedDraw draw{{50}};
  EXPECT_EQ(board::NewPanel(board::NewKind::Chest, with, draw.Draw()), (BlockParam{3, 3}));
  EXPECT_EQ(board::NewPanel(board::NewKind::Blank, with, draw.Draw()), (BlockParam{3, 4}));
  EXPECT_TRUE(draw.asked->empty());
  EXPECT_EQ(board::NewPanel(board::NewKind::Colour, with, draw.Draw()), (BlockParam{3, 1}));
  EXPECT_EQ(*draw.asked, (std::vector<std::pair<int32_t, int32_t>>{{0, 100}}));
}

TEST(DealFresh, AFreshBoardNeverOffersATenErase) {
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    const board::Deal deal = board::DealFresh(6, 5, {40, 30, 5}, SeededDraw(seed), 1000);
    EXPECT_FALSE(deal.offersTen) << seed;
    EXPECT_FALSE(board::Label(deal.board).anyTen) << seed;
    EXPECT_EQ(deal.next.size(), 6u);
  }
}

TEST(DealFresh, ABoardThatCannotAvoidATenIsKeptAfterTheLastDeal) {
  // Every pair of tens is a ten-erase, and one colour makes every board a group.
  ScriptedDraw draw{{0}};
  const board::Deal deal = board::DealFresh(3, 2, {100, 0, 10}, draw.Draw(), 4);
  EXPECT_TRUE(deal.offersTen);
  // Each deal draws the next row, then the board.
  EXPECT_EQ(draw.asked->size(), 4u * (3 + 6));
}

}  // namespace
}  // namespace boardtest
