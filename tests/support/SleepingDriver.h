#pragma once
// Runs a game the way the window program does: a frame at the pace the rules
// set while the game has something to do, and no frames at all while it says
// it only waits (the clock jumps to the moment it is due, or to the next
// input). A test then sees what a player of the window would see, however
// long the game slept.

#include <cstdint>

class GameHost;

namespace testsupport {

class SleepingDriver {
 public:
  explicit SleepingDriver(GameHost& a_host) : m_Host(a_host) {}

  // Lives through the real seconds up to a_until: the frames the window would
  // run, each as long as the rules' pace or the sleep before it.
  void RunUntil(double a_until);
  // One frame now, as after an input.
  void Frame();
  // Before an input, as the window's pacer does after a sleep longer than a
  // frame: the sleep's own frame, so the input is not aged by the sleep.
  void CatchUp();

  double now() const { return m_Now; }
  int64_t frames() const { return m_Frames; }

 private:
  GameHost& m_Host;
  double m_Now = 0;
  double m_LastFrame = 0;
  int64_t m_Frames = 0;
};

}  // namespace testsupport
