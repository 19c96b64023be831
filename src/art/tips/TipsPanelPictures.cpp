// Pictures of the special panels: a panel at the maximum number, the gold
// chest panel and the blank panel the enemy throws in.

#include "art/tips/TipsPictures.h"

namespace art::tips {

void MaximumStopsGrowth(Picture& a_p) {
  // 99 is the top: summing 3 into it leaves it at 99.
  const Picture::Board before = a_p.DrawBoard("B R99^ G / G R3 B", {118, 140}, 66);
  a_p.Tap(before.At(1, 0), 66);
  a_p.Arrow({224, 140}, {260, 140});
  const Picture::Board after = a_p.DrawBoard("B R99^ G / G _ B", {362, 140}, 66);
  a_p.Glow(after.At(1, 0), 50, Color{1, 0.85f, 0.3f, 0.55f});
  a_p.DrawBoard("R99^", after.At(1, 0), 66);
  // No more growing.
  const Vec up = after.At(1, 0) + Vec{62, -44};
  a_p.Motion({up + Vec{0, 40}, up - Vec{0, 46}}, 10, Hex(0x3ccf4a));
  a_p.Forbidden(up, 28);
}

void MaximumErasedAndRaised(Picture& a_p) {
  // 99 + 1 = 100, a multiple of ten: the panel at the top goes in a ten-erase.
  const Picture::Board board = a_p.DrawBoard("R99^* R1*", {100, 76}, 66);
  a_p.Tap(board.At(1, 0), 66);
  a_p.Arrow({184, 76}, {218, 76});
  a_p.Burst({262, 76}, 36, Hex(0xff7a5a));
  a_p.Score("100", {262, 76}, 24);
  // Reincarnation raises the top number.
  a_p.Sprite("icon/reborn/0", {96, 200}, 84);
  a_p.DrawBoard("R99^", {210, 200}, 62);
  a_p.Arrow({252, 200}, {288, 200});
  a_p.Glow({340, 200}, 48, Color{0.85f, 0.6f, 1, 0.6f});
  a_p.DrawBoard("R109^", {340, 200}, 62);
}

void ChestPanelArrives(Picture& a_p) {
  // A gold chest panel has dropped from the row above onto the board.
  const Picture::Board next = a_p.DrawBoard("R B G G", {196, 42}, 50);
  const Picture::Board board = a_p.DrawBoard("B G C4 R / R B G G / G R B B", {196, 170}, 56);
  a_p.Motion({next.At(2, 0) + Vec{0, 20}, board.At(2, 0) - Vec{0, 26}}, 8, Hex(0xffd24a));
  a_p.Glow(board.At(2, 0), 46, Color{1, 0.85f, 0.3f, 0.7f});
  a_p.DrawBoard("C4", board.At(2, 0), 56);
  a_p.Sprite("fx/spark", board.At(2, 0) + Vec{28, -22}, 34);
  a_p.Sprite("fx/spark", board.At(2, 0) + Vec{-28, 22}, 24);
  // The header's left gauge has run down: this is the chest it was counting to.
  a_p.Sprite("icon/gold_chest", {372, 96}, 56);
  a_p.Gauge({420, 96}, 70, 0.02f);
  a_p.Sprite("fx/spark", {388, 96}, 28);
}

void ChestPanelsOpen(Picture& a_p) {
  // Chest panels 4 + 6 = 10: the ten-erase opens the chest and pays coins.
  const Picture::Board board = a_p.DrawBoard("R C4* B / G C6* R", {98, 150}, 62);
  a_p.Tap(board.At(1, 1), 62);
  a_p.Arrow({176, 150}, {212, 150});
  a_p.Glow({276, 150}, 58, Color{1, 0.85f, 0.3f, 0.7f});
  a_p.Sprite("icon/gold_chest", {276, 158}, 86);
  for (Vec at : {Vec{238, 104}, Vec{272, 88}, Vec{310, 102}}) a_p.Sprite("icon/coin", at, 30);
  a_p.Sprite("icon/coin", {362, 150}, 46);
  a_p.Score("+500", {418, 150}, 28);
  // The left gauge of the header counts down to the next chest panel.
  a_p.Sprite("icon/gold_chest", {302, 42}, 44);
  a_p.Gauge({382, 42}, 120, 0.65f);
  a_p.Sprite("fx/spark", {342, 42}, 26);
}

void EnemyThrowsBlank(Picture& a_p) {
  // The enemy throws a blank panel into the row above the board.
  a_p.Sprite("monster_face/Goblin", {384, 88}, 116);
  const Picture::Board next = a_p.DrawBoard("R G X B", {150, 104}, 50);
  a_p.DrawBoard("B R G G / G B R B", {150, 196}, 50);
  a_p.Motion({{330, 70}, {270, 26}, {200, 40}, next.At(2, 0) + Vec{8, -26}}, 7, Hex(0xd0ccd8));
  a_p.Glow(next.At(2, 0), 40, Color{0.8f, 0.8f, 0.9f, 0.6f});
  a_p.DrawBoard("X", next.At(2, 0), 50);
  // The header's right gauge has run down: this is the panel it was counting to.
  a_p.Gauge({336, 196}, 92, 0.02f);
  a_p.Sprite("panel/blank", {404, 196}, 42);
}

void BlankCannotBeTapped(Picture& a_p) {
  // Two blank panels side by side: a tap on them neither sums nor erases.
  const Picture::Board board = a_p.DrawBoard("R X X G / B G R B", {220, 146}, 76);
  a_p.Tap(board.At(1, 0), 76);
  a_p.Forbidden(board.At(2, 0) + Vec{34, -40}, 36);
}

void BlanksGoWithATenErase(Picture& a_p) {
  // Blue 3 + 7 = 10 next to two blank panels: the ten-erase takes them too.
  const Picture::Board before = a_p.DrawBoard("X B3* R / G B7* X", {108, 156}, 62);
  a_p.Tap(before.At(1, 1), 62);
  a_p.Arrow({206, 156}, {240, 156});
  const Picture::Board after = a_p.DrawBoard("_ _ R / G _ _", {352, 156}, 62);
  for (Vec at : {after.At(0, 0), after.At(1, 0), after.At(1, 1), after.At(2, 1)})
    a_p.Burst(at, 22, Hex(0xbfe4ff));
  // The header's right gauge counts down to the next blank panel.
  a_p.Gauge({300, 46}, 120, 0.55f);
  a_p.Sprite("panel/blank", {382, 46}, 40);
  a_p.Sprite("fx/spark", {332, 46}, 26);
}

}  // namespace art::tips
