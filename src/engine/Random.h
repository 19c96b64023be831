#pragma once
// The game's random sources. Each game (GameContext) draws from one stream of
// its own, so a game seeded the same way plays the same way (headless driver,
// tests). A seed seeds the current game and every game made after it; without
// one a game's stream starts from the clock.

#include <cstdint>

namespace engine {

class Random {
 public:
  // A uniform integer in [a_min, a_max); a_min when the range is empty.
  static int32_t Range(int32_t a_min, int32_t a_max);
  // A uniform float in [0, 1).
  static float Value();
  // Restarts the current game's stream from a seed, which the games made from
  // now on start from too.
  static void InitState(uint64_t a_seed);
  // A seed for a generator that the rules seed "from the clock": the real clock
  // unless a seed was given, in which case it comes from the seeded stream.
  static int32_t ClockSeed();
  // Back to the first state: no seed, the current stream from the real clock.
  static void Reset();
};

}  // namespace engine
