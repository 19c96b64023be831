#pragma once
// The life of an announcement or a small window, kept in m_Act00: it opens
// (entry animation), shows (a countdown, always or once it is told to close),
// closes ("out") and ends. The stage and enemy announcements, the information
// window, the tips window and the credits window all run this one cycle.

#include <cstdint>

#include "engine/Animation.h"
#include "engine/Behaviour.h"
#include "sound/SoundID.h"

class WindowCycle : public engine::Behaviour {
 public:
  enum eAct : int32_t { Opening = 0, Showing = 1, Closing = 2, Ended = 3 };

  // Timed announcements count down as soon as they show; windows only once
  // someone has asked them to close.
  enum class eCountdown { Always, OnceClosed };
  // Announcements stay until the battle flow removes them; windows remove
  // their own element when their closing animation ends.
  enum class eOnEnd { Stay, Remove };

  // Most screens test their countdown before taking the frame's time off, so
  // one told to close at once still shows for a whole frame; the upgrade
  // window counts first and starts closing in the frame it is told to.
  enum class eDeadTime { TestThenCount, CountThenTest };

  struct Rules {
    eCountdown countdown = eCountdown::OnceClosed;
    eOnEnd onEnd = eOnEnd::Remove;
    SoundID::SE closeSE = SoundID::SE::COUNT;  // played as "out" starts; COUNT for none
    eDeadTime deadTime = eDeadTime::TestThenCount;
  };

  // Starts closing once a_time more seconds of showing have passed.
  void Close(float a_time) {
    m_Close = true;
    m_DeadTime = a_time;
  }
  bool IsEnd() const { return m_IsEnd; }

  // A window that shows until told to close needs no frames meanwhile; a
  // countdown is due when it runs out; opening and closing play animations.
  float WakeAfter() const override;

  int32_t m_Act00 = Opening;
  bool m_IsEnd = false;
  bool m_Close = false;
  float m_DeadTime;

  // An animation has ended once its state's normalised time reaches 1; a
  // template without animations has nothing to wait for.
  static bool AnimEnded(const engine::Animator* a_anim) { return !a_anim || a_anim->NormalizedTime() >= 1; }

 protected:
  WindowCycle(Rules a_rules, float a_deadTime) : m_DeadTime(a_deadTime), m_Rules(a_rules) {}

  // One frame of the cycle, played on a_anim.
  void StepCycle(engine::Animator* a_anim);

 private:
  Rules m_Rules;
};
