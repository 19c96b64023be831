#pragma once
// The outside service that plays rewarded videos. The game only asks whether a
// video can be shown now and asks for one with a callback; a phone's advert
// network, the desktop's sponsor-break screen and the tests' fake all fit here.

#include <functional>

class VideoAdsProvider {
 public:
  enum class eResult { Finished, Skipped, Failed };
  using ResultCallback = std::function<void(eResult)>;

  virtual ~VideoAdsProvider() = default;

  // True when a video can be shown now.
  virtual bool IsReady() = 0;
  // Plays a video. a_done must be called exactly once, on the game's thread,
  // with Failed when nothing could be shown; it may be called before Show
  // returns, and the game applies the result in its next frame either way.
  virtual void Show(ResultCallback a_done) = 0;
  // The device's back key, while a video may be showing: true when the video
  // took it (ending as its own skip would); the game then leaves it alone.
  virtual bool TakeBackKey() { return false; }
};
