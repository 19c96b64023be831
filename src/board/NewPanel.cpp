/*
 * Turns draws into panels and deals whole boards from them, using the labelling to reject a deal
 * that offers a ten-erase.
 */
#include "board/NewPanel.h"

#include "board/Labelling.h"

namespace board {

ParamDefine::Block ColorFromDraw(int32_t a_draw, int32_t a_red, int32_t a_blue) {
  // The chances are laid end to end: with red 30 and blue 40, draws 0 to 29 are red, 30 to 69 blue
  // and 70 to 99 green.
  if (a_draw < a_red) return ParamDefine::Block::Red;
  if (a_draw < a_red + a_blue) return ParamDefine::Block::Blue;
  return ParamDefine::Block::Green;
}

BlockParam NewPanel(NewKind a_kind, const PanelDraw& a_with, DrawRef a_draw) {
  ParamDefine::Block kind = ParamDefine::Block::Blank;
  switch (a_kind) {
    case NewKind::Chest: kind = ParamDefine::Block::Box; break;
    case NewKind::Blank: kind = ParamDefine::Block::Blank; break;
    case NewKind::Colour: kind = ColorFromDraw(a_draw(0, 100), a_with.redPercent, a_with.bluePercent); break;
  }
  return {a_with.number, ParamDefine::ToInt(kind)};
}

Deal DealFresh(int32_t a_width, int32_t a_height, const PanelDraw& a_with, DrawRef a_draw, int32_t a_maxDeals) {
  Deal deal;
  for (int32_t deals = 0; deals < a_maxDeals; ++deals) {
    // The next row is appended to, so a repeated deal must start from an empty one. Draws used by
    // a rejected deal are not given back.
    deal.next.clear();
    deal.board = Board(a_width, a_height);
    for (int32_t c = 0; c < deal.board.width(); ++c) deal.next.push_back(NewPanel(NewKind::Colour, a_with, a_draw));
    for (int32_t c = 0; c < deal.board.width(); ++c)
      for (int32_t r = 0; r < deal.board.height(); ++r) deal.board.At(c, r) = NewPanel(NewKind::Colour, a_with, a_draw);
    deal.offersTen = Label(deal.board).anyTen;
    if (!deal.offersTen) break;
  }
  return deal;
}

}  // namespace board
