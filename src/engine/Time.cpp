/*
 * Keeps frame timing in one Clock per game context: BeginFrame writes it and the getters look it
 * up through the current context on every call, so no value is cached across games.
 */
#include "engine/Time.h"

#include "core/GameContext.h"

namespace engine {

namespace {

struct Clock {
  float unscaledDelta = 0;
  float scale = 1;
  double realtime = 0;
  uint64_t frames = 0;
};

// Each game keeps its own clock.
Clock& TheClock() { return GameContext::Current().Get<Clock>(); }

}  // namespace

float Time::deltaTime() { return TheClock().unscaledDelta * TheClock().scale; }
float Time::unscaledDeltaTime() { return TheClock().unscaledDelta; }
float Time::timeScale() { return TheClock().scale; }
void Time::SetTimeScale(float a_scale) { TheClock().scale = a_scale < 0 ? 0 : a_scale; }
double Time::realtimeSinceStartup() { return TheClock().realtime; }
uint64_t Time::frameCount() { return TheClock().frames; }

void Time::BeginFrame(float a_unscaledDelta, double a_realtime) {
  // A negative delta counts as zero, so game time cannot run backwards.
  TheClock().unscaledDelta = a_unscaledDelta < 0 ? 0 : a_unscaledDelta;
  TheClock().realtime = a_realtime;
  ++TheClock().frames;
}

// This also puts the time scale back to 1.
void Time::Reset() { TheClock() = Clock{}; }

}  // namespace engine
