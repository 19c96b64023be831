/*
 * Runs the cycle of a window one frame at a time: Opening and Closing wait for their animation,
 * Showing waits for its countdown, and Ended does nothing more. The rules given at construction
 * decide when the countdown runs, on which clock and what happens at the end. WakeAfter has to
 * agree with StepCycle, since it answers how long the same state can go without a frame.
 */
#include "ui/WindowCycle.h"

#include "engine/Element.h"
#include "engine/Time.h"
#include "sound/SoundMgr.h"
#include "ui/ScreenTemplate.h"

namespace {

void Play(engine::Animator* a_anim, const char* a_state) {
  if (a_anim) a_anim->Play(a_state);
}

}  // namespace

float WindowCycle::WakeAfter() const {
  switch (m_Act00) {
    case Showing:
      if (m_Rules.countdown == eCountdown::OnceClosed && !m_Close) return kNoWake;
      // A countdown already at or below zero answers 0, as the step that starts closing is still
      // to come.
      return m_DeadTime > 0 ? CountdownWake(m_DeadTime) : 0;
    case Ended:
      return kNoWake;
    default:
      return 0;
  }
}

float WindowCycle::CountdownStep() const {
  return m_Rules.clock == eClock::Real ? engine::Time::realDeltaTime() : engine::Time::deltaTime();
}

float WindowCycle::CountdownWake(float a_seconds) const {
  return m_Rules.clock == eClock::Real ? engine::Time::GameSecondsIn(a_seconds) : a_seconds;
}

engine::Element* WindowCycle::BuildContent(ResMgr::eUIPrefab a_id, engine::Element* a_holder,
                                           engine::ElementRef& a_content) {
  return BuildContent(ScreenTemplate::Name(a_id), a_holder, a_content);
}

engine::Element* WindowCycle::BuildContent(const std::string& a_template, engine::Element* a_holder,
                                           engine::ElementRef& a_content) {
  engine::Element* content = ScreenTemplate::Instantiate(a_template, a_holder);
  a_content = content;
  m_Anim = content->animator();
  return content;
}

void WindowCycle::StepCycle() {
  switch (m_Act00) {
    case Opening:
      if (AnimEnded(m_Anim)) {
        Play(m_Anim, "stay");
        m_Act00 = Showing;
      }
      break;
    case Showing:
      if (m_Rules.countdown == eCountdown::OnceClosed && !m_Close) break;
      if (m_Rules.deadTime == eDeadTime::CountThenTest) m_DeadTime -= CountdownStep();
      // The test is strict, so after Close(0) TestThenCount passes it at 0 and closes a frame
      // later, while CountThenTest is already below zero.
      if (m_DeadTime < 0) {
        Play(m_Anim, "out");
        if (m_Rules.closeSE != SoundID::SE::COUNT) SoundMgr::PlaySE(m_Rules.closeSE);
        m_Act00 = Closing;
      }
      if (m_Rules.deadTime == eDeadTime::TestThenCount) m_DeadTime -= CountdownStep();
      break;
    case Closing:
      if (AnimEnded(m_Anim)) {
        m_Act00 = Ended;
        m_IsEnd = true;
        if (m_Rules.onEnd == eOnEnd::Remove) element()->Destroy();
      }
      break;
    default:
      break;
  }
}
