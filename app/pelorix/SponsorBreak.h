#pragma once
// The desktop's rewarded-video service. There is no advert network behind a
// desktop build, so instead of a video the player gets a short, plainly
// labelled sponsor break over the game: a countdown and a Skip button. Sitting
// the countdown out counts as a finished video; Skip counts as skipped.

#include "platform/VideoAdsProvider.h"

class SponsorBreak : public VideoAdsProvider {
 public:
  // Seconds the break lasts.
  static constexpr float kLength = 5.0f;

  // Always ready: the break needs nothing from the outside world.
  bool IsReady() override { return true; }
  // Puts the break over the running scene; a_done is called when it ends, or
  // with Failed at once when there is no scene to show it in.
  void Show(ResultCallback a_done) override;
};
