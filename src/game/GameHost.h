#pragma once
// The game as its drivers see it: the window program, the headless runner and
// the tests each make one GameHost, feed it frame times, pointer events and
// the back key, and draw or inspect its scene. Rules never call back into a
// driver.

#include <memory>
#include <string>

#include "engine/Scene.h"
#include "engine/TemplateLibrary.h"

class GameHost {
 public:
  // The phone-shaped logical canvas every layout is written for, in layout
  // units; the window letterboxes it.
  static constexpr float kCanvasWidth = 640;
  static constexpr float kCanvasHeight = 1136;

  GameHost();
  ~GameHost();

  // Loads the templates and enters the game scene. Throws
  // engine::TemplateError when the content is broken, so start-up stops with a
  // message naming the file and element rather than failing later.
  void Start();

  // One frame: a_dt seconds since the previous one (before the time scale),
  // a_realtime seconds since start.
  void Frame(float a_dt, double a_realtime);

  // The device's back key (Escape, Android back); acted on in the next frame.
  void BackKey() { m_BackKey = true; }
  bool ConsumeBackKey();
  bool WantsQuit() const { return m_WantsQuit; }
  void RequestQuit() { m_WantsQuit = true; }

  engine::Scene& scene() { return m_Scene; }
  engine::TemplateLibrary& templates() { return m_Templates; }

 private:
  void BuildGameScene(engine::Scene& a_scene);

  engine::Scene m_Scene;
  engine::TemplateLibrary m_Templates;
  bool m_BackKey = false;
  bool m_WantsQuit = false;
};
