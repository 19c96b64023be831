#pragma once
// The desktop's rewarded-video service. There is no advert network behind a
// desktop build, so instead of a video the player gets a short, plainly
// labelled sponsor break over the game: a countdown and a Skip button. Sitting
// the countdown out counts as a finished video; Skip, or the back key, counts
// as skipped, and a short notice says the reward was let go. Both count real
// seconds, whatever the game's pace.

#include "engine/Behaviour.h"
#include "platform/VideoAdsProvider.h"

class SponsorBreakScreen;

class SponsorBreak : public VideoAdsProvider {
 public:
  // Seconds the break lasts.
  static constexpr float kLength = 5.0f;
  // Seconds the notice of a skipped break stays.
  static constexpr float kSkippedNoticeLength = 2.0f;

  // Always ready: the break needs nothing from the outside world.
  bool IsReady() override { return true; }
  // Puts the break over the running scene; a_done is called when it ends, or
  // with Failed at once when there is no scene to show it in.
  void Show(ResultCallback a_done) override;
  // The back key skips a break on screen.
  bool TakeBackKey() override;

 private:
  engine::BehaviourRef<SponsorBreakScreen> m_Screen;
};
