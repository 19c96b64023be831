#include "art/Rasterizer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace art {
namespace {

// Adds one edge, in mask-local pixels, to the accumulation rows of width a_w
// (each row has one spare cell on the right).
// a_touched holds, per row, the first and one past the last cell written.
void AccumulateEdge(std::vector<float>& a_acc, std::vector<std::pair<int, int>>& a_touched, int a_w,
                    int a_h, Vec a_p0, Vec a_p1) {
  if (a_p0.y == a_p1.y) return;
  float dir = 1;
  if (a_p0.y > a_p1.y) {
    std::swap(a_p0, a_p1);
    dir = -1;
  }
  const float dxdy = (a_p1.x - a_p0.x) / (a_p1.y - a_p0.y);
  const int stride = a_w + 2;
  const float maxX = static_cast<float>(a_w);
  float x = a_p0.x;
  if (a_p0.y < 0) x -= a_p0.y * dxdy;
  const int yStart = std::max(0, static_cast<int>(std::floor(a_p0.y)));
  const int yEnd = std::min(a_h, static_cast<int>(std::ceil(a_p1.y)));
  for (int y = yStart; y < yEnd; ++y) {
    float* row = a_acc.data() + static_cast<size_t>(y) * stride;
    const float dy = std::min(static_cast<float>(y + 1), a_p1.y) - std::max(static_cast<float>(y), a_p0.y);
    const float xNext = x + dxdy * dy;
    const float d = dy * dir;
    float x0 = std::clamp(std::min(x, xNext), 0.0f, maxX);
    float x1 = std::clamp(std::max(x, xNext), 0.0f, maxX);
    const float x0Floor = std::floor(x0);
    const int x0i = static_cast<int>(x0Floor);
    const float x1Ceil = std::ceil(x1);
    const int x1i = static_cast<int>(x1Ceil);
    std::pair<int, int>& span = a_touched[y];
    span.first = std::min(span.first, x0i);
    span.second = std::max(span.second, std::max(x1i, x0i + 1) + 1);
    if (x1i <= x0i + 1) {
      const float xmf = 0.5f * (x0 + x1) - x0Floor;
      row[x0i] += d - d * xmf;
      row[x0i + 1] += d * xmf;
    } else {
      const float s = 1.0f / (x1 - x0);
      const float x0f = x0 - x0Floor;
      const float a0 = 0.5f * s * (1 - x0f) * (1 - x0f);
      const float x1f = x1 - x1Ceil + 1;
      const float am = 0.5f * s * x1f * x1f;
      row[x0i] += d * a0;
      if (x1i == x0i + 2) {
        row[x0i + 1] += d * (1 - a0 - am);
      } else {
        const float a1 = s * (1.5f - x0f);
        row[x0i + 1] += d * (a1 - a0);
        for (int xi = x0i + 2; xi < x1i - 1; ++xi) row[xi] += d * s;
        const float a2 = a1 + (x1i - x0i - 3) * s;
        row[x1i - 1] += d * (1 - a2 - am);
      }
      row[x1i] += d * am;
    }
    x = xNext;
  }
}

template <bool kEvenOdd>
float Cover(float a_winding) {
  float v = std::fabs(a_winding);
  if (kEvenOdd) {
    v = std::fmod(v, 2.0f);
    if (v > 1) v = 2 - v;
  }
  return std::min(v, 1.0f);
}

// Running sums of four rows side by side over cells a_begin .. a_end-1, so
// that their additions overlap instead of waiting on each other. Returns
// each row's sum at the end of the span.
constexpr int kRowsAtOnce = 4;
template <bool kEvenOdd>
std::array<float, kRowsAtOnce> SumRows(const std::array<const float*, kRowsAtOnce>& a_in,
                                       const std::array<float*, kRowsAtOnce>& a_out, int a_begin,
                                       int a_end) {
  const float *in0 = a_in[0], *in1 = a_in[1], *in2 = a_in[2], *in3 = a_in[3];
  float *out0 = a_out[0], *out1 = a_out[1], *out2 = a_out[2], *out3 = a_out[3];
  float s0 = 0, s1 = 0, s2 = 0, s3 = 0;
  for (int x = a_begin; x < a_end; ++x) {
    s0 += in0[x], s1 += in1[x], s2 += in2[x], s3 += in3[x];
    out0[x] = Cover<kEvenOdd>(s0), out1[x] = Cover<kEvenOdd>(s1);
    out2[x] = Cover<kEvenOdd>(s2), out3[x] = Cover<kEvenOdd>(s3);
  }
  return {s0, s1, s2, s3};
}

}  // namespace

