#include "art/Blur.h"

#include <algorithm>
#include <cmath>

namespace art {
namespace {

// One box pass along a row, edges reading as empty.
void RowPass(float* a_row, int a_count, int a_r, std::vector<float>& a_tmp) {
  a_tmp.assign(a_row, a_row + a_count);
  const float inv = 1.0f / (2 * a_r + 1);
  float sum = 0;
  for (int i = 0; i <= std::min(a_r, a_count - 1); ++i) sum += a_tmp[i];
  for (int i = 0; i < a_count; ++i) {
    a_row[i] = sum * inv;
    const int add = i + a_r + 1, drop = i - a_r;
    if (add < a_count) sum += a_tmp[add];
    if (drop >= 0) sum -= a_tmp[drop];
  }
}

// The same down the columns, all columns at once so memory is read row by row.
void ColumnPass(CoverageMask& a_mask, int a_r, std::vector<float>& a_tmp) {
  const int w = a_mask.width, h = a_mask.height;
  a_tmp = a_mask.coverage;
  std::vector<float> sum(w, 0.0f);
  const float inv = 1.0f / (2 * a_r + 1);
  auto row = [&](int a_y) { return a_tmp.data() + static_cast<size_t>(a_y) * w; };
  for (int y = 0; y <= std::min(a_r, h - 1); ++y)
    for (int x = 0; x < w; ++x) sum[x] += row(y)[x];
  for (int y = 0; y < h; ++y) {
    float* out = a_mask.coverage.data() + static_cast<size_t>(y) * w;
    for (int x = 0; x < w; ++x) out[x] = sum[x] * inv;
    const int add = y + a_r + 1, drop = y - a_r;
    if (add < h)
      for (int x = 0; x < w; ++x) sum[x] += row(add)[x];
    if (drop >= 0)
      for (int x = 0; x < w; ++x) sum[x] -= row(drop)[x];
  }
}

}  // namespace

void BlurMask(CoverageMask& a_mask, float a_radiusPx) {
  const int r = static_cast<int>(std::lround(a_radiusPx / 2));
  if (r <= 0 || a_mask.empty()) return;
  std::vector<float> tmp;
  for (int pass = 0; pass < 3; ++pass) {
    for (int y = 0; y < a_mask.height; ++y)
      RowPass(a_mask.coverage.data() + static_cast<size_t>(y) * a_mask.width, a_mask.width, r, tmp);
    ColumnPass(a_mask, r, tmp);
  }
}

}  // namespace art
