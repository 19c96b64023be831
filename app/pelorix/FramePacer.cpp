#include "FramePacer.h"

#include <algorithm>
#include <cmath>

#include "core/FrameRate.h"

namespace {

// When the rules leave the pace open.
constexpr int kFallbackFrameRate = 60;

}  // namespace

FramePacer::FramePacer()
    : m_Frequency(SDL_GetPerformanceFrequency()),
      m_Start(SDL_GetPerformanceCounter()),
      m_LastFrame(m_Start),
      m_Deadline(m_Start) {}

float FramePacer::WaitForNextFrame(const EventHandler& a_onEvent, double a_idle) {
  if (m_Waking) return HandOverWaking(a_onEvent);
  const int fps =
      FrameRate::targetFrameRate() > 0 ? FrameRate::targetFrameRate() : kFallbackFrameRate;
  const uint64_t period = m_Frequency / static_cast<uint64_t>(fps);
  if (a_idle * static_cast<double>(m_Frequency) > static_cast<double>(period))
    return Sleep(a_onEvent, a_idle, period);
  m_Deadline += period;
  uint64_t now = SDL_GetPerformanceCounter();
  // Behind by more than a frame: start afresh instead of rushing to catch up.
  if (m_Deadline + period < now) m_Deadline = now;

  while (now < m_Deadline) {
    const double waitMs =
        static_cast<double>(m_Deadline - now) * 1000.0 / static_cast<double>(m_Frequency);
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, std::max(1, static_cast<int>(std::ceil(waitMs)))))
      a_onEvent(event);
    now = SDL_GetPerformanceCounter();
  }
  SDL_Event event;
  while (SDL_PollEvent(&event)) a_onEvent(event);
  return static_cast<float>(std::min<double>(StartFrame(now), kMaxDelta));
}

float FramePacer::Sleep(const EventHandler& a_onEvent, double a_idle, uint64_t a_period) {
  SDL_Event event;
  bool woken = false;
  if (std::isinf(a_idle)) {
    woken = SDL_WaitEvent(&event) != 0;
  } else {
    const uint64_t until =
        m_LastFrame + static_cast<uint64_t>(a_idle * static_cast<double>(m_Frequency));
    for (uint64_t now = SDL_GetPerformanceCounter(); !woken && now < until;
         now = SDL_GetPerformanceCounter()) {
      const double waitMs =
          static_cast<double>(until - now) * 1000.0 / static_cast<double>(m_Frequency);
      woken = SDL_WaitEventTimeout(&event, std::max(1, static_cast<int>(std::ceil(waitMs)))) != 0;
    }
  }
  const uint64_t now = SDL_GetPerformanceCounter();
  // The next frame is paced from here, not from before the sleep.
  m_Deadline = now;
  if (woken && now - m_LastFrame > a_period) {
    // This frame is the sleep's own; the event belongs to the next one.
    m_Waking = event;
  } else {
    if (woken) a_onEvent(event);
    while (SDL_PollEvent(&event)) a_onEvent(event);
  }
  const double delta = StartFrame(now);
  // Nothing in the game counts time across a sleep for input; a sleep until a
  // countdown runs out reports the time it slept.
  const double most = std::isinf(a_idle) ? kMaxDelta : std::max<double>(kMaxDelta, a_idle);
  return static_cast<float>(std::min(delta, most));
}

float FramePacer::HandOverWaking(const EventHandler& a_onEvent) {
  SDL_Event event = *m_Waking;
  m_Waking.reset();
  a_onEvent(event);
  while (SDL_PollEvent(&event)) a_onEvent(event);
  const uint64_t now = SDL_GetPerformanceCounter();
  m_Deadline = now;
  return static_cast<float>(std::min<double>(StartFrame(now), kMaxDelta));
}

double FramePacer::StartFrame(uint64_t a_now) {
  const double delta = static_cast<double>(a_now - m_LastFrame) / static_cast<double>(m_Frequency);
  m_LastFrame = a_now;
  return delta;
}

double FramePacer::Realtime() const {
  return static_cast<double>(SDL_GetPerformanceCounter() - m_Start) /
         static_cast<double>(m_Frequency);
}
