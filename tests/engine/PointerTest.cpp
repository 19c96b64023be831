/*
 * Checks which element a pointer event reaches and which button callbacks follow, in what order.
 * The fixture lays out two overlapping buttons whose callbacks write to a shared event list, and
 * the tests send down, move and up events to the scene and compare that list. Hit testing is also
 * checked directly, as are the flags that tell a frame whether the pointer went down or up.
 */
#include <gtest/gtest.h>

#include "engine/Scene.h"

using namespace engine;

namespace {

// Two overlapping buttons; "top" is drawn later, so it is on top.
struct PointerFixture : ::testing::Test {
  Scene scene;
  std::vector<std::string> events;
  Element* bottom = nullptr;
  Element* top = nullptr;

  Element* AddButton(const std::string& name, Rect r) {
    Element* e = scene.root().AddChild(Element::Create(name));
    // Positions mark an element's centre, while the Rect gives its lower corner: {50, 0, 100, 100}
    // is centred on (100, 50).
    e->localPosition = {r.x + r.w / 2, r.y + r.h / 2};
    e->size = {r.w, r.h};
    Button& b = e->AddButton();
    // The name is captured by value because the callbacks run long after this call has returned.
    b.onPress = [this, name](const PointerEvent&) { events.push_back(name + ":press"); };
    b.onRelease = [this, name](const PointerEvent&) { events.push_back(name + ":release"); };
    b.onClick = [this, name](const PointerEvent&) { events.push_back(name + ":click"); };
    b.onExit = [this, name](const PointerEvent&) { events.push_back(name + ":exit"); };
    return e;
  }

  void SetUp() override {
    // At y = 50 these cover x from 0 to 100 and from 50 to 150, so x = 25 hits bottom alone, 75
    // hits both and 125 hits top alone.
    bottom = AddButton("bottom", {0, 0, 100, 100});
    top = AddButton("top", {50, 0, 100, 100});
  }
};

using Events = std::vector<std::string>;

}  // namespace

TEST_F(PointerFixture, TapGoesToTheTopmostElement) {
  scene.PointerDown({75, 50});
  scene.PointerUp({75, 50});
  EXPECT_EQ(events, (Events{"top:press", "top:release", "top:click", "top:exit"}));
}

TEST_F(PointerFixture, SlidingOffBeforeReleasingExitsAndMakesNoClick) {
  scene.PointerDown({25, 50});
  scene.PointerMove({25, 150});
  scene.PointerUp({25, 150});
  // The exit comes with the move. The release still goes to the button that was pressed, without a
  // second exit.
  EXPECT_EQ(events, (Events{"bottom:press", "bottom:exit", "bottom:release"}));
}

TEST_F(PointerFixture, ReleaseOnAnotherElementIsNoClick) {
  scene.PointerDown({25, 50});
  scene.PointerUp({125, 50});
  // There was no move before the release, so the exit follows it here. Top receives nothing, as
  // the press did not begin there.
  EXPECT_EQ(events, (Events{"bottom:press", "bottom:release", "bottom:exit"}));
}

TEST_F(PointerFixture, HiddenAndNonInteractableElements) {
  top->SetActive(false);
  scene.PointerDown({75, 50});
  scene.PointerUp({75, 50});
  EXPECT_EQ(events, (Events{"bottom:press", "bottom:release", "bottom:click", "bottom:exit"}));
  // Empties the list so that it shows the second tap alone.
  events.clear();
  top->SetActive(true);
  top->button()->interactable = false;
  scene.PointerDown({75, 50});
  scene.PointerUp({75, 50});
  EXPECT_TRUE(events.empty()) << "a disabled button still covers what lies under it";
}

TEST_F(PointerFixture, PictureWithoutButtonPassesEventsToItsButtonParent) {
  Element* icon = top->AddChild(Element::Create("icon"));
  // The icon sits at the centre of top, so the tap at (100, 50) hits the picture first.
  icon->size = {10, 10};
  icon->AddImage();
  scene.PointerDown({100, 50});
  scene.PointerUp({100, 50});
  EXPECT_EQ(events.front(), "top:press");
}

TEST_F(PointerFixture, AClippingParentHidesTheButtonsOutsideIt) {
  Element* mask = scene.root().AddChild(Element::Create("mask"));
  // The mask covers x from 250 to 350. The second child is centred on 300 + 80 = 380 and starts at
  // 360, entirely beyond that edge.
  mask->localPosition = {300, 50};
  mask->size = {100, 100};
  mask->clipChildren = true;
  Element* inside = mask->AddChild(Element::Create("inside"));
  inside->size = {40, 40};
  inside->AddButton();
  Element* outside = mask->AddChild(Element::Create("outside"));
  outside->localPosition = {80, 0};  // past the mask's right edge
  outside->size = {40, 40};
  outside->AddButton();
  EXPECT_EQ(scene.HitTest({300, 50}), inside);
  EXPECT_EQ(scene.HitTest({380, 50}), nullptr) << "the part outside the mask is not there for the pointer";
  mask->clipChildren = false;
  // With clipping off, the same point finds the button, so the clipping alone had hidden it.
  EXPECT_EQ(scene.HitTest({380, 50}), outside);
}

TEST_F(PointerFixture, AButtonThatLooksOffMayStillTakeItsClick) {
  top->button()->interactable = false;
  top->button()->clickWhenOff = true;
  scene.PointerDown({75, 50});
  scene.PointerUp({75, 50});
  EXPECT_EQ(events, (Events{"top:click"})) << "the click only: no press, release or leave";
}

TEST_F(PointerFixture, TheFrameSeesThePointerGoDownAndUpOnce) {
  scene.PointerDown({25, 50});
  EXPECT_TRUE(scene.PointerWentDown());
  EXPECT_FALSE(scene.PointerWentUp());
  // Update ends the frame and clears both flags. Without it they would still be set for the next
  // frame's code.
  scene.Update();
  EXPECT_FALSE(scene.PointerWentDown()) << "the next frame no longer sees it";
  scene.PointerMove({30, 50});
  EXPECT_FALSE(scene.PointerWentDown());
  scene.PointerUp({30, 50});
  EXPECT_TRUE(scene.PointerWentUp());
  scene.Update();
  EXPECT_FALSE(scene.PointerWentUp());
  // A quick tap between two frames: both.
  scene.PointerDown({25, 50});
  scene.PointerUp({25, 50});
  EXPECT_TRUE(scene.PointerWentDown() && scene.PointerWentUp());
}
