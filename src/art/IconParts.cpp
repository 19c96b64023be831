/*
 * Draws the reusable symbols the icons are built from, largely through the Toon helpers. Gem,
 * Coin, Heart, Bolt, Footprint, Arrow and Plus take a centre and a size, while Sword and
 * SkillSymbol use fixed coordinates around (50, 50) and have to be placed by the caller's map.
 * Parts are painted back to front; where there is a shadow, it comes before the shape it belongs
 * to. Functions that change the map save and restore it, so the caller's map is intact afterwards.
 */
#include "art/IconParts.h"

#include <cmath>

#include "art/Toon.h"

namespace art::icon {

using namespace toon;

// Numbers other than 0 and 1 share the last colour, and Gem gives them its last shape, so an
// out-of-range value still draws.
Color PanelColor(int a_colour) {
  switch (a_colour) {
    case 0: return Hex(0xe8473f);
    case 1: return Hex(0x2a4fc4);
    default: return Hex(0x8bdc4f);
  }
}

void Gem(Canvas& a_c, int a_colour, Vec a_center, float a_r) {
  const Color c = PanelColor(a_colour);
  Path shape;
  if (a_colour == 0) {
    shape.AddCircle(a_center, a_r);
  } else if (a_colour == 1) {
    shape.AddPolygon({a_center + Vec{0, -a_r * 1.1f}, a_center + Vec{a_r, 0}, a_center + Vec{0, a_r * 1.1f},
                      a_center + Vec{-a_r, 0}});
  } else {
    // Two mirrored curves from the top point to the bottom and back. The control points are wider
    // below (1.0 r against 0.8 r), so the belly hangs low. The height reaches 1.1 r each way:
    // radius 30 gives 33.
    shape.MoveTo(a_center + Vec{0, -a_r * 1.1f})
        .CubicTo(a_center + Vec{a_r * 0.8f, -a_r * 0.5f}, a_center + Vec{a_r, a_r * 0.5f}, a_center + Vec{0, a_r * 1.1f})
        .CubicTo(a_center + Vec{-a_r, a_r * 0.5f}, a_center + Vec{-a_r * 0.8f, -a_r * 0.5f}, a_center + Vec{0, -a_r * 1.1f})
        .Close();
  }
  Blob(a_c, shape, c, a_r * 0.12f, true);
}

void Sword(Canvas& a_c, float a_ink, bool a_bladeShadow) {
  a_c.Save();
  a_c.Translate(50, 50);
  // The sword is drawn upright and turned as a whole: the tip (0, -46) lands near (82.5, 17.5), up
  // and to the right.
  a_c.Rotate(kPi / 4);
  const Path blade = Poly({{-7, -10}, {-7, -36}, {0, -46}, {7, -36}, {7, -10}});
  // The offset turns with the map: (2, 2) at 45 degrees becomes (0, 2.83), so the shadow falls
  // straight down.
  if (a_bladeShadow) a_c.Shadow(blade, Color{0, 0, 0, 0.3f}, 3, {2, 2});
  a_c.Fill(blade, Paint::Linear({-7, 0}, {7, 0}, {{0, Hex(0xf4f8ff)}, {0.5f, Hex(0xc9d3e6)}, {1, Hex(0x8d99b3)}}));
  a_c.Stroke(Path().MoveTo({0, -12}).LineTo({0, -40}), 1.5f, Color{1, 1, 1, 0.8f});
  a_c.Stroke(blade, a_ink, kInk);
  Blob(a_c, RoundRect(-19, -12, 38, 9, 4), Hex(0xf2b630), a_ink);
  Blob(a_c, RoundRect(-5, -4, 10, 26, 3), Hex(0x7a3f1e), a_ink);
  Blob(a_c, Circle({0, 26}, 7), Hex(0xf2b630), a_ink, true);
  a_c.Restore();
}

void Coin(Canvas& a_c, Vec a_center, float a_r) {
  // Small coins keep a readable line: radius 17 would give 1.7 and gets 2, radius 42 gives 4.2.
  const float ink = std::max(2.0f, a_r * 0.1f);
  a_c.Shadow(Circle(a_center + Vec{0, a_r * 0.1f}, a_r), Color{0, 0, 0, 0.3f}, a_r * 0.12f);
  a_c.Fill(Circle(a_center + Vec{0, a_r * 0.1f}, a_r), Hex(0xc07a10));
  a_c.Fill(Circle(a_center, a_r), Paint::Radial(a_center - Vec{a_r * 0.3f, a_r * 0.35f}, a_r * 1.4f,
                                                {{0, Hex(0xfff3a0)}, {0.5f, Hex(0xffcc33)}, {1, Hex(0xe59a14)}}));
  a_c.Stroke(Circle(a_center, a_r * 0.74f), ink * 0.8f, Hex(0xd08a10));
  Path star = Path().AddStar(a_center, 5, a_r * 0.45f, a_r * 0.2f);
  a_c.Fill(star.Transformed(Affine::Translate(0, a_r * 0.05f)), Hex(0xc07a10));
  a_c.Fill(star, Hex(0xfff0a0));
  a_c.Stroke(Path().AddCircle(a_center, a_r).AddEllipse(a_center + Vec{0, a_r * 0.1f}, a_r, a_r), ink, kInk);
}

namespace {
// a_s is the full width. Heart passes twice its a_size, so there a_size is the half width: 26
// reaches about 26 units to each side.
Path HeartPath(Vec a_c, float a_s) {
  const float s = a_s / 2;
  Path p;
  p.MoveTo(a_c + Vec{0, s * 0.95f})
      .CubicTo(a_c + Vec{-s * 0.4f, s * 0.6f}, a_c + Vec{-s * 1.05f, s * 0.15f}, a_c + Vec{-s * 1.0f, -s * 0.3f})
      .CubicTo(a_c + Vec{-s * 0.95f, -s * 0.9f}, a_c + Vec{-s * 0.2f, -s * 1.05f}, a_c + Vec{0, -s * 0.5f})
      .CubicTo(a_c + Vec{s * 0.2f, -s * 1.05f}, a_c + Vec{s * 0.95f, -s * 0.9f}, a_c + Vec{s * 1.0f, -s * 0.3f})
      .CubicTo(a_c + Vec{s * 1.05f, s * 0.15f}, a_c + Vec{s * 0.4f, s * 0.6f}, a_c + Vec{0, s * 0.95f})
      .Close();
  return p;
}
}  // namespace

void Heart(Canvas& a_c, Vec a_center, float a_size, bool a_full) {
  const Path heart = HeartPath(a_center, a_size * 2);
  const float ink = std::max(2.0f, a_size * 0.09f);
  if (a_full) {
    a_c.Shadow(heart, Color{0, 0, 0, 0.3f}, a_size * 0.08f, {0, a_size * 0.06f});
    Blob(a_c, heart, Hex(0xff4d6a), ink, true);
  } else {
    // An empty heart is a dark hollow, still a heart shape, so it reads without colour.
    a_c.Fill(heart, Hex(0x3a2c44, 0.85f));
    a_c.Stroke(HeartPath(a_center, a_size * 1.6f), ink * 0.6f, Hex(0x8a7a99, 0.8f));
    a_c.Stroke(heart, ink, kInk);
  }
}

void Bolt(Canvas& a_c, Vec a_center, float a_size) {
  // The points are laid out for size 30, half the bolt's height; size 34 scales them by 1.13.
  const float s = a_size / 30;
  std::vector<Vec> pts = {{6, -30}, {-16, 4}, {-2, 4}, {-8, 30}, {16, -6}, {2, -6}, {10, -30}};
  for (Vec& p : pts) p = a_center + p * s;
  const Path bolt = Poly(pts);
  a_c.Shadow(bolt, Color{1, 0.9f, 0.3f, 0.7f}, 4 * s);
  Blob(a_c, bolt, Hex(0xffe04a), 3 * s);
}

void Footprint(Canvas& a_c, Vec a_center, float a_size, float a_angle) {
  a_c.Save();
  a_c.Translate(a_center.x, a_center.y);
  a_c.Rotate(a_angle);
  const Color c = Hex(0xf4e6d0);
  Flat(a_c, Ellipse({0, 0}, a_size * 0.55f, a_size * 0.8f), c, 2.5f);
  for (int i = 0; i < 4; ++i) {
    const float x = (i - 1.5f) * a_size * 0.3f;
    // Outer toes sit lower than inner ones, 0.93 against 1.01 of the size above the centre, which
    // gives a curved row.
    Flat(a_c, Circle({x, -a_size * (1.05f - std::fabs(i - 1.5f) * 0.08f)}, a_size * 0.16f), c, 2.0f);
  }
  a_c.Restore();
}

void Arrow(Canvas& a_c, Vec a_center, float a_r, bool a_up) {
  const Color c = a_up ? Hex(0x3ccf4a) : Hex(0x2fa6e8);
  a_c.Shadow(Circle(a_center, a_r), Color{0, 0, 0, 0.35f}, a_r * 0.2f, {0, a_r * 0.1f});
  Blob(a_c, Circle(a_center, a_r), c, a_r * 0.18f);
  // Flips the outline about the centre; y points down, so -1 is up. At radius 15 an up arrow's tip
  // is 9.3 above the centre and its tail 8.25 below.
  const float d = a_up ? -1.0f : 1.0f;
  const float s = a_r;
  a_c.Fill(Poly({a_center + Vec{0, d * s * 0.62f}, a_center + Vec{s * 0.55f, 0}, a_center + Vec{s * 0.2f, 0},
                 a_center + Vec{s * 0.2f, -d * s * 0.55f}, a_center + Vec{-s * 0.2f, -d * s * 0.55f},
                 a_center + Vec{-s * 0.2f, 0}, a_center + Vec{-s * 0.55f, 0}}),
           Color{1, 1, 1, 1});
}

void Plus(Canvas& a_c, Vec a_center, float a_r) {
  a_c.Shadow(Circle(a_center, a_r), Color{0, 0, 0, 0.35f}, a_r * 0.2f, {0, a_r * 0.1f});
  Blob(a_c, Circle(a_center, a_r), Hex(0x3ccf4a), a_r * 0.18f);
  const float t = a_r * 0.2f, l = a_r * 0.58f;
  a_c.Fill(RoundRect(a_center.x - l, a_center.y - t, 2 * l, 2 * t, t * 0.5f), Color{1, 1, 1, 1});
  a_c.Fill(RoundRect(a_center.x - t, a_center.y - l, 2 * t, 2 * l, t * 0.5f), Color{1, 1, 1, 1});
}

void SkillSymbol(Canvas& a_c, int a_skill) {
  if (a_skill == 0) {
    // Eraser: a tilted block, red sleeve over a white rubber end.
    a_c.Save();
    a_c.Translate(50, 52);
    a_c.Rotate(-0.6f);
    a_c.Shadow(RoundRect(-34, -16, 68, 34, 7), Color{0, 0, 0, 0.3f}, 4, {0, 3});
    Blob(a_c, RoundRect(-34, -16, 30, 32, 7), Hex(0xfdf4ee), 3.5f);
    // Starts at x -8, over the white end that stops at -4, so no gap shows at the joint.
    Blob(a_c, RoundRect(-8, -16, 42, 32, 6), PanelColor(0), 3.5f, true);
    a_c.Restore();
    // Drawn after the Restore, so these strokes stay level while the block is tilted.
    for (int i = 0; i < 3; ++i)
      InkLine(a_c, {{16.0f + i * 8, 84.0f - i * 2}, {28.0f + i * 8, 84.0f - i * 2}}, 3, Hex(0xfff6ee, 0.9f));
  } else if (a_skill == 1) {
    // Slider: a row of three tiles between a left and a right arrow.
    for (int i = 0; i < 3; ++i) Blob(a_c, RoundRect(22 + i * 19.0f, 40, 17, 20, 4), PanelColor(1), 3);
    // dir mirrors one triangle: tips at x 10 and 90 point outwards, bases lie at 24 and 76.
    for (float dir : {-1.0f, 1.0f}) {
      const float x = 50 + dir * 40;
      Blob(a_c, Poly({{x, 50}, {x - dir * 14, 36}, {x - dir * 14, 64}}), Hex(0xffffff), 3);
    }
    a_c.Stroke(Path().MoveTo({20, 72}).LineTo({80, 72}), 4, PanelColor(1));
  } else {
    // Palette: a wooden board with three paint blobs and a brush.
    Path board;
    board.MoveTo({50, 14}).CubicTo({86, 14}, {94, 46}, {82, 66}).CubicTo({74, 78}, {60, 62}, {58, 74})
        .CubicTo({56, 88}, {40, 90}, {28, 84}).CubicTo({8, 72}, {8, 14}, {50, 14}).Close();
    // The hole is part of the board's path, so the even-odd fill below leaves it open and the
    // stroke outlines it.
    board.AddCircle({44, 70}, 7);
    a_c.Shadow(board, Color{0, 0, 0, 0.3f}, 4, {0, 3});
    a_c.Fill(board, Hex(0xe2b27a), eFillRule::EvenOdd);
    a_c.Stroke(board, 3.5f, kInk);
    Blob(a_c, Circle({34, 36}, 8), PanelColor(0), 2.5f, true);
    Blob(a_c, Circle({56, 28}, 8), PanelColor(1), 2.5f, true);
    Blob(a_c, Circle({72, 46}, 8), PanelColor(2), 2.5f, true);
    a_c.Save();
    a_c.Translate(30, 60);
    a_c.Rotate(-0.8f);
    Blob(a_c, RoundRect(-3, -34, 6, 30, 3), Hex(0x7a3f1e), 2.5f);
    Blob(a_c, Poly({{-5, -4}, {5, -4}, {3, 8}, {0, 13}, {-3, 8}}), PanelColor(2), 2.5f);
    a_c.Restore();
  }
}

}  // namespace art::icon
