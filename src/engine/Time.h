#pragma once
// The frame clock. The driver (window program, headless runner or test) tells
// it how much time each frame took; the rules only read it, so a run is as
// deterministic as the times it is fed.

#include <cstdint>

namespace engine {

class Time {
 public:
  // Frame time scaled by the time scale.
  static float deltaTime();
  static float unscaledDeltaTime();
  static float timeScale();
  static void SetTimeScale(float a_scale);
  // Real seconds since start, as the driver reports them.
  static double realtimeSinceStartup();
  static uint64_t frameCount();

  // Called by the driver once at the start of every frame.
  static void BeginFrame(float a_unscaledDelta, double a_realtime);
  static void Reset();
};

}  // namespace engine