CoverageMask Rasterize(const std::vector<Polyline>& a_contours, eFillRule a_rule, int a_limitW,
                       int a_limitH, int a_margin) {
  CoverageMask mask;
  float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
  for (const Polyline& line : a_contours)
    for (Vec p : line.points) {
      if (!std::isfinite(p.x) || !std::isfinite(p.y)) return mask;
      minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
      minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
  if (minX > maxX) return mask;
  const int x0 = std::max(0, static_cast<int>(std::floor(minX)) - a_margin);
  const int y0 = std::max(0, static_cast<int>(std::floor(minY)) - a_margin);
  const int x1 = std::min(a_limitW, static_cast<int>(std::ceil(maxX)) + 1 + a_margin);
  const int y1 = std::min(a_limitH, static_cast<int>(std::ceil(maxY)) + 1 + a_margin);
  if (x1 <= x0 || y1 <= y0) return mask;
  mask.x0 = x0, mask.y0 = y0, mask.width = x1 - x0, mask.height = y1 - y0;

  const int stride = mask.width + 2;
  std::vector<float> acc(static_cast<size_t>(stride) * mask.height, 0.0f);
  std::vector<std::pair<int, int>> touched(mask.height, {stride, 0});
  const Vec origin{static_cast<float>(x0), static_cast<float>(y0)};
  for (const Polyline& line : a_contours) {
    const size_t n = line.points.size();
    // Filling treats every contour as closed.
    for (size_t i = 0; i < n; ++i)
      AccumulateEdge(acc, touched, mask.width, mask.height, line.points[i] - origin,
                     line.points[(i + 1) % n] - origin);
  }
  // Left of a row's first written cell the sum is zero, right of its last one
  // it stays put: only the span in between needs the running sum.
  mask.coverage.assign(static_cast<size_t>(mask.width) * mask.height, 0.0f);
  for (int y0 = 0; y0 < mask.height; y0 += kRowsAtOnce) {
    const int rows = std::min(kRowsAtOnce, mask.height - y0);
    int begin = stride, end = 0;
    for (int j = 0; j < rows; ++j)
      begin = std::min(begin, touched[y0 + j].first), end = std::max(end, touched[y0 + j].second);
    end = std::min(end, mask.width);
    std::array<const float*, kRowsAtOnce> in;
    std::array<float*, kRowsAtOnce> out;
    for (int j = 0; j < kRowsAtOnce; ++j) {
      const int y = y0 + std::min(j, rows - 1);  // a short last group repeats its last row
      in[j] = acc.data() + static_cast<size_t>(y) * stride;
      out[j] = mask.coverage.data() + static_cast<size_t>(y) * mask.width;
    }
    const std::array<float, kRowsAtOnce> sum = a_rule == eFillRule::EvenOdd
                                                   ? SumRows<true>(in, out, begin, end)
                                                   : SumRows<false>(in, out, begin, end);
    for (int j = 0; j < rows; ++j) {
      // Rounding leaves a closed shape's row sum a hair off zero; that is empty.
      if (std::fabs(sum[j]) < 1e-4f) continue;
      const float rest = a_rule == eFillRule::EvenOdd ? Cover<true>(sum[j]) : Cover<false>(sum[j]);
      std::fill(out[j] + end, out[j] + mask.width, rest);
    }
  }
  return mask;
}

}  // namespace art
