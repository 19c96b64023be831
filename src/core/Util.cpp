/*
 * Passes the pace through to FrameRate, so Util.h need not include it.
 */
#include "core/Util.h"

#include "core/FrameRate.h"

namespace Util {

int32_t targetFrameRate() {
  return FrameRate::targetFrameRate();
}
void SetTargetFrameRate(int32_t a_fps) {
  FrameRate::SetTargetFrameRate(a_fps);
}

}  // namespace Util
