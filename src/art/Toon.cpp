/*
 * Builds simple shapes as paths and paints them on a canvas in layers. A caller can first use
 * FitSquare or FitWidth to work in design units; the shape builders then return paths without
 * touching a canvas, and the painters fill, clip and stroke them. Paint order matters, as later
 * layers cover earlier ones, and every PushClip is matched by a PopClip in the same function.
 */
#include "art/Toon.h"

#include <algorithm>
#include <cmath>

namespace art::toon {

void FitSquare(Canvas& a_canvas, float a_units) {
  const float side = static_cast<float>(std::min(a_canvas.width(), a_canvas.height()));
  const float s = side / a_units;
  // The centring offset is in pixels, so it comes before the scale: a 200 by 100 canvas at 100
  // units moves 50 right and keeps scale 1.
  a_canvas.Translate((a_canvas.width() - side) / 2, (a_canvas.height() - side) / 2);
  a_canvas.Scale(s, s);
}

float FitWidth(Canvas& a_canvas, float a_units) {
  const float s = a_canvas.width() / a_units;
  a_canvas.Scale(s, s);
  return a_canvas.height() / s;
}

Path Circle(Vec a_c, float a_r) { return Path().AddCircle(a_c, a_r); }
Path Ellipse(Vec a_c, float a_rx, float a_ry) { return Path().AddEllipse(a_c, a_rx, a_ry); }
Path RoundRect(float a_x, float a_y, float a_w, float a_h, float a_r) {
  return Path().AddRoundRect(a_x, a_y, a_w, a_h, a_r);
}
Path Poly(const std::vector<Vec>& a_points) { return Path().AddPolygon(a_points); }

namespace {
void CatmullRom(Path& a_path, const std::vector<Vec>& a_p, bool a_closed) {
  const size_t n = a_p.size();
  auto at = [&](long i) {
    // The remainder of a negative index is negative, so n is added: with 5 points, -1 becomes 4.
    if (a_closed) return a_p[static_cast<size_t>((i % static_cast<long>(n) + n) % n)];
    return a_p[static_cast<size_t>(std::clamp(i, 0L, static_cast<long>(n) - 1))];
  };
  // Needs at least one point; Smooth and SmoothOpen check the count and return an empty path for
  // too few.
  a_path.MoveTo(a_p[0]);
  const long segments = a_closed ? static_cast<long>(n) : static_cast<long>(n) - 1;
  for (long i = 0; i < segments; ++i) {
    const Vec p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
    // Each handle is a sixth of the distance between the neighbours: for x at 0, 6, 12 and 18, the
    // piece from 6 to 12 gets controls at 8 and 10.
    a_path.CubicTo(p1 + (p2 - p0) * (1.0f / 6), p2 - (p3 - p1) * (1.0f / 6), p2);
  }
  if (a_closed) a_path.Close();
}
}  // namespace

Path Smooth(const std::vector<Vec>& a_points) {
  Path p;
  if (a_points.size() >= 3) CatmullRom(p, a_points, true);
  return p;
}

Path SmoothOpen(const std::vector<Vec>& a_points) {
  Path p;
  if (a_points.size() >= 2) CatmullRom(p, a_points, false);
  return p;
}

Path Capsule(Vec a_a, Vec a_b, float a_r) {
  const Vec d = a_b - a_a;
  const float angle = std::atan2(d.y, d.x);
  Path p;
  // Half a turn round each end; the joining line and Close make the straight sides. Equal ends
  // give angle 0 and a full circle.
  p.ArcTo(a_b, a_r, a_r, angle - kPi / 2, angle + kPi / 2);
  p.ArcTo(a_a, a_r, a_r, angle + kPi / 2, angle + 3 * kPi / 2);
  return p.Close();
}

Path Horn(Vec a_base, float a_w, Vec a_tip, float a_bend) {
  const Vec d = a_tip - a_base;
  const float len = Length(d);
  const Vec n = len > 0 ? Vec{-d.y / len, d.x / len} : Vec{0, 0};
  const Vec l = a_base + n * (a_w / 2), r = a_base - n * (a_w / 2);
  const Vec mid = Lerp(a_base, a_tip, 0.55f) + n * a_bend;
  Path p;
  p.MoveTo(l).QuadTo(mid + n * (a_w * 0.25f), a_tip).QuadTo(mid - n * (a_w * 0.25f), r);
  // A quadratic goes only halfway to its control point, so the base bulges back by 6% of the
  // length.
  p.QuadTo(a_base - d * (0.12f), l);
  return p.Close();
}

Color ShadeOf(Color a_base) { return Mix(Darker(a_base, 0.3f), Color{0.25f, 0.12f, 0.4f, a_base.a}, 0.18f); }

void Blob(Canvas& a_canvas, const Path& a_path, Color a_base, float a_outline, bool a_gloss) {
  const Path::Box b = a_path.Bounds();
  const float w = b.x1 - b.x0, h = b.y1 - b.y0;
  const float shift = std::min(w, h) * 0.14f;
  a_canvas.Fill(a_path, ShadeOf(a_base));
  a_canvas.PushClip(a_path);
  // The copy moved up and left leaves a crescent of shade at the lower right: a 50 by 30 box
  // shifts it by 4.2 and 4.6 units.
  a_canvas.Fill(a_path.Transformed(Affine::Translate(-shift, -shift * 1.1f)), a_base);
  if (a_gloss) {
    a_canvas.Fill(Ellipse({b.x0 + w * 0.32f, b.y0 + h * 0.24f}, w * 0.16f, h * 0.09f),
                  Color{1, 1, 1, 0.55f});
  }
  a_canvas.PopClip();
  if (a_outline > 0) a_canvas.Stroke(a_path, a_outline, kInk);
}

void Flat(Canvas& a_canvas, const Path& a_path, Color a_base, float a_outline) {
  a_canvas.Fill(a_path, a_base);
  if (a_outline > 0) a_canvas.Stroke(a_path, a_outline, kInk);
}

void Eye(Canvas& a_canvas, Vec a_c, float a_r, Color a_iris, Vec a_look, float a_outline) {
  a_canvas.Fill(Circle(a_c, a_r), Color{1, 1, 1, 1});
  // With a_look at 1 along one axis the iris reaches 0.35 + 0.64 = 0.99 of a_r; a diagonal look
  // passes the rim, where the clip cuts it.
  const Vec ic = a_c + Vec{a_look.x * a_r * 0.35f, a_look.y * a_r * 0.35f};
  a_canvas.PushClip(Circle(a_c, a_r));
  a_canvas.Fill(Circle(ic, a_r * 0.64f), a_iris);
  a_canvas.Fill(Circle(ic, a_r * 0.36f), kInk);
  a_canvas.PopClip();
  a_canvas.Fill(Circle(ic + Vec{-a_r * 0.22f, -a_r * 0.24f}, a_r * 0.2f), Color{1, 1, 1, 1});
  a_canvas.Fill(Circle(ic + Vec{a_r * 0.2f, a_r * 0.2f}, a_r * 0.09f), Color{1, 1, 1, 0.9f});
  a_canvas.Stroke(Circle(a_c, a_r), a_outline, kInk);
}

void AngryEye(Canvas& a_canvas, Vec a_c, float a_r, Color a_iris, float a_slant, float a_outline) {
  // Eye shape: a circle with its top cut by a slanted line.
  Path shape;
  const float cut = -a_r * 0.15f;
  // A positive slant lifts the left end and lowers the right: a_r 10 and a_slant 0.3 put them 4.5
  // above and 1.5 below the centre.
  shape.MoveTo({a_c.x - a_r * 1.05f, a_c.y + cut - a_slant * a_r});
  shape.LineTo({a_c.x + a_r * 1.05f, a_c.y + cut + a_slant * a_r});
  shape.LineTo({a_c.x + a_r * 1.05f, a_c.y + a_r * 1.2f});
  shape.LineTo({a_c.x - a_r * 1.05f, a_c.y + a_r * 1.2f});
  shape.Close();
  a_canvas.PushClip(shape);
  a_canvas.Fill(Circle(a_c, a_r), Color{1, 1, 1, 1});
  a_canvas.Fill(Circle(a_c + Vec{0, a_r * 0.15f}, a_r * 0.6f), a_iris);
  a_canvas.Fill(Circle(a_c + Vec{0, a_r * 0.15f}, a_r * 0.32f), kInk);
  a_canvas.Fill(Circle(a_c + Vec{-a_r * 0.18f, 0}, a_r * 0.16f), Color{1, 1, 1, 1});
  // Stroked while still clipped, so that no ring shows above the lid; the lid's own line comes
  // after PopClip to keep its full width.
  a_canvas.Stroke(Circle(a_c, a_r), a_outline, kInk);
  a_canvas.PopClip();
  InkLine(a_canvas, {{a_c.x - a_r * 1.1f, a_c.y + cut - a_slant * a_r * 1.05f},
                     {a_c.x + a_r * 1.1f, a_c.y + cut + a_slant * a_r * 1.05f}},
          a_outline * 1.4f);
}

void InkLine(Canvas& a_canvas, const std::vector<Vec>& a_points, float a_width, Color a_color) {
  if (a_points.size() < 2) return;
  a_canvas.Stroke(a_points.size() == 2 ? Path().MoveTo(a_points[0]).LineTo(a_points[1])
                                       : SmoothOpen(a_points),
                  a_width, a_color);
}

void GroundShadow(Canvas& a_canvas, Vec a_c, float a_rx, float a_ry) {
  a_canvas.Shadow(Ellipse(a_c, a_rx, a_ry), Color{0.05f, 0.02f, 0.1f, 0.35f}, a_ry * 0.8f);
}

void Twinkle(Canvas& a_canvas, Vec a_c, float a_r, Color a_color) {
  Path p;
  // Controls this near the centre pinch the sides: their middles lie 0.34 of a_r out on each axis,
  // against 0.5 for straight edges.
  const float k = a_r * 0.18f;
  p.MoveTo({a_c.x, a_c.y - a_r})
      .QuadTo({a_c.x + k, a_c.y - k}, {a_c.x + a_r, a_c.y})
      .QuadTo({a_c.x + k, a_c.y + k}, {a_c.x, a_c.y + a_r})
      .QuadTo({a_c.x - k, a_c.y + k}, {a_c.x - a_r, a_c.y})
      .QuadTo({a_c.x - k, a_c.y - k}, {a_c.x, a_c.y - a_r})
      .Close();
  a_canvas.Fill(p, a_color);
}

}  // namespace art::toon
