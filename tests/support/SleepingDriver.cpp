/*
 * RunUntil moves the clock to the next frame or due moment, and Frame() hands the host the time
 * since m_LastFrame, so a sleep arrives as one long frame.
 */
#include "SleepingDriver.h"

#include <algorithm>
#include <cmath>

#include "core/FrameRate.h"
#include "game/GameHost.h"

namespace testsupport {

namespace {

double Period() {
  const int fps = FrameRate::targetFrameRate();
  return 1.0 / (fps > 0 ? fps : 60);
}

}  // namespace

void SleepingDriver::Frame() {
  m_Host.Frame(static_cast<float>(m_Now - m_LastFrame), m_Now);
  m_LastFrame = m_Now;
  ++m_Frames;
}

void SleepingDriver::CatchUp() {
  if (m_Now - m_LastFrame > Period()) Frame();
}

void SleepingDriver::RunUntil(double a_until) {
  while (m_Now < a_until) {
    const double due = m_Host.SecondsUntilDue();
    if (due <= Period()) {
      if (m_LastFrame + Period() > a_until) {  // the next frame falls after a_until
        // No frame runs and m_LastFrame stays, so the remaining time counts towards the next
        // frame.
        m_Now = a_until;
        return;
      }
      m_Now = m_LastFrame + Period();
    } else if (std::isinf(due) || m_LastFrame + due > a_until) {
      m_Now = a_until;
      return;
    } else {
      m_Now = m_LastFrame + due;
    }
    Frame();
  }
}

}  // namespace testsupport
