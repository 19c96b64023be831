#pragma once
// A shape outline made of straight and curved pieces, in design units. It is
// flattened to polygons only when painted, at the pixel scale of that moment,
// so the same path is smooth at any picture size.

#include <vector>

#include "art/Geometry.h"

namespace art {

// One flattened contour; `closed` joins the last point back to the first.
struct Polyline {
  std::vector<Vec> points;
  bool closed = false;
};

class Path {
 public:
  Path& MoveTo(Vec a_p);
  Path& LineTo(Vec a_p);
  Path& QuadTo(Vec a_control, Vec a_p);
  Path& CubicTo(Vec a_c1, Vec a_c2, Vec a_p);
  // Arc around a_center from angle a_from to a_to (radians, y down: positive
  // angles turn clockwise on screen); joins the current contour with a line.
  Path& ArcTo(Vec a_center, float a_rx, float a_ry, float a_from, float a_to);
  Path& Close();

  Path& AddEllipse(Vec a_center, float a_rx, float a_ry);
  Path& AddCircle(Vec a_center, float a_r) { return AddEllipse(a_center, a_r, a_r); }
  Path& AddRect(float a_x, float a_y, float a_w, float a_h);
  Path& AddRoundRect(float a_x, float a_y, float a_w, float a_h, float a_radius);
  Path& AddPolygon(const std::vector<Vec>& a_points);
  // Regular star or polygon (a_inner == a_outer) with a_points tips, first tip at a_angle.
  Path& AddStar(Vec a_center, int a_points, float a_outer, float a_inner, float a_angle = -kPi / 2);
  // A copy of this path mapped by a_map (for mirrored limbs and rotated parts).
  Path Transformed(const Affine& a_map) const;

  bool empty() const { return m_Ops.empty(); }
  // Box around every point and control point: {min x, min y, max x, max y}.
  struct Box {
    float x0, y0, x1, y1;
  };
  Box Bounds() const;
  // Contours in device units after a_map, curves cut so that no chord strays
  // more than about a_tolerance pixels from the curve.
  std::vector<Polyline> Flatten(const Affine& a_map, float a_tolerance = 0.2f) const;

 private:
  enum class eOp { Move, Line, Quad, Cubic, Close };
  struct Op {
    eOp op;
    Vec p[3];
  };
  std::vector<Op> m_Ops;
  Vec m_Start;
  Vec m_Current;
};

}  // namespace art
