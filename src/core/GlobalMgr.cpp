#include "core/GlobalMgr.h"

#include <limits>

#include "core/Util.h"

bool GlobalMgr::Awake() {
  // The switch is only ever meant to come from the developer panel, never
  // from whatever the scene was saved with.
  m_YelloOneDelete = false;
  return InitSingleton(true);
}

void GlobalMgr::Update(float a_realTimeNow) {
  // A driver that feeds a frozen clock must not overflow the count.
  if (frameCount < std::numeric_limits<int32_t>::max()) ++frameCount;
  const float elapsed = a_realTimeNow - prevTime;
  if (elapsed >= kFpsInterval) {
    m_fps = static_cast<float>(frameCount) / elapsed;
    frameCount = 0;
    prevTime = a_realTimeNow;
  }
}

void GlobalMgr::SetGridSize(int32_t a_ww, int32_t a_hh) {
  Util::Clamp(m_GridWidthNum, a_ww, kGridSizeMin, kGridSizeMax);
  Util::Clamp(m_GridHeightNum, a_hh, kGridSizeMin, kGridSizeMax);
}
