/*
 * Checks element placement, destruction, behaviours and scene changes. World positions are worked
 * out from the parent chain on request, while destruction and scene loads asked for between frames
 * are carried out by Scene::Update. Tests that depend on elapsed time call Time::BeginFrame before
 * each Update. ElementRef is used to watch an element after it may be gone, since it then reads as
 * empty.
 */
#include <gtest/gtest.h>

#include "engine/DestroyQueue.h"
#include "engine/Scene.h"
#include "engine/Time.h"

using namespace engine;

TEST(Element, WorldPositionFollowsParentsAnchorScaleAndOffset) {
  auto parent = Element::Create("p");
  parent->localPosition = {100, 50};
  parent->localScale = {2, 2};
  parent->size = {200, 100};
  auto child = Element::Create("c");
  parent->AddChild(child);
  child->localPosition = {10, -5};
  // The offset is scaled by the parent and added to its position: (100 + 2 * 10, 50 + 2 * -5) =
  // (120, 40). With the corner anchor it becomes (100 + 2 * 110, 50 + 2 * 45) = (320, 140).
  EXPECT_EQ(child->WorldPosition(), (Vec2{120, 40}));
  child->anchor = {1, 1};  // top-right corner of the parent: (+100, +50) local
  EXPECT_EQ(child->WorldPosition(), (Vec2{320, 140}));
  // With the anchor still at the corner, this point needs a local offset of (-100, -50).
  child->SetWorldPosition({100, 50});
  EXPECT_EQ(child->WorldPosition(), (Vec2{100, 50}));
}

TEST(Element, ReferencesReadEmptyOnceDestroyedAtTheEndOfTheFrame) {
  Time::Reset();
  Scene scene;
  auto e = Element::Create("window");
  scene.root().AddChild(e);
  ElementRef ref = e.get();
  e->Destroy();
  // Gives up the test's own hold on the element, leaving the scene to decide how long it lives.
  e.reset();
  ASSERT_TRUE(ref) << "destruction waits for the end of the frame";
  scene.Update();
  EXPECT_FALSE(ref);
}

TEST(Element, DelayedDestroyCountsFrameTime) {
  Time::Reset();
  Scene scene;
  ElementRef ref = scene.root().AddChild(Element::Create("pop"));
  ref->Destroy(0.5f);
  for (int frame = 0; frame < 5; ++frame) {  // 0.4 s at 12 frames a second
    Time::BeginFrame(1.0f / 12, 0);
    scene.Update();
  }
  EXPECT_TRUE(ref);
  // The sixth frame brings the total to 6/12 = 0.5 s, the requested delay.
  Time::BeginFrame(1.0f / 12, 0);
  scene.Update();
  EXPECT_FALSE(ref);
}

namespace {

struct Counter : Behaviour {
  int starts = 0, updates = 0;
  void Start() override { ++starts; }
  void Update() override { ++updates; }
};

}  // namespace

TEST(Element, BehavioursStartOnceAndRunOnlyWhileActive) {
  Time::Reset();
  Scene scene;
  Element* holder = scene.root().AddChild(Element::Create("holder"));
  auto counter = holder->AddBehaviour<Counter>();
  scene.Update();
  scene.Update();
  holder->SetActive(false);
  scene.Update();
  EXPECT_EQ(counter->starts, 1);
  // Two updates ran while the holder was active; the third came after it was hidden and must not
  // count.
  EXPECT_EQ(counter->updates, 2);
}

TEST(Element, SceneLoadKeepsOnlyPersistentElements) {
  Scene scene;
  scene.RegisterScene("Debug", [](Scene& s) {
    s.root().AddChild(Element::Create("panel"));
    // Places the element under persistentRoot, which a scene load does not clear.
    s.DontDestroyOnLoad(s.root().AddChild(Element::Create("GlobalMgr")));
  });
  scene.RegisterScene("Game", [](Scene& s) { s.root().AddChild(Element::Create("board")); });
  // Loads at once, so the panel can be picked up on the next line; LoadScene below only queues its
  // request.
  ASSERT_TRUE(scene.LoadSceneNow("Debug"));
  ElementRef panel = scene.root().child(0);
  ASSERT_TRUE(scene.LoadScene("Game"));
  EXPECT_TRUE(panel) << "a load asked for between frames waits for the next frame's end";
  scene.Update();
  EXPECT_FALSE(panel);
  EXPECT_EQ(scene.sceneName(), "Game");
  EXPECT_EQ(scene.root().child(0)->name(), "board");
  ASSERT_EQ(scene.persistentRoot().childCount(), 1u);
  EXPECT_EQ(scene.persistentRoot().child(0)->name(), "GlobalMgr");
  EXPECT_FALSE(scene.LoadScene("Nowhere"));
}

TEST(Element, TurnsAddUpDownTheTree) {
  auto grand = Element::Create("g");
  grand->rotation = 90;
  Element* parent = grand->AddChild(Element::Create("p"));
  parent->localPosition = {10, 0};
  parent->rotation = 90;
  Element* child = parent->AddChild(Element::Create("c"));
  child->localPosition = {10, 0};
  // The parent sits 10 up (turned once); the child 10 left of it (turned twice).
  const Vec2 p = child->WorldPosition();
  // The turns go through sine and cosine, so the results are compared with a tolerance.
  EXPECT_NEAR(p.x, -10, 1e-4);
  EXPECT_NEAR(p.y, 10, 1e-4);
  EXPECT_FLOAT_EQ(child->WorldRotation(), 180);
  // The setter has to undo both quarter turns to find the local offset that lands on the origin.
  child->SetWorldPosition({0, 0});
  EXPECT_NEAR(child->WorldPosition().x, 0, 1e-4);
  EXPECT_NEAR(child->WorldPosition().y, 0, 1e-4);
}
