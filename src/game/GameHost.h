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

class FakeVideoAds;
class RecordingAnalytics;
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
  // its end: the save record, the clock, the random stream and the managers'
  // slots all belong to this game.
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

  // One frame of the driver: a_dt seconds since the previous one (before the
  // time scale), a_realtime seconds since start. At a speed above 1 the game
  // takes that many steps of a_dt each, so it plays the same steps as at the
  // normal pace, only more of them in a second.
  void Frame(float a_dt, double a_realtime);

  // 1 at the normal pace, 2 for the fast setting: every timing keeps its
  // proportions and every rule its order.
  static constexpr int kFastSpeed = 2;
  void SetSpeed(int a_steps) { m_Speed = a_steps < 1 ? 1 : a_steps; }
  int speed() const { return m_Speed; }

  // Real seconds until the game next needs a frame: 0 for the next one at the
  // pace the rules set, infinity while it only waits for input. Asked between
  // frames, after the input has been handed over.
  double SecondsUntilDue();

  // The device's back key (Escape, Android back); acted on in the next frame.
  void BackKey() { m_BackKey = true; }
  bool WantsQuit() const { return m_WantsQuit; }

  // On a desktop a single Escape with nothing left to close must not end the
  // game: the first one shows "Press Esc again to quit", and only a second
  // within kQuitConfirmSeconds of real time quits. Off by default, as the
  // rules have it (a phone's back key quits at once).
  static constexpr double kQuitConfirmSeconds = 2;
  void SetConfirmQuit(bool a_confirm) { m_ConfirmQuit = a_confirm; }
  // The notice is on screen.
  bool QuitNoticeShown() const { return static_cast<bool>(m_QuitNotice); }

  engine::Scene& scene() { return m_Scene; }
  // The central manager, from the game's first frame on.
  MapMgr* mapMgr() const;
  AudioBackend& audio() { return *m_Audio; }
  // The shares so far, when no service was given; nothing otherwise.
  const RecordingShare* recordedShares() const;
  // The video service when none was given (tests, headless runs): no video
  // ready until told; nothing otherwise.
  FakeVideoAds* fakeVideoAds() const;
  // Every analytics event of the game so far. They stay on the machine: in
  // memory, and appended one JSON line each to the file the environment
  // variable kAnalyticsLogVariable names, when it names one.
  static constexpr const char* kAnalyticsLogVariable = "PELORIX_ANALYTICS_LOG";
  const RecordingAnalytics& recordedAnalytics() const { return *m_Analytics; }

  // The scene's layers: the main UI layer and the tips layer above it.
  engine::Element* uiCanvas() const { return m_UICanvas.get(); }
  engine::Element* uiCanvasTips() const { return m_UICanvasTips.get(); }
  // The topmost layer, above the title and the cover: notices about the save.
  engine::Element* noticeLayer() const { return m_NoticeLayer.get(); }

 private:
  void BuildGameScene(engine::Scene& a_scene);
  // One step of the game at the normal pace, the a_step'th (from 0) of the frame.
  void Step(float a_dt, double a_realtime, int a_step);
  // The rules would quit now: quit, or ask for a second Escape.
  void QuitRequested(MapMgr& a_map, double a_realtime);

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
  std::shared_ptr<RecordingAnalytics> m_Analytics;
  engine::BehaviourRef<GameMgr> m_GameMgr;
  bool m_BackKey = false;
  bool m_WantsQuit = false;
  int m_Speed = 1;
  bool m_ConfirmQuit = false;
  engine::ElementRef m_QuitNotice;
  double m_QuitNoticeUntil = 0;  // real time the notice goes and a second Escape stops counting
  double m_Realtime = 0;         // of the last frame
};
