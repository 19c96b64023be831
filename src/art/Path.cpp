/*
 * Records an outline as a list of move, line, curve and close operations, and flattens it into
 * polylines on request. The building calls append to the list and return the path, so they can be
 * chained, and the Add shapes are made from them. The pen's start and current point are tracked
 * while building; Flatten replays the operations with a pen of its own. Closing returns the pen to
 * the contour's start.
 */
#include "art/Path.h"

#include <algorithm>
#include <cmath>

namespace art {

Path& Path::MoveTo(Vec a_p) {
  m_Ops.push_back({eOp::Move, {a_p, {}, {}}});
  m_Start = m_Current = a_p;
  return *this;
}

Path& Path::LineTo(Vec a_p) {
  // On an empty path the line becomes a move, whereas the curves below first add a move to
  // m_Current.
  if (m_Ops.empty()) return MoveTo(a_p);
  m_Ops.push_back({eOp::Line, {a_p, {}, {}}});
  m_Current = a_p;
  return *this;
}

Path& Path::QuadTo(Vec a_control, Vec a_p) {
  if (m_Ops.empty()) MoveTo(m_Current);
  m_Ops.push_back({eOp::Quad, {a_control, a_p, {}}});
  m_Current = a_p;
  return *this;
}

Path& Path::CubicTo(Vec a_c1, Vec a_c2, Vec a_p) {
  if (m_Ops.empty()) MoveTo(m_Current);
  m_Ops.push_back({eOp::Cubic, {a_c1, a_c2, a_p}});
  m_Current = a_p;
  return *this;
}

// Angles are in radians and, with y growing downwards, rise clockwise on screen.
Path& Path::ArcTo(Vec a_center, float a_rx, float a_ry, float a_from, float a_to) {
  // Cubic pieces of at most a quarter turn each.
  const int pieces = std::max(1, static_cast<int>(std::ceil(std::fabs(a_to - a_from) / (kPi / 2))));
  const float step = (a_to - a_from) / pieces;
  // Handle length that keeps a cubic close to the arc, about 0.552 for a quarter turn. For a
  // backward arc step and k are both negative, so the handles still point along the travel.
  const float k = 4.0f / 3.0f * std::tan(step / 4);
  auto at = [&](float t) { return Vec{a_center.x + a_rx * std::cos(t), a_center.y + a_ry * std::sin(t)}; };
  auto tangent = [&](float t) { return Vec{-a_rx * std::sin(t), a_ry * std::cos(t)}; };
  const Vec first = at(a_from);
  // Inside an open contour the arc is joined by a line; AddRoundRect gets its straight sides this
  // way.
  if (m_Ops.empty() || m_Ops.back().op == eOp::Close) {
    MoveTo(first);
  } else {
    LineTo(first);
  }
  for (int i = 0; i < pieces; ++i) {
    const float t0 = a_from + step * i, t1 = t0 + step;
    CubicTo(at(t0) + tangent(t0) * k, at(t1) - tangent(t1) * k, at(t1));
  }
  return *this;
}

Path& Path::Close() {
  // Adds nothing to an empty or just closed path, so the Add shapes can call it first to end a
  // contour in progress.
  if (!m_Ops.empty() && m_Ops.back().op != eOp::Close) m_Ops.push_back({eOp::Close, {}});
  m_Current = m_Start;
  return *this;
}

Path& Path::AddEllipse(Vec a_center, float a_rx, float a_ry) {
  Close();
  ArcTo(a_center, a_rx, a_ry, 0, 2 * kPi);
  return Close();
}

Path& Path::AddRect(float a_x, float a_y, float a_w, float a_h) {
  return AddPolygon({{a_x, a_y}, {a_x + a_w, a_y}, {a_x + a_w, a_y + a_h}, {a_x, a_y + a_h}});
}

Path& Path::AddRoundRect(float a_x, float a_y, float a_w, float a_h, float a_radius) {
  // The radius is held to half the shorter side: a 4 by 84 bar asked for 5 gets 2.
  const float r = std::clamp(a_radius, 0.0f, std::min(a_w, a_h) / 2);
  if (r <= 0) return AddRect(a_x, a_y, a_w, a_h);
  Close();
  ArcTo({a_x + a_w - r, a_y + r}, r, r, -kPi / 2, 0);
  ArcTo({a_x + a_w - r, a_y + a_h - r}, r, r, 0, kPi / 2);
  ArcTo({a_x + r, a_y + a_h - r}, r, r, kPi / 2, kPi);
  ArcTo({a_x + r, a_y + r}, r, r, kPi, 3 * kPi / 2);
  return Close();
}

Path& Path::AddPolygon(const std::vector<Vec>& a_points) {
  if (a_points.empty()) return *this;
  Close();
  MoveTo(a_points[0]);
  for (size_t i = 1; i < a_points.size(); ++i) LineTo(a_points[i]);
  return Close();
}

Path& Path::AddStar(Vec a_center, int a_points, float a_outer, float a_inner, float a_angle) {
  std::vector<Vec> pts;
  // Equal radii give a regular polygon with a_points corners; otherwise twice as many corners
  // alternate between outer and inner.
  const bool star = a_inner != a_outer;
  const int n = star ? a_points * 2 : a_points;
  for (int i = 0; i < n; ++i) {
    const float r = (star && (i % 2)) ? a_inner : a_outer;
    const float t = a_angle + 2 * kPi * i / n;
    pts.push_back({a_center.x + r * std::cos(t), a_center.y + r * std::sin(t)});
  }
  return AddPolygon(pts);
}

// Control points count too, so the box may exceed the curve: a quad from (0, 0) by (5, 10) to (10,
// 0) gives height 10, though the curve reaches 5.
Path::Box Path::Bounds() const {
  Box box{1e30f, 1e30f, -1e30f, -1e30f};
  for (const Op& op : m_Ops) {
    const int used = op.op == eOp::Close ? 0 : op.op == eOp::Quad ? 2 : op.op == eOp::Cubic ? 3 : 1;
    for (int i = 0; i < used; ++i) {
      box.x0 = std::min(box.x0, op.p[i].x), box.x1 = std::max(box.x1, op.p[i].x);
      box.y0 = std::min(box.y0, op.p[i].y), box.y1 = std::max(box.y1, op.p[i].y);
    }
  }
  // No points were seen, so the inverted start box becomes an empty one at the origin.
  if (box.x0 > box.x1) box = {0, 0, 0, 0};
  return box;
}

Path Path::Transformed(const Affine& a_map) const {
  // Mapping the control points is enough, because an affine map of a Bezier curve is the curve of
  // the mapped points.
  Path out = *this;
  for (Op& op : out.m_Ops)
    for (Vec& p : op.p) p = a_map.Apply(p);
  out.m_Start = a_map.Apply(m_Start);
  out.m_Current = a_map.Apply(m_Current);
  return out;
}

// Points are mapped before curves are split, so the tolerance applies in output units and a larger
// scale gives more segments.
std::vector<Polyline> Path::Flatten(const Affine& a_map, float a_tolerance) const {
  std::vector<Polyline> out;
  Vec current;
  Vec contourStart;
  // Call only while a contour is open, since it marks the last entry of out. Contours with fewer
  // than two points, such as a lone move, are dropped.
  auto finish = [&](bool a_closed) {
    if (!out.empty()) {
      out.back().closed = a_closed;
      if (out.back().points.size() < 2) out.pop_back();
    }
  };
  bool open = false;
  // Lets drawing go on after a Close: a new contour begins at the point the pen returned to.
  auto ensureOpen = [&]() {
    if (!open) {
      out.push_back({{a_map.Apply(current)}, false});
      open = true;
    }
  };
  // Segment count from the control polygon's deviation in pixels.
  auto pieces = [&](float a_devPx) {
    // The error shrinks with the square of the count, hence the root: a deviation of 4 at
    // tolerance 0.25 gives 4 pieces.
    return std::clamp(static_cast<int>(std::ceil(std::sqrt(a_devPx / a_tolerance))), 1, 256);
  };
  for (const Op& op : m_Ops) {
    switch (op.op) {
      case eOp::Move:
        if (open) finish(false);
        open = false;
        current = contourStart = op.p[0];
        ensureOpen();
        break;
      case eOp::Line:
        ensureOpen();
        current = op.p[0];
        out.back().points.push_back(a_map.Apply(current));
        break;
      case eOp::Quad: {
        ensureOpen();
        const Vec p0 = a_map.Apply(current), p1 = a_map.Apply(op.p[0]), p2 = a_map.Apply(op.p[1]);
        const int n = pieces(Length(p0 - p1 * 2 + p2) * 0.25f);
        // Starts at 1 because the curve's first point is already in the polyline.
        for (int i = 1; i <= n; ++i) {
          const float t = static_cast<float>(i) / n, u = 1 - t;
          out.back().points.push_back(p0 * (u * u) + p1 * (2 * u * t) + p2 * (t * t));
        }
        current = op.p[1];
        break;
      }
      case eOp::Cubic: {
        ensureOpen();
        const Vec p0 = a_map.Apply(current), p1 = a_map.Apply(op.p[0]), p2 = a_map.Apply(op.p[1]),
                  p3 = a_map.Apply(op.p[2]);
        // Takes the larger of the two bends, so the count suits the more curved end.
        const float dev = std::max(Length(p0 - p1 * 2 + p2), Length(p1 - p2 * 2 + p3)) * 0.75f;
        const int n = pieces(dev);
        for (int i = 1; i <= n; ++i) {
          const float t = static_cast<float>(i) / n, u = 1 - t;
          out.back().points.push_back(p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) +
                                      p3 * (t * t * t));
        }
        current = op.p[2];
        break;
      }
      case eOp::Close:
        // The first point is not repeated at the end; the closed flag alone tells of the last
        // edge.
        if (open) finish(true);
        open = false;
        current = contourStart;
        break;
    }
  }
  if (open) finish(false);
  return out;
}

}  // namespace art
