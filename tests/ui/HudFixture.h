#pragma once
// A fresh game with a scene and the embedded UI templates, for the battle
// screen's header, footer and pop-up widgets.

#include <gtest/gtest.h>

#include <string>

#include "FreshGame.h"
#include "engine/ElementSearch.h"
#include "engine/Scene.h"
#include "engine/TemplateLibrary.h"
#include "engine/Time.h"

namespace testsupport {

struct HudFixture : ::testing::Test {
  FreshGame game;
  engine::Scene scene;

  static engine::TemplateLibrary& Templates() {
    engine::TemplateLibrary& lib = engine::TemplateLibrary::Instance();
    if (lib.Names().empty()) lib.LoadEmbedded();
    return lib;
  }

  engine::Element* Make(const std::string& a_template, engine::Element* a_parent = nullptr) {
    return Templates().Instantiate(a_template, a_parent ? a_parent : &scene.root()).get();
  }

  // One frame of a_dt seconds: behaviours, animations, due destructions.
  void Frame(float a_dt = 0.25f) {
    engine::Time::BeginFrame(a_dt, 0);
    scene.Update();
  }

  static engine::Element& Find(engine::Element* a_root, const std::string& a_path) {
    return engine::FindChildStrict(a_root, a_path);
  }
  static std::string TextOf(engine::Element* a_root, const std::string& a_path) {
    return Find(a_root, a_path).text()->text;
  }
};

}  // namespace testsupport
