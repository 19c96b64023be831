#pragma once
// What the battle waits on while the player has something to do: the steps of
// a wait for a touch, a window open over the fight, a video playing. The flow
// steps this value; the drivers, the bot and the tests ask it their questions
// instead of reading a mode's counters.

#include <cstdint>

namespace fight {

class Wait {
 public:
  enum class Step : uint8_t {
    None,    // no wait, or the wait has ended: the flow plays on
    Decide,  // a wait for a touch has begun: does anything come before the player?
    Tell,    // nothing did: the wait tells its tip and plays a tap kept for it
    Touch,   // the player's taps are taken
    Window,  // a window is open over the fight until the player closes it
    Video,   // a video plays until the video service answers
  };

  constexpr Wait() = default;
  static constexpr Wait ForTouch() { return Wait(Step::Decide); }
  static constexpr Wait ForWindow() { return Wait(Step::Window); }
  static constexpr Wait ForVideo() { return Wait(Step::Video); }

  // A frame of a wait for a touch that asked whether anything comes before the
  // player (a_goesFirst): something that does ends the wait; otherwise it goes
  // from deciding to telling, and a wait taking taps goes on. A told tip leads
  // to the taps. Other waits stay as they are.
  Wait Decided(bool a_goesFirst) const;
  Wait Told() const;
  // The window was closed or the video answered: the wait has ended.
  Wait Closed() const;

  Step step() const { return m_Step; }
  bool Ended() const { return m_Step == Step::None; }
  bool WaitsForTouch() const { return m_Step == Step::Touch; }
  bool ShowsWindow() const { return m_Step == Step::Window; }
  bool PlaysVideo() const { return m_Step == Step::Video; }

  friend bool operator==(Wait a, Wait b) { return a.m_Step == b.m_Step; }
  friend bool operator!=(Wait a, Wait b) { return !(a == b); }

 private:
  explicit constexpr Wait(Step a_step) : m_Step(a_step) {}

  Step m_Step = Step::None;
};

}  // namespace fight
