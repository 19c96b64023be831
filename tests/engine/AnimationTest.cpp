/*
 * Checks that animations loaded from a JSON template run by game time, whatever the frame rate. A
 * template is instantiated into a scene, and each frame is then a Time::BeginFrame with the
 * frame's length followed by Scene::Update, which moves the animator on. Time is static state, so
 * the tests reset it before they build a scene.
 */
#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "engine/TemplateLibrary.h"
#include "engine/Time.h"

using namespace engine;

namespace {

// Each track key is a time followed by its values. An empty path addresses the popup itself and
// "label" its child.
constexpr const char* kPopup = R"({
  "name": "Popup", "size": [100, 100],
  "children": [ { "name": "label", "text": { "size": 20 } } ],
  "animations": {
    "in":   { "length": 0.5, "tracks": [
               { "path": "", "scale": [[0, 0], [0.5, 1]] },
               { "path": "label", "alpha": [[0, 0], [0.25, 1]] } ] },
    "stay": { "length": 1, "loop": true },
    "out":  { "length": 0.2, "tracks": [ { "path": "", "pos": [[0, 0, 0], [0.2, 0, 40]] } ] } } })";

// Runs the scene for a_seconds at a_fps and returns the frames it took until
// the current state reached its end.
int FramesUntilEnd(Scene& scene, Animator& anim, int a_fps) {
  int frames = 0;
  // The limit of 1000 frames turns a state that does not end into a failed count instead of a
  // hang.
  while (anim.NormalizedTime() < 1 && frames < 1000) {
    Time::BeginFrame(1.0f / a_fps, 0);
    scene.Update();
    ++frames;
  }
  return frames;
}

}  // namespace

TEST(Animation, FirstStatePlaysOnCreationAndLastsItsLengthAtAnyFrameRate) {
  TemplateLibrary lib;
  lib.Load("ui/Popup.json", kPopup);
  for (int fps : {12, 20, 60}) {
    Time::Reset();
    Scene scene;
    ElementPtr popup = lib.Instantiate("Popup", &scene.root());
    Animator& anim = *popup->animator();
    EXPECT_EQ(anim.CurrentState(), "in");
    EXPECT_FLOAT_EQ(popup->localScale.x, 0) << "the first key shows before the first frame";
    // Half a second takes 6, 10 and 30 frames; the rates are even, so the integer division is
    // exact.
    EXPECT_EQ(FramesUntilEnd(scene, anim, fps), fps / 2) << fps << " frames a second";
    EXPECT_FLOAT_EQ(popup->localScale.x, 1);
    // The label's track ends at 0.25 s, and its last value must hold until the state ends at 0.5
    // s.
    EXPECT_FLOAT_EQ(popup->child(0)->alpha, 1);
  }
}

TEST(Animation, PlayRestartsAStateAndTracksInterpolate) {
  TemplateLibrary lib;
  lib.Load("ui/Popup.json", kPopup);
  Time::Reset();
  Scene scene;
  ElementPtr popup = lib.Instantiate("Popup", &scene.root());
  Animator& anim = *popup->animator();
  ASSERT_TRUE(anim.Play("out"));
  Time::BeginFrame(0.1f, 0);
  scene.Update();
  // After 0.1 s of the 0.2 s track, y is halfway from 0 to 40.
  EXPECT_NEAR(popup->localPosition.y, 20, 1e-4);
  EXPECT_NEAR(anim.NormalizedTime(), 0.5, 1e-5);
  EXPECT_FALSE(anim.Play("missing"));
  EXPECT_EQ(anim.CurrentState(), "out");
}

TEST(Animation, TimeScaleSlowsAnimations) {
  TemplateLibrary lib;
  lib.Load("ui/Popup.json", kPopup);
  Time::Reset();
  Time::SetTimeScale(0.5f);
  Scene scene;
  ElementPtr popup = lib.Instantiate("Popup", &scene.root());
  // At half speed a frame of 1/20 s counts as 1/40 s, so the 0.5 s state takes 20 frames instead
  // of 10.
  EXPECT_EQ(FramesUntilEnd(scene, *popup->animator(), 20), 20);
  Time::Reset();
}
