#pragma once
// The life of an announcement or a small window, kept in m_Act00: it opens
// (entry animation), shows (a countdown, always or once it is told to close),
// closes ("out") and ends. The stage and enemy announcements, the information,
// tips, credits, upgrade, result and advert windows all run this one cycle.

#include <cstdint>
#include <string>

#include "engine/Animation.h"
#include "engine/Behaviour.h"
#include "engine/Element.h"
#include "sound/SoundID.h"
#include "ui/ResMgr.h"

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

  // The countdown runs on the game's clock, faster at the fast pace, or, for a
  // notice the player is given time to read, on real time.
  enum class eClock { Game, Real };

  struct Rules {
    eCountdown countdown = eCountdown::OnceClosed;
    eOnEnd onEnd = eOnEnd::Remove;
    SoundID::SE closeSE = SoundID::SE::COUNT;  // played as "out" starts; COUNT for none
    eDeadTime deadTime = eDeadTime::TestThenCount;
    eClock clock = eClock::Game;
  };

  // Starts closing once a_time more seconds of showing have passed.
  void Close(float a_time) {
    m_Close = true;
    m_DeadTime = a_time;
  }
  bool IsEnd() const { return m_IsEnd; }
  // The entry animation has played and the window shows.
  bool IsOpenEnd() const { return m_Act00 == Showing; }
  // Closing has been asked for: the window's buttons no longer count, so what
  // they do happens once however often they are tapped.
  bool IsClosing() const { return m_Close || m_Act00 >= Closing; }

  // A window that shows until told to close needs no frames meanwhile; a
  // countdown is due when it runs out; opening and closing play animations.
  float WakeAfter() const override;
  // One frame of the cycle; a window with more to do each frame adds to it.
  void Update() override { StepCycle(); }

  int32_t m_Act00 = Opening;
  bool m_IsEnd = false;
  bool m_Close = false;
  float m_DeadTime;
  // The animation player of the window's content, which the cycle plays.
  engine::Animator* m_Anim = nullptr;

  // An animation has ended once its state's normalised time reaches 1; a
  // template without animations has nothing to wait for.
  static bool AnimEnded(const engine::Animator* a_anim) { return !a_anim || a_anim->NormalizedTime() >= 1; }

 protected:
  WindowCycle(Rules a_rules, float a_deadTime) : m_DeadTime(a_deadTime), m_Rules(a_rules) {}

  // Builds the window's content under a_holder from the catalogue's template
  // a_id or from the template named a_template; a_content keeps the content,
  // and its animation player runs the cycle.
  engine::Element* BuildContent(ResMgr::eUIPrefab a_id, engine::Element* a_holder, engine::ElementRef& a_content);
  engine::Element* BuildContent(const std::string& a_template, engine::Element* a_holder,
                                engine::ElementRef& a_content);

  // One frame of the cycle, played on m_Anim.
  void StepCycle();
  // This step's time on the countdown's clock, and a wait of a_seconds on it
  // in game seconds, as WakeAfter answers.
  float CountdownStep() const;
  float CountdownWake(float a_seconds) const;

 private:
  Rules m_Rules;
};
