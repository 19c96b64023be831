#pragma once
// Paces frames at the target rate the rules set, sleeping in the event wait
// between frames: an idle game at 12 frames per second sleeps nearly all the
// time and still answers a tap at once.

#include <SDL.h>

#include <cstdint>
#include <functional>

class FramePacer {
 public:
  using EventHandler = std::function<void(const SDL_Event&)>;

  FramePacer();

  // Sleeps until the next frame is due, handing over every event that arrives
  // meanwhile; gives the seconds since the previous frame.
  float WaitForNextFrame(const EventHandler& a_onEvent);
  // Seconds since the pacer was made.
  double Realtime() const;

  // The frame time a frame may report at most: after a stall (a dragged window,
  // a suspended laptop) the game moves on rather than leaping ahead.
  static constexpr float kMaxDelta = 1.0f / 3.0f;

 private:
  uint64_t m_Frequency;
  uint64_t m_Start;
  uint64_t m_LastFrame;
  uint64_t m_Deadline;
};
