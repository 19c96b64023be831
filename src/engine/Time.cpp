#include "engine/Time.h"

namespace engine {

namespace {

struct Clock {
  float unscaledDelta = 0;
  float scale = 1;
  double realtime = 0;
  uint64_t frames = 0;
};

Clock g_Clock;

}  // namespace

float Time::deltaTime() { return g_Clock.unscaledDelta * g_Clock.scale; }
float Time::unscaledDeltaTime() { return g_Clock.unscaledDelta; }
float Time::timeScale() { return g_Clock.scale; }
void Time::SetTimeScale(float a_scale) { g_Clock.scale = a_scale < 0 ? 0 : a_scale; }
double Time::realtimeSinceStartup() { return g_Clock.realtime; }
uint64_t Time::frameCount() { return g_Clock.frames; }

void Time::BeginFrame(float a_unscaledDelta, double a_realtime) {
  g_Clock.unscaledDelta = a_unscaledDelta < 0 ? 0 : a_unscaledDelta;
  g_Clock.realtime = a_realtime;
  ++g_Clock.frames;
}

void Time::Reset() { g_Clock = Clock{}; }

}  // namespace engine
