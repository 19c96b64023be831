// The marks a picture draws over the game's pieces: the hand, arrows, blasts
// and signs, and the numbers.

#include <algorithm>
#include <cmath>

#include "art/Toon.h"
#include "art/tips/TipsKit.h"

namespace art::tips {

using namespace toon;

namespace {

// Points of a polygon for an arrow along a_from -> a_to.
std::vector<Vec> ArrowShape(Vec a_from, Vec a_to, float a_width) {
  const Vec d = a_to - a_from;
  // The floor keeps the division below finite when both ends are the same point.
  const float len = std::max(Length(d), 1e-3f);
  const Vec u = d * (1 / len), n{-u.y, u.x};
  // The head takes at most 60% of the length, so a short arrow keeps a shaft: from (224, 140) to
  // (260, 140) at width 22, the head is 21.6 rather than 25.3, leaving 14.4.
  const float head = std::min(a_width * 1.15f, len * 0.6f), half = a_width / 2,
              wing = a_width * 0.95f;
  const Vec neck = a_to - u * head;
  // The points run up one side of the shaft, round the head through a_to and back down the other
  // side, so the outline never crosses itself.
  return {a_from + n * half, neck + n * half, neck + n * wing,  a_to,
          neck - n * wing,   neck - n * half, a_from - n * half};
}

}  // namespace

void Picture::Finger(Vec a_tip, float a_angle, float a_size) {
  m_Canvas.Save();
  // Moving to a_tip before turning and scaling makes the fingertip the pivot, so the hand can
  // change angle or size and still point at the same spot.
  m_Canvas.Translate(a_tip.x, a_tip.y);
  m_Canvas.Rotate(a_angle);
  m_Canvas.Scale(a_size, a_size);
  const Color glove = Hex(0xfdfbff), cuff = Hex(0x4aa8f0);
  const Path finger = Capsule({0, 8}, {0, 42}, 8);
  const Path palm = RoundRect(-13, 32, 36, 42, 14);
  // Both shadows are laid before any part of the glove, or the palm's shadow would darken the
  // finger.
  m_Canvas.Shadow(palm, Color{0, 0, 0, 0.35f}, 5, {5, 5});
  m_Canvas.Shadow(finger, Color{0, 0, 0, 0.3f}, 4, {4, 4});
  Blob(m_Canvas, finger, glove, 3);
  // The palm starts at y = 32 and covers the lower end of the finger; the folded fingers, thumb
  // and cuff then go over the palm, so this order matters.
  Blob(m_Canvas, palm, glove, 3);
  for (float y : {40.0f, 51.0f, 62.0f}) Blob(m_Canvas, Capsule({9, y}, {22, y}, 6), glove, 2.5f);
  Blob(m_Canvas, Capsule({-13, 62}, {-5, 44}, 7), glove, 2.5f);
  Blob(m_Canvas, RoundRect(-14, 71, 38, 14, 5), cuff, 3);
  m_Canvas.Restore();
}

void Picture::Ripple(Vec a_centre, float a_radius) {
  m_Canvas.Stroke(Circle(a_centre, a_radius), 3.5f, Color{1, 1, 1, 0.9f});
  m_Canvas.Stroke(Circle(a_centre, a_radius * 1.45f), 2.5f, Color{1, 1, 1, 0.45f});
}

void Picture::Tap(Vec a_panel, float a_cell) {
  Ripple(a_panel, a_cell * 0.42f);
  // The hand is drawn at its own size for a cell of 76 and shrinks with the board: a cell of 66
  // gives a scale of about 0.87. The offset follows the cell too, about (18, 21) at 76.
  Finger(a_panel + Vec{0.24f, 0.28f} * a_cell, 0.6f, a_cell / 76);
}

void Picture::Arrow(Vec a_from, Vec a_to, float a_width, Color a_color) {
  const Path arrow = Poly(ArrowShape(a_from, a_to, a_width));
  m_Canvas.Shadow(arrow, Color{0, 0, 0, 0.35f}, 3, {2, 3});
  Blob(m_Canvas, arrow, a_color, 3);
}

void Picture::Motion(const std::vector<Vec>& a_points, float a_width, Color a_color) {
  // The head takes its direction from the last two points, so a single point or none draws
  // nothing.
  if (a_points.size() < 2) return;
  const Vec end = a_points.back(), before = a_points[a_points.size() - 2];
  const Vec d = end - before;
  const Vec u = d * (1 / std::max(Length(d), 1e-3f)), n{-u.y, u.x};
  const float head = a_width * 2.2f;
  // The line stops inside the head, so its round end never pokes out of the tip.
  std::vector<Vec> line = a_points;
  // At the default width of 7 the head is 15.4 long and the line ends 9.2 short of the tip. Only
  // this copy is shortened; the head is still placed from the original end.
  line.back() = end - u * head * 0.6f;
  const Path body = line.size() == 2 ? Path().MoveTo(line[0]).LineTo(line[1]) : SmoothOpen(line);
  const Path tip =
      Poly({end, end - u * head + n * head * 0.75f, end - u * head - n * head * 0.75f});
  // All the ink goes down before any colour, so no dark seam shows where line and head join. The
  // extra 5 on the line and the 5 wide stroke on the head both leave a 2.5 rim.
  m_Canvas.Stroke(body, a_width + 5, kInk);
  m_Canvas.Fill(tip, kInk);
  m_Canvas.Stroke(tip, 5, kInk);
  m_Canvas.Stroke(body, a_width, a_color);
  m_Canvas.Fill(tip, a_color);
}

void Picture::Burst(Vec a_centre, float a_radius, Color a_color) {
  const Path star = Path().AddStar(a_centre, 12, a_radius, a_radius * 0.6f, 0.1f);
  // Unlike the arrow's shadow this one takes the burst's own colour and is given no offset, so it
  // reads as light around the star.
  m_Canvas.Shadow(star, WithAlpha(a_color, 0.8f), a_radius * 0.25f);
  Blob(m_Canvas, star, a_color, 2.5f);
  m_Canvas.Fill(Path().AddStar(a_centre, 12, a_radius * 0.62f, a_radius * 0.38f, 0.36f),
                Lighter(a_color, 0.6f));
}

void Picture::Comet(Vec a_from, Vec a_to, float a_width, Color a_color) {
  const Vec d = a_to - a_from;
  const float len = std::max(Length(d), 1e-3f);
  const Vec u = d * (1 / len), n{-u.y, u.x};
  const float r = a_width / 2;
  Path streak;
  // The tail starts as a point at a_from and widens to r on either side of a_to; the second curve
  // mirrors this one back to the start.
  streak.MoveTo(a_from).QuadTo(a_to - u * (len * 0.4f) + n * r, a_to + n * r);
  // Taking kPi away sends the half circle round the front. For a comet flying right, n points at
  // kPi / 2 and the arc passes through 0, the direction of flight, to -kPi / 2.
  streak.ArcTo(a_to, r, r, std::atan2(n.y, n.x), std::atan2(n.y, n.x) - kPi);
  streak.QuadTo(a_to - u * (len * 0.4f) - n * r, a_from).Close();
  m_Canvas.Shadow(streak, WithAlpha(a_color, 0.6f), r * 0.6f);
  m_Canvas.Fill(
      streak,
      Paint::Linear(a_from, a_to,
                    {{0, WithAlpha(a_color, 0)}, {0.6f, WithAlpha(a_color, 0.75f)}, {1, a_color}}));
  m_Canvas.Fill(Circle(a_to, r * 0.55f), Color{1, 1, 1, 1});
}

void Picture::Forbidden(Vec a_centre, float a_radius) {
  const float pen = a_radius * 0.24f;
  // Half the pen is taken off so the red ends at a_radius: at radius 28 the pen is 6.7 and the
  // ring's line runs at 24.6. The ink still reaches 2.5 further out.
  const Vec off = Vec{0.7071f, -0.7071f} * (a_radius - pen / 2);
  Path sign = Circle(a_centre, a_radius - pen / 2);
  Path bar = Path().MoveTo(a_centre - off).LineTo(a_centre + off);
  m_Canvas.Fill(Circle(a_centre, a_radius), Color{1, 1, 1, 0.12f});
  m_Canvas.Stroke(sign, pen + 5, kInk);
  m_Canvas.Stroke(bar, pen + 5, kInk);
  // Red follows once both ink strokes are down, so ring and bar merge into one sign without ink
  // lines across their joints.
  m_Canvas.Stroke(sign, pen, Hex(0xf0443a));
  m_Canvas.Stroke(bar, pen, Hex(0xf0443a));
}

void Picture::Glow(Vec a_centre, float a_radius, Color a_color) {
  // The gradient shares the circle's radius and reaches zero alpha right at its edge, so no hard
  // rim shows.
  m_Canvas.Fill(Circle(a_centre, a_radius),
                Paint::Radial(a_centre, a_radius, {{0, a_color}, {1, WithAlpha(a_color, 0)}}));
}

void Picture::Number(std::string_view a_text, Vec a_centre, float a_height,
                     const NumberLook& a_look) {
  DrawNumber(m_Canvas, a_text, a_centre, a_height, a_look);
}

void Picture::Score(std::string_view a_text, Vec a_centre, float a_height) {
  NumberLook look;
  look.fill = Paint::Linear({0, 10}, {0, 90},
                            {{0, Hex(0xfff7a8)}, {0.55f, Hex(0xffc83a)}, {1, Hex(0xff8a1e)}});
  look.outline = kInk;
  look.outlineWidth = 0.14f;
  Number(a_text, a_centre, a_height, look);
}

void Picture::Tick(Vec a_centre, float a_radius) {
  m_Canvas.Shadow(Circle(a_centre, a_radius), Color{0, 0, 0, 0.35f}, a_radius * 0.2f,
                  {0, a_radius * 0.1f});
  // The floor of 2 keeps the outline visible on small badges: radius 10 would give only 1.4.
  Blob(m_Canvas, Circle(a_centre, a_radius), Hex(0x3ccf4a), std::max(2.0f, a_radius * 0.14f), true);
  const float r = a_radius;
  m_Canvas.Stroke(Path()
                      .MoveTo(a_centre + Vec{-0.45f, 0.02f} * r)
                      .LineTo(a_centre + Vec{-0.12f, 0.35f} * r)
                      .LineTo(a_centre + Vec{0.48f, -0.32f} * r),
                  r * 0.22f, Color{1, 1, 1, 1});
}

void Picture::Claws(Vec a_centre, float a_size) {
  for (int i = -1; i <= 1; ++i) {
    // Steps of -1, 0 and 1 set the marks side by side around a_centre, each a little lower than
    // the one to its left: at size 50 they are 14 apart across and 2.5 down.
    const Vec shift{i * a_size * 0.28f, i * a_size * 0.05f};
    const Vec from = a_centre + shift + Vec{a_size * 0.3f, -a_size * 0.45f};
    const Vec to = a_centre + shift + Vec{-a_size * 0.3f, a_size * 0.45f};
    const Path mark = Horn(from, a_size * 0.14f, to, a_size * 0.06f);
    m_Canvas.Shadow(mark, Color{1, 0.2f, 0.1f, 0.7f}, a_size * 0.06f);
    Blob(m_Canvas, mark, Hex(0xff5a4a), 2.5f);
  }
}

}  // namespace art::tips
