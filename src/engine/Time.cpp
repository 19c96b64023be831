/*
 * BeginFrame writes each step's times into the current game's clock, and the getters read them
 * back until the next step.
 */
#include "engine/Time.h"

#include "core/GameContext.h"

namespace engine {

namespace {

struct Clock {
  float unscaledDelta = 0;
  float scale = 1;
  double realtime = 0;
  float realDelta = 0;
  int steps = 1;
  uint64_t frames = 0;
};

// Each game keeps its own clock.
Clock& TheClock() { return GameContext::Current().Get<Clock>(); }

}  // namespace

float Time::deltaTime() { return TheClock().unscaledDelta * TheClock().scale; }
float Time::unscaledDeltaTime() { return TheClock().unscaledDelta; }
float Time::timeScale() { return TheClock().scale; }
// A negative scale becomes 0, so deltaTime() can't run backwards; BeginFrame leaves the scale
// alone.
void Time::SetTimeScale(float a_scale) { TheClock().scale = a_scale < 0 ? 0 : a_scale; }
double Time::realtimeSinceStartup() { return TheClock().realtime; }
uint64_t Time::frameCount() { return TheClock().frames; }
float Time::realDeltaTime() { return TheClock().realDelta; }
// With 3 steps, 2 real seconds give 6; the time scale is not applied.
float Time::GameSecondsIn(float a_realSeconds) { return a_realSeconds * static_cast<float>(TheClock().steps); }

void Time::BeginFrame(float a_unscaledDelta, double a_realtime, int a_step, int a_steps) {
  Clock& clock = TheClock();
  clock.unscaledDelta = a_unscaledDelta < 0 ? 0 : a_unscaledDelta;
  // Three steps of 0.02 read 0.02, 0, 0 here.
  clock.realDelta = a_step == 0 ? clock.unscaledDelta : 0;
  clock.steps = a_steps < 1 ? 1 : a_steps;
  clock.realtime = a_realtime;
  // Counts steps, so a three-step frame adds 3.
  ++clock.frames;
}

void Time::Reset() { TheClock() = Clock{}; }

}  // namespace engine
