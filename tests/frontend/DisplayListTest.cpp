#include <gtest/gtest.h>

#include <string>

#include "DisplayList.h"
#include "FreshGame.h"
#include "engine/Scene.h"

namespace {

struct DisplayListFixture : ::testing::Test {
  testsupport::FreshGame game;
  engine::Scene scene;

  engine::Element* Add(engine::Element* a_parent, const std::string& a_name, engine::Vec2 a_pos = {}) {
    engine::Element* e = a_parent->AddChild(engine::Element::Create(a_name));
    e->size = {100, 50};
    e->localPosition = a_pos;
    e->AddImage().sprite = "sprite/" + a_name;
    return e;
  }

  DisplayList Build() {
    DisplayList list;
    BuildDisplayList(scene, list);
    return list;
  }

  static std::string Ids(const DisplayList& a_list) {
    std::string ids;
    for (const DrawItem& item : a_list) ids += item.id.substr(item.id.find('/') + 1) + " ";
    return ids;
  }
};

TEST_F(DisplayListFixture, DepthFirstInChildOrderWithoutHiddenOnes) {
  engine::Element* a = Add(&scene.root(), "a");
  Add(a, "a1");
  Add(a, "a2")->SetActive(false);
  Add(Add(a, "a3"), "a3x");
  Add(&scene.root(), "b")->alpha = 0;
  Add(&scene.root(), "c");
  Add(&scene.persistentRoot(), "top");
  EXPECT_EQ(Ids(Build()), "a a1 a3 a3x c top ");
}

TEST_F(DisplayListFixture, PlacementAlphaAndScaleComeDownTheTree) {
  engine::Element* parent = Add(&scene.root(), "p", {10, 20});
  parent->localScale = {2, 2};
  parent->alpha = 0.5f;
  engine::Element* child = Add(parent, "c", {5, -5});
  child->anchor = {1, 1};  // the parent's upper-right corner
  child->alpha = 0.5f;
  const DisplayList list = Build();
  ASSERT_EQ(list.size(), 2u);
  const DrawItem& item = list[1];
  EXPECT_FLOAT_EQ(item.origin.x, child->WorldPosition().x);
  EXPECT_FLOAT_EQ(item.origin.y, child->WorldPosition().y);
  EXPECT_FLOAT_EQ(item.origin.x, 10 + (50 + 5) * 2);
  EXPECT_FLOAT_EQ(item.size.x, 200);
  EXPECT_FLOAT_EQ(item.alpha, 0.25f);
}

TEST_F(DisplayListFixture, HeldButtonAndItsLabelShowDarker) {
  engine::Element* button = Add(&scene.root(), "button");
  button->AddButton();
  Add(button, "label");
  Add(&scene.root(), "other", {300, 0});
  const DisplayList before = Build();
  scene.PointerDown({0, 0});
  ASSERT_EQ(scene.PressedElement(), button);
  const DisplayList held = Build();
  ASSERT_EQ(held.size(), 3u);
  EXPECT_NE(held, before);
  EXPECT_LT(held[0].color.r, 1.0f);
  EXPECT_LT(held[1].color.r, 1.0f);
  EXPECT_FLOAT_EQ(held[2].color.r, 1.0f);
  scene.PointerUp({0, 0});
  EXPECT_EQ(Build(), before);  // nothing changed: nothing to draw
}

TEST_F(DisplayListFixture, EmptyFillAndEmptyTextDrawNothing) {
  engine::Element* gauge = Add(&scene.root(), "gauge");
  gauge->image()->fillMethod = engine::eFillMethod::Radial;
  gauge->image()->fillAmount = 0;
  engine::Element* label = scene.root().AddChild(engine::Element::Create("label"));
  label->AddText();
  EXPECT_TRUE(Build().empty());
  label->text()->text = "<color=red>9</color>";
  const DisplayList list = Build();
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].kind, DrawItem::eKind::Text);
}

}  // namespace

TEST_F(DisplayListFixture, NothingUnderAClosedCoverIsListed) {
  Add(&scene.root(), "board");
  engine::Element* cover = Add(&scene.root(), "cover");
  cover->size = {640, 1136};
  cover->image()->sprite = "ui/cover";
  Add(&scene.root(), "title");
  EXPECT_EQ(Ids(Build()), "cover title ");
  cover->image()->color.a = 0.5f;  // half open: the board shows through
  EXPECT_EQ(Ids(Build()), "board cover title ");
  cover->image()->color.a = 1;
  cover->size = {600, 1136};  // not the whole canvas
  EXPECT_EQ(Ids(Build()), "board cover title ");
}

TEST_F(DisplayListFixture, AClippingParentLimitsItsChildren) {
  engine::Element* mask = Add(&scene.root(), "mask", {0, -110});
  mask->size = {480, 400};
  mask->clipChildren = true;
  Add(mask, "panel", {280, 0});
  const DisplayList list = Build();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_FALSE(list[0].clipped) << "the mask itself is not clipped by itself";
  ASSERT_TRUE(list[1].clipped);
  EXPECT_FLOAT_EQ(list[1].clip.x, -240);
  EXPECT_FLOAT_EQ(list[1].clip.y, -310);
  EXPECT_FLOAT_EQ(list[1].clip.w, 480);
  EXPECT_FLOAT_EQ(list[1].clip.h, 400);
}
