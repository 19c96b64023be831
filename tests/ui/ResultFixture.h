#pragma once
// A game scene with the two window layers and the catalogue, the result
// windows opened on it, and taps delivered through the scene's pointer.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "FreshGame.h"
#include "engine/ElementSearch.h"
#include "engine/Scene.h"
#include "engine/TemplateLibrary.h"
#include "engine/Time.h"
#include "platform/AnalyticsScript.h"
#include "platform/RecordingAnalytics.h"
#include "save/SaveData.h"
#include "tables/ParamEnemy.h"
#include "tables/ParamStage.h"
#include "text/TextMgr.h"
#include "ui/ResMgr.h"
#include "ui/ResultWindows.h"
#include "ui/UIResult.h"

namespace resulttest {

struct ResultFixture : ::testing::Test {
  testsupport::FreshGame game;
  engine::Scene scene;
  engine::Element* canvas = nullptr;
  engine::Element* tips = nullptr;
  std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
  int advanced = 0;
  int gameOvers = 0;
  int saves = 0;
  std::unique_ptr<ResultWindows> windows;

  void SetUp() override {
    engine::TemplateLibrary& lib = engine::TemplateLibrary::Instance();
    if (lib.Names().empty()) lib.LoadEmbedded();
    TextMgr::Reset();
    ParamEnemy::Reset();
    ParamStage::Reset();
    AnalyticsScript::SetProvider(analytics);
    scene.root().size = {640, 1136};
    scene.root().AddChild(engine::Element::Create("Managers"))->AddBehaviour<ResMgr>();
    canvas = Layer("UICanvas");
    tips = Layer("UICanvasTips");
    windows = std::make_unique<ResultWindows>(
        canvas, tips,
        ResultWindows::Hooks{[this] { ++advanced; }, [this] { ++gameOvers; }, [this] { ++saves; }});
  }
  void TearDown() override {
    AnalyticsScript::Reset();
    ParamEnemy::Reset();
    ParamStage::Reset();
  }

  engine::Element* Layer(const char* a_name) {
    engine::Element* layer = scene.root().AddChild(engine::Element::Create(a_name));
    layer->size = {640, 1136};
    return layer;
  }

  void Frames(int a_count) {
    for (int i = 0; i < a_count; ++i) {
      engine::Time::BeginFrame(1.0f / 20, 0);
      scene.Update();
    }
  }

  // The window the checks and taps go to: the result window open now, kept
  // while it closes.
  engine::ElementRef window;
  void Track() { window = windows->m_UIResult ? windows->m_UIResult->element() : nullptr; }

  engine::Element* Find(const char* a_path) { return engine::SearchPath(window.get(), a_path); }
  std::string Text(const char* a_path) {
    engine::Element* e = Find(a_path);
    return e && e->text() ? e->text()->text : std::string("<missing ") + a_path + ">";
  }
  bool Shown(const char* a_path) {
    engine::Element* e = Find(a_path);
    return e && e->activeInHierarchy() && !e->IsDestroyPending();
  }

  // A tap through the scene on the element's centre, or near its top left
  // corner (clear of the window drawn over a full-screen background).
  void Tap(const char* a_path, bool a_corner = false) {
    engine::Element& e = engine::FindChildStrict(window.get(), a_path);
    const engine::Rect r = e.WorldRect();
    const engine::Vec2 at = a_corner ? engine::Vec2{r.x + 4, r.y + r.h - 4} : engine::Vec2{r.x + r.w / 2, r.y + r.h / 2};
    scene.PointerDown(at);
    scene.PointerUp(at);
  }

  // The worked fight: stage level 1, a Slime struck for 4 and then finished by
  // a ten-erase of 30 at the second move, never struck back.
  ParamEnemy& WorkedSlimeVictory() {
    SaveData& save = SaveData::Instance();
    save.m_NowStageLevel = 1;
    save.m_NowStageEnemy = 1;
    save.m_EnmeyHp = -14;
    save.m_ClickIsTen = true;
    save.m_EnemyAttakCount = 0;
    save.m_EnmeyStepCount = 2;
    return ParamStage::Get(1, 1).GetMonster();
  }
};

}  // namespace resulttest
