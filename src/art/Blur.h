#pragma once
// Soft edges for shadows and glows: three box passes each way, close to a
// Gaussian of the given radius and linear in the mask's size.

#include "art/Rasterizer.h"

namespace art {

void BlurMask(CoverageMask& a_mask, float a_radiusPx);

}  // namespace art
