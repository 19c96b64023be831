#pragma once
// The game's side of the rewarded-video service: one instance for the whole
// run. A result the service reports is kept until the adapter's next frame and
// only then published in the class-wide status, so the advert modes always
// read it in a frame after the one that asked for the video, however quickly
// the service answers.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/PerGame.h"
#include "engine/SceneSingleton.h"
#include "platform/VideoAdsProvider.h"

class VideoAdsScript : public engine::SceneSingleton<VideoAdsScript> {
 public:
  using eResult = VideoAdsProvider::eResult;

  // Diagnostic status texts.
  static constexpr const char* kStatNone = "None";
  static constexpr const char* kStatRequested = "none";
  static constexpr const char* kStatFinished = "最後まで再生した";
  static constexpr const char* kStatSkipped = "途中でスキップした";
  static constexpr const char* kStatFailed = "再生失敗";

  // The status of the last video asked for. s_AdsStatFlag: it was watched to
  // the end; s_AdsStatFlagEnd: its result has arrived.
  static inline PerGame<struct VideoAdsStat, std::string> s_AdsStat{kStatNone};
  static inline PerGame<struct VideoAdsWatched, bool> s_AdsStatFlag{false};
  static inline PerGame<struct VideoAdsAnswered, bool> s_AdsStatFlagEnd{false};

  // Puts the adapter on a_element and registers it to outlive scene loads. With
  // no provider there is no video service: never ready. A second adapter is
  // refused and its element destroyed; GetInstance keeps the first.
  static std::shared_ptr<VideoAdsScript> Create(engine::Element* a_element,
                                                std::shared_ptr<VideoAdsProvider> a_provider);

  explicit VideoAdsScript(std::shared_ptr<VideoAdsProvider> a_provider);
  ~VideoAdsScript() override;

  bool IsReady() const;
  // Asks for a video. When none can be shown the request fails rather than
  // being dropped: a mode waiting for the result must never wait forever, nor
  // read the result of an earlier video as this one's.
  void ShowAd();
  // Publishes a result into the class-wide status.
  void resAds(eResult a_result);

  void Update() override;
  // An answer waits for the next frame to be published.
  float WakeAfter() const override { return m_Mailbox->result ? 0 : kNoWake; }

  // The status of a fresh start (tests).
  static void ResetStatus();

 private:
  // Where the service's callback leaves its answer; shared so that a late
  // answer after the adapter is gone lands nowhere harmful.
  struct Mailbox {
    uint64_t request = 0;
    std::optional<eResult> result;
  };

  std::shared_ptr<VideoAdsProvider> m_Provider;
  std::shared_ptr<Mailbox> m_Mailbox = std::make_shared<Mailbox>();
};
