#pragma once
// Knuth's subtractive generator, the one the board shuffle draws from. Each
// shuffle makes a new one seeded from the clock (Random::ClockSeed).

#include <cstdint>

namespace engine {

class SubtractiveRandom {
 public:
  explicit SubtractiveRandom(int32_t a_seed);
  static SubtractiveRandom FromClock();

  // A non-negative integer below 2^31 - 1.
  int32_t Next();
  // A uniform integer in [0, a_max).
  int32_t Next(int32_t a_max);
  // A uniform integer in [a_min, a_max).
  int32_t Next(int32_t a_min, int32_t a_max);
  // A double in [0, 1).
  double NextDouble();

 private:
  int32_t InternalSample();
  int32_t m_Seed[56];
  int m_Next = 0;
  int m_NextP = 21;
};

}  // namespace engine
