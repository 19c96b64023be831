// Pictures of the three skills: their gauges in the footer, what each does
// to the board, and how the gauges fill.

#include "art/tips/TipsPictures.h"

namespace art::tips {

namespace {

// The footer's three gauges; a_full is the one that has filled and gets the tap.
void FullGauge(Picture& a_p, int a_full) {
  const int costs[] = {200, 250, 300};
  const int have[] = {120, 90, 170};
  a_p.canvas().Fill(Path().AddRoundRect(14, 128, kWidth - 28, 92, 18),
                    Color{0.03f, 0.02f, 0.08f, 0.55f});
  for (int i = 0; i < 3; ++i) {
    const Vec at{90 + i * 150.0f, 174};
    a_p.SkillGauge(i, at, 0.74f, i == a_full ? costs[i] : have[i], costs[i]);
  }
  const Vec full{90 + a_full * 150.0f, 174};
  // Above the gauge, the skill it unlocks.
  a_p.Glow(full - Vec{0, 108}, 60, Color{1, 0.9f, 0.5f, 0.6f});
  a_p.Sprite("icon/skill/" + std::to_string(a_full), full - Vec{0, 108}, 84);
  a_p.Motion({full - Vec{0, 38}, full - Vec{0, 60}}, 6);
  a_p.Ripple(full + Vec{-44, 0}, 24);
  a_p.Finger(full + Vec{-30, 14}, 0.5f, 0.8f);
}

}  // namespace

void EraserGaugeFull(Picture& a_p) {
  FullGauge(a_p, 0);
}
void SliderGaugeFull(Picture& a_p) {
  FullGauge(a_p, 1);
}
void PaletteGaugeFull(Picture& a_p) {
  FullGauge(a_p, 2);
}

void EraserRemovesOne(Picture& a_p) {
  // The eraser on a blank panel: it goes, and nothing else changes.
  const Picture::Board before = a_p.DrawBoard("R B G / G X R / B R G", {116, 146}, 64);
  a_p.Sprite("icon/skill/0", before.At(1, 1) + Vec{-34, -46}, 54);
  a_p.Ripple(before.At(1, 1), 27);
  a_p.Finger(before.At(1, 1) + Vec{9, 11}, 0.5f);
  a_p.Arrow({222, 146}, {258, 146});
  const Picture::Board after = a_p.DrawBoard("R B G / G _ R / B R G", {364, 146}, 64);
  a_p.Sprite("fx/shock_rim", after.At(1, 1), 64, Color{1, 0.85f, 0.6f, 1});
  a_p.Sprite("fx/spark", after.At(1, 1) + Vec{-14, -14}, 30);
  a_p.Sprite("fx/spark", after.At(1, 1) + Vec{16, 12}, 22);
}

void SliderShiftsARow(Picture& a_p) {
  // A row dragged one cell to the right: every panel moves over and the one
  // at the right end comes back in on the left.
  const Picture::Board before = a_p.DrawBoard("R2 B5 G3 R7 B4", {210, 56}, 60);
  // Along the top of the row, clear of the numbers.
  a_p.Motion({before.At(1, 0) + Vec{26, -14}, before.At(3, 0) + Vec{-2, -14}}, 9, Hex(0xffd24a));
  a_p.Finger(before.At(1, 0) + Vec{12, 16}, 0.6f, 0.8f);
  a_p.Arrow({210, 96}, {210, 130}, 20);
  const Picture::Board after = a_p.DrawBoard("B4 R2 B5 G3 R7", {210, 176}, 60);
  // Where the end panel would have gone, and its way round to the other side.
  a_p.DrawBoard("B4~", after.At(4, 0) + Vec{72, 0}, 60);
  a_p.Motion({after.At(4, 0) + Vec{72, 34},
              {420, 236},
              {240, 240},
              {40, 236},
              after.At(0, 0) + Vec{-30, 40},
              after.At(0, 0) + Vec{-18, 28}},
             7, Hex(0xffd24a));
  a_p.Glow(after.At(0, 0), 44, Color{1, 0.85f, 0.35f, 0.6f});
  a_p.DrawBoard("B4", after.At(0, 0), 60);
}

void PaletteRecolours(Picture& a_p) {
  // The palette on a blue panel: every blue panel turns green, numbers kept.
  const Picture::Board before = a_p.DrawBoard("B2 R G B4 / G B3 R B / R G B1 G", {118, 140}, 52);
  a_p.Sprite("icon/skill/2", before.At(1, 1) + Vec{30, -38}, 46);
  a_p.Ripple(before.At(1, 1), 22);
  a_p.Finger(before.At(1, 1) + Vec{7, 9}, 0.5f, 0.85f);
  a_p.Arrow({226, 140}, {256, 140});
  const Picture::Board after = a_p.DrawBoard("G2 R G G4 / G G3 R G / R G G1 G", {362, 140}, 52);
  for (Vec at : {after.At(0, 0), after.At(3, 0), after.At(1, 1), after.At(3, 1), after.At(2, 2)})
    a_p.Sprite("fx/shock_rim", at, 50, Color{0.75f, 1, 0.55f, 1});
}

void GaugesFillByColour(Picture& a_p) {
  // A red sum sends a little to the red gauge, a red ten-erase a lot more.
  a_p.DrawBoard("R2 R3", {86, 70}, 54);
  a_p.DrawBoard("R4* R6*", {86, 196}, 54);
  const Vec gauge{330, 120};
  a_p.Comet({130, 70}, gauge + Vec{-70, -6}, 10, Hex(0xff9a80));
  for (float dy : {-10.0f, 0.0f, 10.0f})
    a_p.Comet({130, 196 + dy}, gauge + Vec{-70, 4 + dy * 0.4f}, 16, Hex(0xff9a80));
  a_p.SkillGauge(0, gauge, 1.0f, 140, 200);
  // An upgrade brings the cost down.
  a_p.Sprite("icon/upgrade/3", {300, 212}, 70);
  a_p.Motion({{342, 206}, {390, 196}, {394, 148}}, 6, Hex(0x6fd6f0));
}

}  // namespace art::tips
