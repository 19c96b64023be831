// The scene steps only the behaviours of shown elements, and keeps that list
// from frame to frame: every way an element can join, leave, show or hide
// must reach the list by the next frame, in tree order.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Scene.h"
#include "engine/TemplateLibrary.h"
#include "engine/Time.h"

using namespace engine;

namespace {

// Writes its name into a shared log at every update.
struct Logger : Behaviour {
  Logger(std::vector<std::string>& a_log, std::string a_name)
      : log(a_log), name(std::move(a_name)) {}
  void Update() override { log.push_back(name); }
  std::vector<std::string>& log;
  std::string name;
};

// Adds a Logger to a plain element during its own update.
struct Spawner : Behaviour {
  Spawner(std::vector<std::string>& a_log, Element* a_target) : log(a_log), target(a_target) {}
  void Update() override {
    if (!spawned) target->AddBehaviour<Logger>(log, "spawned");
    spawned = true;
  }
  std::vector<std::string>& log;
  Element* target;
  bool spawned = false;
};

class LiveBehaviours : public ::testing::Test {
 protected:
  void SetUp() override { Time::Reset(); }
  std::vector<std::string> Frame() {
    log.clear();
    scene.Update();
    return log;
  }
  Element* Add(Element& a_parent, const std::string& a_name, bool a_logs) {
    Element* e = a_parent.AddChild(Element::Create(a_name));
    if (a_logs) e->AddBehaviour<Logger>(log, a_name);
    return e;
  }

  std::vector<std::string> log;
  Scene scene;
};

using Log = std::vector<std::string>;

TEST_F(LiveBehaviours, ShownHiddenMovedAndDestroyedElementsReachTheListByTheNextFrame) {
  // Plain elements between the root and the behaviours: the scene must find
  // them below subtrees that have none of their own.
  Element* left = Add(scene.root(), "left", false);
  Element* a = Add(*Add(*left, "box", false), "a", true);
  Element* right = Add(scene.root(), "right", false);
  Add(*right, "b", true);
  EXPECT_EQ(Frame(), (Log{"a", "b"}));
  EXPECT_EQ(Frame(), (Log{"a", "b"})) << "the same list on a frame that changed nothing";

  left->SetActive(false);
  EXPECT_EQ(Frame(), (Log{"b"}));
  // Moved out of the hidden subtree, after b in tree order.
  right->AddChild(a->shared_from_this());
  EXPECT_EQ(Frame(), (Log{"b", "a"}));
  left->SetActive(true);
  a->SetParent(left);
  EXPECT_EQ(Frame(), (Log{"a", "b"}));

  right->Destroy();
  EXPECT_EQ(Frame(), (Log{"a", "b"})) << "a destroyed element runs until the end of its frame";
  EXPECT_EQ(Frame(), (Log{"a"}));
  a->Detach();
  EXPECT_EQ(Frame(), (Log{}));
}

TEST_F(LiveBehaviours, ABehaviourAddedDuringAFrameRunsFromTheNextOne) {
  Element* plain = Add(scene.root(), "plain", false);
  Element* spawner = Add(scene.root(), "spawner", false);
  spawner->AddBehaviour<Spawner>(log, plain);
  EXPECT_EQ(Frame(), (Log{}));
  EXPECT_EQ(Frame(), (Log{"spawned"}));
}

TEST_F(LiveBehaviours, ABehaviourTurnedOffAndOnIsSkippedMeanwhile) {
  Element* e = Add(scene.root(), "e", true);
  std::shared_ptr<Logger> logger = e->GetBehaviour<Logger>();
  logger->enabled = false;
  EXPECT_EQ(Frame(), (Log{}));
  logger->enabled = true;
  EXPECT_EQ(Frame(), (Log{"e"}));
}

TEST(AnimatorTargets, ATrackFollowsItsPathWhenTheTreeUnderItChanges) {
  Time::Reset();
  Scene scene;
  TemplateLibrary lib;
  lib.Load("ui/Fader.json", R"({ "name": "Fader", "children": [ { "name": "label" } ],
    "animations": { "fade": { "length": 1, "loop": true, "tracks": [ { "path": "label", "alpha": [[0, 0.5], [1, 0.5]] } ] } } })");
  ElementPtr fader = lib.Instantiate("Fader", &scene.root());
  Element* label = fader->child(0);
  Time::BeginFrame(0.1f, 0);
  scene.Update();
  EXPECT_FLOAT_EQ(label->alpha, 0.5f);

  // Renamed away, the old label is no longer the track's.
  label->alpha = 1;
  label->SetName("old");
  Time::BeginFrame(0.1f, 0);
  scene.Update();
  EXPECT_FLOAT_EQ(label->alpha, 1);
  // A new element of the name is.
  Element* fresh = fader->AddChild(Element::Create("label"));
  fresh->alpha = 1;
  Time::BeginFrame(0.1f, 0);
  scene.Update();
  EXPECT_FLOAT_EQ(label->alpha, 1);
  EXPECT_FLOAT_EQ(fresh->alpha, 0.5f);
}

}  // namespace
