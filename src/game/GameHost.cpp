#include "game/GameHost.h"

#include "engine/Time.h"

GameHost::GameHost() = default;
GameHost::~GameHost() = default;

void GameHost::Start() {
  m_Templates.LoadEmbedded();
  m_Scene.RegisterScene("Game", [this](engine::Scene& s) { BuildGameScene(s); });
  m_Scene.LoadSceneNow("Game");
}

void GameHost::Frame(float a_dt, double a_realtime) {
  engine::Time::BeginFrame(a_dt, a_realtime);
  m_Scene.Update();
}

bool GameHost::ConsumeBackKey() {
  bool pressed = m_BackKey;
  m_BackKey = false;
  return pressed;
}

void GameHost::BuildGameScene(engine::Scene& a_scene) {
  engine::Element& root = a_scene.root();
  root.size = {kCanvasWidth, kCanvasHeight};
  if (m_Templates.Has("Title")) m_Templates.Instantiate("Title", &root);
}
