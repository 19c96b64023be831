// Pictures of the board's two moves, summing a group into the tapped panel
// and erasing a group that adds up to a multiple of ten, and of what they do
// to the enemy.

#include "art/tips/TipsPictures.h"

namespace art::tips {

void SumIntoTappedPanel(Picture& a_p) {
  // A new player's board, as it shows its panels of 1: a red group of four, and
  // the tap on its middle panel gathers the four there.
  const Picture::Board before = a_p.DrawBoard("G R1 B / R1 R1 R1 / B G B", {122, 140}, 64);
  // Each panel's number streams from its inner edge into the tapped one.
  for (Vec from : {before.At(1, 0), before.At(0, 1), before.At(2, 1)})
    a_p.Comet(Lerp(from, before.At(1, 1), 0.3f), Lerp(from, before.At(1, 1), 0.62f), 12);
  a_p.Tap(before.At(1, 1), 64);
  a_p.Arrow({226, 140}, {262, 140});
  const Picture::Board after = a_p.DrawBoard("G _ B / _ R4 _ / B G B", {360, 140}, 64);
  a_p.Glow(after.At(1, 1), 46);
  a_p.DrawBoard("R4", after.At(1, 1), 64);
}

void SumStrikesAndRefills(Picture& a_p) {
  // A column of three red panels summed into its bottom one: the sum flies to
  // the enemy, and two new panels of 1 drop into the cells it left.
  const Picture::Board next = a_p.DrawBoard("B1 R1 G1", {116, 44}, 50);
  const Picture::Board board = a_p.DrawBoard("B _ G / G _ B / B R6 G", {116, 160}, 58);
  a_p.Motion({next.At(1, 0) + Vec{0, 22}, board.At(1, 1) + Vec{0, 10}}, 8);
  a_p.Sprite("monster_face/Slime", {368, 104}, 116);
  a_p.Comet(board.At(1, 2), {350, 112}, 18);
  a_p.Burst({380, 100}, 30);
  a_p.Score("36", {410, 64}, 30);
  a_p.HpBar({368, 192}, 176, 0.2f, "4/20");
}

void TenGroupIsMarked(Picture& a_p) {
  // Two groups: blue 3 + 7 adds up to ten and is marked, red 2 + 5 is not.
  a_p.DrawBoard("G B3* B7* R / R G G B / B R2 R5 G", {170, 136}, 66);
  a_p.Glow({392, 136}, 74, Color{1, 0.95f, 0.6f, 0.45f});
  a_p.Number("3+7", {392, 100}, 30);
  a_p.Score("10", {392, 158}, 58);
}

void TenEraseStrikesHard(Picture& a_p) {
  // Green 12 + 8 = 20, a multiple of ten: the tap erases both panels and the
  // enemy takes a heavy blow.
  const Picture::Board board = a_p.DrawBoard("B G12* R / R G8* B / G B R", {104, 140}, 62);
  for (int r = 0; r < 2; ++r)
    a_p.Comet(board.At(1, r) + Vec{20, 0}, {350, 110 + r * 12.0f}, 18, Hex(0xd8ffa0));
  a_p.Tap(board.At(1, 1), 62);
  a_p.Sprite("monster_face/Goblin", {374, 118}, 120);
  a_p.Burst({352, 118}, 36, Hex(0xffb02e));
  a_p.Score("480", {408, 48}, 40);
  a_p.HpBar({374, 210}, 170, 0.15f, "");
}

void BiggerSumsAndCombos(Picture& a_p) {
  // Three ten-erases one after another: a bigger sum makes a bigger blast, and
  // each erase in a row multiplies the next.
  struct Step {
    const char* group;
    float blast;
    const char* damage;
    const char* times;
  };
  const Step steps[] = {
      {"R4* R6*", 22, "40", "x1"}, {"B12* B18*", 32, "240", "x2"}, {"G21* G9*", 44, "720", "x3"}};
  for (int i = 0; i < 3; ++i) {
    const float x = 84 + i * 156.0f;
    a_p.DrawBoard(steps[i].group, {x, 58}, 50);
    a_p.Motion({{x, 94}, {x, 118}}, 6);
    a_p.Burst({x, 178}, steps[i].blast);
    a_p.Score(steps[i].damage, {x, 178 + steps[i].blast * 0.1f}, 20 + i * 6.0f);
    a_p.Sprite("ui/button", {x + 46, 236}, {64, 34});
    a_p.Number(steps[i].times, {x + 46, 234}, 18);
    if (i < 2) a_p.Arrow({x + 50, 58}, {x + 104, 58}, 14);
  }
}

void CombosMultiply(Picture& a_p) {
  // Ten-erases in a row: the first counts once, the second twice, the third
  // three times, all flying into the same enemy.
  const char* groups[] = {"R3* R7*", "B5* B5*", "G2* G8*"};
  for (int i = 0; i < 3; ++i) {
    const float y = 50 + i * 84.0f;
    a_p.DrawBoard(groups[i], {78, y}, 48);
    a_p.Sprite("ui/button", {196, y}, {76, 40});
    a_p.Number("x" + std::to_string(i + 1), {196, y - 2}, 22);
    a_p.Comet({236, y}, {350, 134}, 8.0f + i * 6, Hex(0xffd870));
  }
  a_p.Sprite("monster_face/Oak", {384, 134}, 120);
  a_p.Burst({392, 132}, 50, Hex(0xffa03a));
  a_p.Score("x3", {392, 132}, 40);
}

void ComboBoostAndReset(Picture& a_p) {
  // Top: a combo boost from a chest raises the header's multiplier by one.
  a_p.Sprite("icon/adsbox/2", {62, 72}, 72);
  a_p.Sprite("icon/item/1", {140, 72}, 62);
  a_p.Number("+1", {200, 72}, 30);
  a_p.Arrow({236, 72}, {282, 72});
  a_p.Rim({360, 72}, {130, 66});
  a_p.Sprite("ui/button", {360, 72}, {130, 66});
  a_p.Number("x3", {360, 70}, 34);
  // Bottom: a sum puts it back to one, and the header stops showing it.
  const Picture::Board sum = a_p.DrawBoard("R2 R3", {118, 190}, 56);
  a_p.Ripple(sum.At(1, 0), 24);
  a_p.Finger(sum.At(1, 0) + Vec{14, 16}, 0.6f, 0.7f);
  a_p.Arrow({236, 190}, {282, 190});
  a_p.Sprite("ui/button", {360, 190}, {130, 66}, Color{1, 1, 1, 0.35f});
  a_p.Number("x1", {360, 188}, 34, {Color{1, 1, 1, 0.45f}, Color{0.05f, 0.03f, 0.08f, 0.4f}});
}

void HoldShowsTheSum(Picture& a_p) {
  // Holding a panel raises a balloon with its group's sum, 4 + 7 + 3.
  const char* layout = "B R G / G4 G7 B / R G3 B";
  const Picture::Board board = a_p.DrawBoard(layout, {124, 156}, 58);
  const Vec held = board.At(1, 1);
  // The hold: a ring filling round the fingertip like a clock.
  a_p.canvas().Stroke(Path().ArcTo(held, 27, 27, -kPi / 2, kPi * 1.1f), 6,
                      Color{1, 0.85f, 0.3f, 1});
  a_p.Finger(held + Vec{14, 16}, 0.6f, 0.76f);
  a_p.Sprite("ui/balloon", held - Vec{0, 70}, {84, 88});
  a_p.Number("14", held - Vec{0, 80}, 32, {Color{0.95f, 0.45f, 0.1f, 1}, Color{1, 1, 1, 0}});
  // Letting go after the hold leaves the board as it was.
  a_p.Number("=", {262, 156}, 36);
  const Picture::Board same = a_p.DrawBoard(layout, {366, 180}, 46);
  // The finger has gone: only its shadow of a moment ago, rising off the panel.
  a_p.Motion({same.At(1, 0) + Vec{-16, -10}, same.At(1, 0) + Vec{-16, -58}}, 5);
  a_p.canvas().Save();
  a_p.canvas().SetOpacity(0.4f);
  a_p.Finger(same.At(1, 0) + Vec{10, -26}, 0.6f, 0.66f);
  a_p.canvas().Restore();
}

}  // namespace art::tips
