#pragma once
// Paces frames at the target rate the rules set, sleeping in the event wait
// between frames, and sleeps on the events alone while the game has nothing
// to do: a game waiting for a touch costs nothing and still answers at once.

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <optional>

class FramePacer {
 public:
  using EventHandler = std::function<void(const SDL_Event&)>;

  FramePacer();

  // Sleeps until the next frame is due, handing over every event that arrives
  // meanwhile; gives the seconds since the previous frame. a_idle is how long
  // the game has nothing to do, in real seconds (0: it acts every frame;
  // infinity: it waits for input). When that is longer than a frame, the wait
  // ends at the first event or when a_idle is up, whichever comes first.
  // An event that ends such a wait after more than a frame is handed over at
  // the start of the next call, which then returns at once: the frame between
  // brings the game up to the moment the event came, so a press or a held key
  // is never aged by the time the window slept before it.
  float WaitForNextFrame(const EventHandler& a_onEvent, double a_idle = 0);
  // Seconds since the pacer was made.
  double Realtime() const;

  // The frame time a frame may report at most: after a stall (a dragged window,
  // a suspended laptop) the game moves on rather than leaping ahead.
  static constexpr float kMaxDelta = 1.0f / 3.0f;

 private:
  // The wait of a game with nothing to do for a_idle seconds.
  float Sleep(const EventHandler& a_onEvent, double a_idle, uint64_t a_period);
  // Hands over the event that ended the last sleep and those after it.
  float HandOverWaking(const EventHandler& a_onEvent);
  // The seconds since the previous frame, which is now.
  double StartFrame(uint64_t a_now);

  uint64_t m_Frequency;
  uint64_t m_Start;
  uint64_t m_LastFrame;
  uint64_t m_Deadline;
  std::optional<SDL_Event> m_Waking;  // the event that ended the last sleep, not yet handed over
};
