#pragma once
// Frames for a driver without a window: each one lasts exactly one frame at the
// rate the rules currently ask for, so a run is the same on any machine.

#include <cstdint>

class GameHost;

class HeadlessClock {
 public:
  // Used when the rules leave the pace to the driver.
  static constexpr int32_t kFallbackFrameRate = 60;

  explicit HeadlessClock(GameHost& a_host) : m_Host(a_host) {}

  // The length of the next frame, from the target frame rate read now.
  static float FrameTime();
  void Step();

  int64_t frames() const { return m_Frames; }
  double realtime() const { return m_Realtime; }

 private:
  GameHost& m_Host;
  int64_t m_Frames = 0;
  double m_Realtime = 0;
};
