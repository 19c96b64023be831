#pragma once
// The frame-rate policy the rules set and the clock and the window driver read.
// The game switches between a slow pace while it waits for a touch and a
// smooth one while panels move; vertical sync stays off so the target rate is
// what paces frames.

#include <cstdint>

#include "core/GameContext.h"

class FrameRate {
 public:
  static constexpr int32_t kDefaultTargetFrameRate = 30;
  static constexpr int32_t kDefaultVSyncCount = 0;
  // The paces the game sets, in frames per second: from start-up on, while it
  // waits for a touch, while a move's panels fly and fall, and while the
  // upgrade window is open.
  enum ePace : int32_t { kStartUp = 20, kWaitingForATouch = 12, kPanelsMoving = 60, kUpgradeWindow = 30 };

  // Frames per second the driver aims for; 0 or less leaves the pace to the
  // driver.
  static int32_t targetFrameRate() { return Now().m_Target; }
  static void SetTargetFrameRate(int32_t a_fps) { Now().m_Target = a_fps; }

  // Display refreshes to wait per frame; 0 is vertical sync off.
  static int32_t vSyncCount() { return Now().m_VSync; }
  static void SetVSyncCount(int32_t a_count) { Now().m_VSync = a_count; }

  static void Reset() { Now() = Pace{}; }

 private:
  // The current game's pace.
  struct Pace {
    int32_t m_Target = kDefaultTargetFrameRate;
    int32_t m_VSync = kDefaultVSyncCount;
  };
  static Pace& Now() { return GameContext::Current().Get<Pace>(); }
};
