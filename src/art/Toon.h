#pragma once
// The house drawing style: flat colours with one shade tone, thick ink
// outlines, big glossy eyes. Shared by monsters, icons and panels so that
// everything on screen looks drawn by the same hand.

#include <vector>

#include "art/Canvas.h"

namespace art::toon {

inline const Color kInk = {0.13f, 0.09f, 0.17f, 1.0f};

// A centred square of a_units design units, fitted inside the canvas.
void FitSquare(Canvas& a_canvas, float a_units = 100);
// Design width a_units across the canvas; returns the design height.
float FitWidth(Canvas& a_canvas, float a_units = 100);

Path Circle(Vec a_c, float a_r);
Path Ellipse(Vec a_c, float a_rx, float a_ry);
Path RoundRect(float a_x, float a_y, float a_w, float a_h, float a_r);
Path Poly(const std::vector<Vec>& a_points);
// A smooth closed shape through the points (Catmull-Rom turned into cubics).
Path Smooth(const std::vector<Vec>& a_points);
// An open smooth line through the points.
Path SmoothOpen(const std::vector<Vec>& a_points);
// A rod with round ends from a to b: limbs, horns' bases, bones.
Path Capsule(Vec a_a, Vec a_b, float a_r);
// A tapering horn or claw from a wide base (a_base, width a_w) to a tip, bent by a_bend.
Path Horn(Vec a_base, float a_w, Vec a_tip, float a_bend);

Color ShadeOf(Color a_base);
// Flat fill, a shade tone on the lower right and an ink outline of a_outline units.
void Blob(Canvas& a_canvas, const Path& a_path, Color a_base, float a_outline = 3.0f,
          bool a_gloss = false);
// Flat fill and outline only, for small parts.
void Flat(Canvas& a_canvas, const Path& a_path, Color a_base, float a_outline = 2.5f);
// A big cartoon eye of radius a_r looking towards a_look (-1..1 each way).
void Eye(Canvas& a_canvas, Vec a_c, float a_r, Color a_iris, Vec a_look = {0.15f, 0.1f},
         float a_outline = 2.5f);
// An angry eye: the top is cut by a slanted lid (a_slant > 0 lowers the inner side).
void AngryEye(Canvas& a_canvas, Vec a_c, float a_r, Color a_iris, float a_slant, float a_outline = 2.5f);
// An ink line through the points.
void InkLine(Canvas& a_canvas, const std::vector<Vec>& a_points, float a_width, Color a_color = kInk);
// A soft ground shadow under a figure.
void GroundShadow(Canvas& a_canvas, Vec a_c, float a_rx, float a_ry);
// A little four-pointed twinkle.
void Twinkle(Canvas& a_canvas, Vec a_c, float a_r, Color a_color);

}  // namespace art::toon
