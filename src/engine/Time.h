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

  // Real seconds since the previous step. A frame of the driver is one step
  // at the normal pace; at a faster pace it is several steps of the frame's
  // length, all at the same real time, and only the first counts the frame's
  // time here. A wait the player is given to read something (a notice) counts
  // these and lasts as long at any pace; the game's own waits (animations,
  // the flow's timers) count deltaTime() and run faster with the game.
  static float realDeltaTime();
  // The game seconds that pass in a_realSeconds at the current pace: what a
  // wait of real seconds answers as its Behaviour::WakeAfter.
  static float GameSecondsIn(float a_realSeconds);

  // Called by the driver at the start of every step: a_step (from 0) of the
  // a_steps this frame takes.
  static void BeginFrame(float a_unscaledDelta, double a_realtime, int a_step = 0, int a_steps = 1);
  static void Reset();
};

}  // namespace engine
