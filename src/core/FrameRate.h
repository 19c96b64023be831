#pragma once
// The frame-rate policy the rules set and the clock and the window driver read.
// The game switches between a slow pace while it waits for a touch and a
// smooth one while panels move; vertical sync stays off so the target rate is
// what paces frames.

#include <cstdint>

class FrameRate {
 public:
  static constexpr int32_t kDefaultTargetFrameRate = 30;
  static constexpr int32_t kDefaultVSyncCount = 0;

  // Frames per second the driver aims for; 0 or less leaves the pace to the
  // driver.
  static int32_t targetFrameRate() { return s_TargetFrameRate; }
  static void SetTargetFrameRate(int32_t a_fps) { s_TargetFrameRate = a_fps; }

  // Display refreshes to wait per frame; 0 is vertical sync off.
  static int32_t vSyncCount() { return s_VSyncCount; }
  static void SetVSyncCount(int32_t a_count) { s_VSyncCount = a_count; }

  static void Reset() {
    s_TargetFrameRate = kDefaultTargetFrameRate;
    s_VSyncCount = kDefaultVSyncCount;
  }

 private:
  static inline int32_t s_TargetFrameRate = kDefaultTargetFrameRate;
  static inline int32_t s_VSyncCount = kDefaultVSyncCount;
};
