/*
 * Builds gradient paints and evaluates them in two steps: a point becomes a position along the
 * gradient, and At turns that position into a colour. A paint without stops answers with its
 * stored colour.
 */
#include "art/Paint.h"

#include <algorithm>
#include <cmath>

namespace art {

Paint Paint::Linear(Vec a_from, Vec a_to, std::initializer_list<GradientStop> a_stops) {
  Paint p;
  p.m_Kind = eKind::Linear;
  p.m_From = a_from, p.m_To = a_to;
  p.m_Stops = a_stops;
  if (!p.m_Stops.empty()) p.m_Color = p.m_Stops.front().color;
  return p;
}

Paint Paint::Radial(Vec a_center, float a_rx, float a_ry, std::initializer_list<GradientStop> a_stops) {
  Paint p;
  p.m_Kind = eKind::Radial;
  p.m_From = a_center;
  // A radius of zero or less becomes 1, so Unclamped can divide by it.
  p.m_Rx = a_rx > 0 ? a_rx : 1, p.m_Ry = a_ry > 0 ? a_ry : 1;
  p.m_Stops = a_stops;
  if (!p.m_Stops.empty()) p.m_Color = p.m_Stops.front().color;
  return p;
}

float Paint::Unclamped(Vec a_p) const {
  if (m_Kind == eKind::Linear) {
    const Vec d = m_To - m_From;
    const float len2 = Dot(d, d);
    // Projects the point onto the axis: from y 5 to y 89, a point at y 47 gives 0.5. Equal ends
    // give 0.
    return len2 > 0 ? Dot(a_p - m_From, d) / len2 : 0;
  }
  if (m_Kind == eKind::Radial) {
    const float dx = (a_p.x - m_From.x) / m_Rx, dy = (a_p.y - m_From.y) / m_Ry;
    return std::sqrt(dx * dx + dy * dy);
  }
  return 0;
}

float Paint::Position(Vec a_p) const { return std::clamp(Unclamped(a_p), 0.0f, 1.0f); }

Color Paint::At(float a_t) const {
  if (m_Stops.empty()) return m_Color;
  if (a_t <= m_Stops.front().offset) return m_Stops.front().color;
  // Stops must be in rising order. Two with the same offset make a hard edge.
  for (size_t i = 1; i < m_Stops.size(); ++i) {
    const GradientStop& lo = m_Stops[i - 1];
    const GradientStop& hi = m_Stops[i];
    if (a_t <= hi.offset) {
      const float span = hi.offset - lo.offset;
      return Mix(lo.color, hi.color, span > 0 ? (a_t - lo.offset) / span : 1.0f);
    }
  }
  return m_Stops.back().color;
}

}  // namespace art
