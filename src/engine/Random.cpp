#include "engine/Random.h"

#include <chrono>
#include <optional>

#include "core/GameContext.h"

namespace engine {

namespace {

// SplitMix64: small, fast and good enough for game draws.
struct Stream {
  uint64_t state = 0;
  bool seeded = false;

  uint64_t Next() {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
};

uint64_t ClockNow() {
  return static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

// Each game draws from a stream of its own, seeded from the clock until the
// driver gives it a seed.
// The seed the driver gave, for the games it makes after.
std::optional<uint64_t>& DriverSeed() {
  static std::optional<uint64_t> s_seed;
  return s_seed;
}

struct GameStream {
  Stream stream = DriverSeed() ? Stream{*DriverSeed(), true} : Stream{ClockNow(), false};
};

Stream& Main() { return GameContext::Current().Get<GameStream>().stream; }

}  // namespace

int32_t Random::Range(int32_t a_min, int32_t a_max) {
  if (a_max <= a_min) return a_min;
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(a_max) - a_min);
  // Rejection keeps every value equally likely.
  const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  uint64_t r;
  do r = Main().Next();
  while (r >= limit);
  return static_cast<int32_t>(a_min + static_cast<int64_t>(r % span));
}

float Random::Value() { return static_cast<float>(Main().Next() >> 40) / static_cast<float>(1 << 24); }

void Random::InitState(uint64_t a_seed) {
  DriverSeed() = a_seed;
  Main() = Stream{a_seed, true};
}

int32_t Random::ClockSeed() {
  if (Main().seeded) return static_cast<int32_t>(Main().Next() & 0x7FFFFFFF);
  // Like a millisecond tick count: wraps, and may be any int.
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                std::chrono::steady_clock::now().time_since_epoch())
                .count();
  return static_cast<int32_t>(static_cast<uint32_t>(ms));
}

void Random::Reset() {
  DriverSeed().reset();
  Main() = Stream{ClockNow(), false};
}

}  // namespace engine
