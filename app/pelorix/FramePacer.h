#pragma once
// Paces frames at the target rate the rules set, sleeping in the event wait
// between frames, and sleeps on the events alone while the game has nothing
// to do: a game waiting for a touch costs nothing and still answers at once.

#include <SDL.h>

#include <cstdint>
#include <functional>

class FramePacer {
 public:
  using EventHandler = std::function<void(const SDL_Event&)>;

  FramePacer();

  // Sleeps until the next frame is due, handing over every event that arrives
  // meanwhile; gives the seconds since the previous frame. a_idle is how long
  // the game has nothing to do, in real seconds (0: it acts every frame;
  // infinity: it waits for input). When that is longer than a frame, the wait
  // ends at the first event or when a_idle is up, whichever comes first.
  float WaitForNextFrame(const EventHandler& a_onEvent, double a_idle = 0);
  // Seconds since the pacer was made.
  double Realtime() const;

  // The frame time a frame may report at most: after a stall (a dragged window,
  // a suspended laptop) the game moves on rather than leaping ahead.
  static constexpr float kMaxDelta = 1.0f / 3.0f;

 private:
  // The wait of a game with nothing to do for a_idle seconds.
  float Sleep(const EventHandler& a_onEvent, double a_idle);

  uint64_t m_Frequency;
  uint64_t m_Start;
  uint64_t m_LastFrame;
  uint64_t m_Deadline;
};
