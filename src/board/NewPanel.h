#pragma once
// Drawing new panels: for the next row as the board refills, and for a fresh
// board.

#include <cstdint>

#include "board/Board.h"
#include "board/Draw.h"
#include "board/ParamDefine.h"

namespace board {

// What a new panel is drawn with: the stage's colour chances in percent (green
// takes the rest of 100) and the number every new panel starts at.
struct PanelDraw {
  int32_t redPercent = 0;
  int32_t bluePercent = 0;
  int32_t number = 1;
};

enum class NewKind : int32_t { Colour = 0, Chest = 1, Blank = 2 };

// The colour a draw r in 0 ... 99 gives with the chances (red %, blue %).
ParamDefine::Block ColorFromDraw(int32_t a_draw, int32_t a_red, int32_t a_blue);

// A chest or blank panel draws nothing; a colour draws once from a_draw.
BlockParam NewPanel(NewKind a_kind, const PanelDraw& a_with, DrawRef a_draw);

// A fresh board that offers no ten-erase, with its next row: dealt again while
// the board offers one, a_maxDeals times at most, when the last deal stands
// (offersTen then says so). Each deal draws the next row from the left, then
// the board column by column, each from the top.
struct Deal {
  Board board;
  Row next;
  bool offersTen = false;
};
Deal DealFresh(int32_t a_width, int32_t a_height, const PanelDraw& a_with, DrawRef a_draw, int32_t a_maxDeals);

}  // namespace board
