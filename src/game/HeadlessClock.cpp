/*
 * Steps the host one frame at a time, rereading the target rate before each so changes apply at
 * once.
 */
#include "game/HeadlessClock.h"

#include "core/FrameRate.h"
#include "game/GameHost.h"

float HeadlessClock::FrameTime() {
  const int32_t fps = FrameRate::targetFrameRate();
  return 1.0f / static_cast<float>(fps > 0 ? fps : kFallbackFrameRate);
}

void HeadlessClock::Step() {
  const float dt = FrameTime();
  m_Realtime += dt;
  m_Host.Frame(dt, m_Realtime);
  ++m_Frames;
}
