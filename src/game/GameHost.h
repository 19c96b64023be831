#pragma once
// The game as its drivers see it: the window program, the headless runner and
// the tests each make one GameHost, feed it frame times, pointer events and
// the back key, and draw or inspect its scene. Rules never call back into a
// driver.

#include <memory>
#include <string>

#include "core/GameContext.h"
#include "core/GlobalMgr.h"
#include "engine/Scene.h"
#include "engine/TemplateLibrary.h"
#include "sound/AudioBackend.h"

class GameMgr;
class MapMgr;
class RecordingShare;
class ShareProvider;
class VideoAdsProvider;

class GameHost {
 public:
  // The phone-shaped logical canvas every layout is written for, in layout
  // units; the window letterboxes it.
  static constexpr float kCanvasWidth = 640;
  static constexpr float kCanvasHeight = 1136;

  // The host runs its game in a GameContext of its own, current from here to
  // its end: the save record, the clock, the random stream (seed it after
  // making the host) and the managers' slots all belong to this game.
  // a_audio plays the game's sound; nothing (tests, headless runs) gives a
  // silent output that keeps time like a real one.
  // a_videoAds shows rewarded videos; nothing gives a service that never has
  // one ready, so the offers are skipped.
  // a_share takes the game's shares; nothing gives a recorder that keeps the
  // last one (recordedShares).
  explicit GameHost(std::unique_ptr<AudioBackend> a_audio = nullptr,
                    std::shared_ptr<VideoAdsProvider> a_videoAds = nullptr,
                    std::shared_ptr<ShareProvider> a_share = nullptr);
  ~GameHost();
  GameHost(const GameHost&) = delete;
  GameHost& operator=(const GameHost&) = delete;

  // Loads the templates and the save file and enters the game scene; a save
  // file that was not used as it stood is told on screen and on standard
  // error. Throws
  // engine::TemplateError when the content is broken, so start-up stops with a
  // message naming the file and element rather than failing later.
  void Start();

  // One frame: a_dt seconds since the previous one (before the time scale),
  // a_realtime seconds since start.
  void Frame(float a_dt, double a_realtime);

  // The device's back key (Escape, Android back); acted on in the next frame.
  void BackKey() { m_BackKey = true; }
  bool WantsQuit() const { return m_WantsQuit; }

  engine::Scene& scene() { return m_Scene; }
  // The central manager, from the game's first frame on.
  MapMgr* mapMgr() const;
  AudioBackend& audio() { return *m_Audio; }
  // The shares so far, when no service was given; nothing otherwise.
  const RecordingShare* recordedShares() const;

  // The scene's layers: the main UI layer and the tips layer above it.
  engine::Element* uiCanvas() const { return m_UICanvas.get(); }
  engine::Element* uiCanvasTips() const { return m_UICanvasTips.get(); }
  // The topmost layer, above the title and the cover: notices about the save.
  engine::Element* noticeLayer() const { return m_NoticeLayer.get(); }

 private:
  void BuildGameScene(engine::Scene& a_scene);

  // First, so the game's state outlives everything else the host holds.
  GameContext m_Context;
  std::unique_ptr<AudioBackend> m_Audio;
  GlobalMgr m_GlobalMgr;
  engine::Scene m_Scene;
  engine::ElementRef m_UICanvas;
  engine::ElementRef m_UICanvasTips;
  engine::ElementRef m_NoticeLayer;
  std::shared_ptr<VideoAdsProvider> m_VideoAds;
  std::shared_ptr<ShareProvider> m_Share;
  engine::BehaviourRef<GameMgr> m_GameMgr;
  bool m_BackKey = false;
  bool m_WantsQuit = false;
};
