/*
 * Walks a centre line twice, forwards and backwards, pushing its points out by half the width
 * along the same-handed normal, so that the two walks give the two sides. An open line's sides are
 * joined by round caps into a single ring; a closed line gives two separate rings. Repeated points
 * are dropped first, because a normal needs a segment with length.
 */
#include "art/Stroker.h"

#include <cmath>

namespace art {
namespace {

Vec Normal(Vec a_from, Vec a_to) {
  const Vec d = a_to - a_from;
  const float len = Length(d);
  return len > 0 ? Vec{-d.y / len, d.x / len} : Vec{0, 0};
}

// Points along one side of the line at offset a_half (negative for the other side).
void OffsetSide(const std::vector<Vec>& a_pts, bool a_closed, float a_half, std::vector<Vec>& a_out) {
  const size_t n = a_pts.size();
  constexpr float kMiterLimit = 3.0f;
  for (size_t i = 0; i < n; ++i) {
    const bool hasPrev = a_closed || i > 0;
    const bool hasNext = a_closed || i + 1 < n;
    const Vec p = a_pts[i];
    const Vec nPrev = hasPrev ? Normal(a_pts[(i + n - 1) % n], p) : Vec{};
    const Vec nNext = hasNext ? Normal(p, a_pts[(i + 1) % n]) : Vec{};
    if (!hasPrev) {
      a_out.push_back(p + nNext * a_half);
    } else if (!hasNext) {
      a_out.push_back(p + nPrev * a_half);
    } else {
      Vec m = nPrev + nNext;
      const float len = Length(m);
      // The sum of two unit normals is twice the cosine of half the turn: a right angle gives
      // 1.41, so cosHalf is 0.71 and the corner lands 1.41 times a_half away.
      const float cosHalf = len / 2;
      // A near U-turn leaves almost nothing to divide by; it and turns beyond about 141 degrees
      // get two points, one per segment.
      if (len < 1e-4f || 1.0f / cosHalf > kMiterLimit) {
        a_out.push_back(p + nPrev * a_half);
        a_out.push_back(p + nNext * a_half);
      } else {
        m = m * (1.0f / len);
        a_out.push_back(p + m * (a_half / cosHalf));
      }
    }
  }
}

void RoundCap(Vec a_center, Vec a_normal, float a_half, std::vector<Vec>& a_out) {
  // Half a turn from +normal to -normal through the line's forward direction.
  const float start = std::atan2(a_normal.y, a_normal.x);
  // Grows with the radius: a_half 10 gives 15 steps, so 14 points. The loop leaves out both ends
  // of the arc, which OffsetSide supplies.
  const int steps = std::max(4, static_cast<int>(a_half * 1.5f));
  for (int i = 1; i < steps; ++i) {
    const float t = start - kPi * i / steps;
    a_out.push_back({a_center.x + a_half * std::cos(t), a_center.y + a_half * std::sin(t)});
  }
}

// A repeated point would yield a zero normal: the join would then see a sum of length 1 and throw
// its corner to twice a_half.
std::vector<Vec> WithoutRepeats(const std::vector<Vec>& a_pts, bool a_closed) {
  std::vector<Vec> out;
  for (Vec p : a_pts)
    if (out.empty() || Length(p - out.back()) > 1e-3f) out.push_back(p);
  if (a_closed && out.size() > 1 && Length(out.front() - out.back()) <= 1e-3f) out.pop_back();
  return out;
}

}  // namespace

std::vector<Polyline> StrokeOutline(const std::vector<Polyline>& a_lines, float a_width) {
  std::vector<Polyline> out;
  const float half = a_width / 2;
  // Written this way round so that a NaN width also gives no outline.
  if (!(half > 0)) return out;
  for (const Polyline& line : a_lines) {
    const std::vector<Vec> pts = WithoutRepeats(line.points, line.closed);
    if (pts.size() < 2) continue;
    std::vector<Vec> reversed(pts.rbegin(), pts.rend());
    if (line.closed) {
      // Outer and inner rings wind in opposite directions: the ring's hole stays empty.
      Polyline outer{{}, true}, inner{{}, true};
      OffsetSide(pts, true, half, outer.points);
      OffsetSide(reversed, true, half, inner.points);
      out.push_back(std::move(outer));
      out.push_back(std::move(inner));
    } else {
      Polyline ring{{}, true};
      OffsetSide(pts, false, half, ring.points);
      RoundCap(pts.back(), Normal(pts[pts.size() - 2], pts.back()), half, ring.points);
      OffsetSide(reversed, false, half, ring.points);
      RoundCap(pts.front(), Normal(pts[1], pts[0]), half, ring.points);
      out.push_back(std::move(ring));
    }
  }
  return out;
}

Path OutlineOf(const Path& a_centre, float a_width, float a_tolerance) {
  Path out;
  for (const Polyline& ring : StrokeOutline(a_centre.Flatten(Affine{}, a_tolerance), a_width))
    out.AddPolygon(ring.points);
  return out;
}

}  // namespace art
