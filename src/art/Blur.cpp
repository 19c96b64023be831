#include "art/Blur.h"

#include <algorithm>
#include <cmath>

namespace art {
namespace {

constexpr int kLanes = 8;

// One step of the running box sum across a row: write the average, then slide
// the window. Done in fixed blocks of eight so that it becomes vector code.
void SlideRow(float* __restrict a_out, float* __restrict a_sum, const float* __restrict a_add,
              const float* __restrict a_drop, int a_n, float a_inv) {
  int x = 0;
  for (; x + kLanes <= a_n; x += kLanes)
    for (int j = 0; j < kLanes; ++j) {
      a_out[x + j] = a_sum[x + j] * a_inv;
      a_sum[x + j] += a_add[x + j] - a_drop[x + j];
    }
  for (; x < a_n; ++x) {
    a_out[x] = a_sum[x] * a_inv;
    a_sum[x] += a_add[x] - a_drop[x];
  }
}

// Box passes down the columns a_x0 .. a_x1-1 of a row-major grid, edges
// reading as empty. All columns move together, one sweep over each row.
void ColumnPasses(std::vector<float>& a_grid, int a_w, int a_h, int a_x0, int a_x1, int a_r,
                  std::vector<float>& a_tmp) {
  const int n = a_x1 - a_x0;
  if (n <= 0 || a_h <= 0) return;
  const float inv = 1.0f / (2 * a_r + 1);
  std::vector<float> sum(n);
  const std::vector<float> empty(n, 0.0f);
  for (int pass = 0; pass < 3; ++pass) {
    a_tmp = a_grid;
    auto in = [&](int a_y) {
      return a_y >= 0 && a_y < a_h ? a_tmp.data() + static_cast<size_t>(a_y) * a_w + a_x0 : empty.data();
    };
    std::fill(sum.begin(), sum.end(), 0.0f);
    for (int y = 0; y <= std::min(a_r, a_h - 1); ++y) {
      const float* row = in(y);
      for (int x = 0; x < n; ++x) sum[x] += row[x];
    }
    for (int y = 0; y < a_h; ++y)
      SlideRow(a_grid.data() + static_cast<size_t>(y) * a_w + a_x0, sum.data(), in(y + a_r + 1), in(y - a_r), n, inv);
  }
}

// a_out becomes a_in (a_w x a_h, row-major) turned on its side: a_h x a_w.
void Transpose(const std::vector<float>& a_in, int a_w, int a_h, std::vector<float>& a_out) {
  constexpr int kTile = 16;
  a_out.resize(a_in.size());
  for (int y0 = 0; y0 < a_h; y0 += kTile)
    for (int x0 = 0; x0 < a_w; x0 += kTile)
      for (int y = y0; y < std::min(y0 + kTile, a_h); ++y)
        for (int x = x0; x < std::min(x0 + kTile, a_w); ++x)
          a_out[static_cast<size_t>(x) * a_h + y] = a_in[static_cast<size_t>(y) * a_w + x];
}

}  // namespace

void BlurMask(CoverageMask& a_mask, float a_radiusPx) {
  const int r = static_cast<int>(std::lround(a_radiusPx / 2));
  if (r <= 0 || a_mask.empty()) return;
  const int w = a_mask.width, h = a_mask.height;
  std::vector<float>& grid = a_mask.coverage;
  // Rows and columns blur independently of each other. The column passes go
  // first and skip the columns the shape never reaches; the row passes run as
  // column passes over the grid turned on its side.
  int x0 = w, x1 = 0;
  for (int y = 0; y < h; ++y) {
    const float* row = grid.data() + static_cast<size_t>(y) * w;
    for (int x = 0; x < x0; ++x)
      if (row[x] != 0) x0 = x;
    for (int x = w - 1; x >= x1; --x)
      if (row[x] != 0) x1 = x + 1;
  }
  if (x1 <= x0) return;
  std::vector<float> tmp, turned;
  ColumnPasses(grid, w, h, x0, x1, r, tmp);
  Transpose(grid, w, h, turned);
  ColumnPasses(turned, h, w, 0, h, r, tmp);
  Transpose(turned, h, w, grid);
}

}  // namespace art
