#pragma once
// A video service with no videos behind it, for tests and headless runs: the
// test decides whether a video is ready and how the next one ends. With an
// answer set, Show answers at once (the harshest timing a real service could
// pick); without one, the video "plays" until Answer is called.

#include <optional>

#include "platform/VideoAdsProvider.h"

class FakeVideoAds : public VideoAdsProvider {
 public:
  bool IsReady() override { return m_Ready; }
  void Show(ResultCallback a_done) override;

  void SetReady(bool a_ready) { m_Ready = a_ready; }
  // How every following video ends; nothing keeps them playing until Answer.
  void SetAnswer(std::optional<eResult> a_result) { m_Answer = a_result; }
  // Ends the video that is playing; false when none is.
  bool Answer(eResult a_result);

  bool IsPlaying() const { return static_cast<bool>(m_Playing); }
  int ShowCount() const { return m_ShowCount; }

 private:
  bool m_Ready = false;
  std::optional<eResult> m_Answer;
  ResultCallback m_Playing;
  int m_ShowCount = 0;
};
