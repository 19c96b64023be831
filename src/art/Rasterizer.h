#pragma once
// Exact-area anti-aliased coverage of filled polygons: every edge adds its
// signed area to an accumulation buffer, a running sum along each row gives
// the winding per pixel. Cost follows the shape's bounding box, not the canvas.

#include <vector>

#include "art/Path.h"

namespace art {

enum class eFillRule { NonZero, EvenOdd };

// Coverage 0..1 of the pixels x0 .. x0+width-1, y0 .. y0+height-1.
struct CoverageMask {
  int x0 = 0, y0 = 0, width = 0, height = 0;
  std::vector<float> coverage;

  bool empty() const { return width <= 0 || height <= 0; }
  float At(int a_x, int a_y) const {
    return coverage[static_cast<size_t>(a_y - y0) * width + (a_x - x0)];
  }
};

// Contours in pixel units; the mask is limited to 0 .. a_limitW/H, grown by
// a_margin pixels around the shape (room for a blur).
CoverageMask Rasterize(const std::vector<Polyline>& a_contours, eFillRule a_rule, int a_limitW,
                       int a_limitH, int a_margin = 0);

}  // namespace art
