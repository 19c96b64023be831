// What the slider and the palette do to the board.

#include <gtest/gtest.h>

#include "BoardPicture.h"
#include "Draws.h"
#include "board/ParamDefine.h"
#include "board/Skills.h"

namespace boardtest {
namespace {

TEST(Slider, ARowTurnsByOneCellAndWrapsRound) {
  const board::Board board = BoardOf("R1 R2 R3 R4 R5 R6 / G1 B1 G1 B1 G1 B1");
  EXPECT_EQ(Draw(board::RotateRow(board, 0, true)), "R2 R3 R4 R5 R6 R1 / G1 B1 G1 B1 G1 B1");
  EXPECT_EQ(Draw(board::RotateRow(board, 0, false)), "R6 R1 R2 R3 R4 R5 / G1 B1 G1 B1 G1 B1");
  EXPECT_EQ(board::RotateRow(board::RotateRow(board, 1, true), 1, false), board);
}

TEST(Palette, TheNewColourIsNeverTheTappedKind) {
  // Red is drawn first and again, then green: the tapped red becomes green.
  ScriptedDraw draw{{0, 0, 2}};
  EXPECT_EQ(board::PaletteColour(ParamDefine::ToInt(ParamDefine::Block::Red), draw.Draw()), 2);
  EXPECT_EQ(*draw.asked, (std::vector<std::pair<int32_t, int32_t>>{{0, 3}, {0, 3}, {0, 3}}));
  // A gold chest or blank panel takes whatever colour comes first.
  EXPECT_EQ(board::PaletteColour(ParamDefine::ToInt(ParamDefine::Block::Box), ScriptedDraw{{1}}.Draw()), 1);
}

TEST(Palette, EveryPanelOfTheTappedKindTakesTheColour) {
  const board::Board board = BoardOf("B1 R2 B3 / X4 B5 _");
  EXPECT_EQ(Draw(board::Recolour(board, 1, 2)), "G1 R2 G3 / X4 G5 _");
  EXPECT_EQ(Draw(board::Recolour(board, 3, 0)), "B1 R2 B3 / R4 B5 _");
  EXPECT_EQ(Draw(board::Recolour(board, 4, 1)), "B1 R2 B3 / X4 B5 B1");
}

}  // namespace
}  // namespace boardtest
