/*
 * Checks how a tree of UI elements is flattened into the ordered list of items to draw. The
 * fixture builds small trees in a scene, turns them into a DisplayList either plainly or with the
 * looks that pointer and press give to buttons, and compares ids, places, sizes and whole lists.
 * Later tests go through real templates to see which texts reach the list. Comparing whole lists
 * matters because equal lists stand for a picture that need not be drawn again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "DisplayList.h"
#include "FreshGame.h"
#include "boardview/BlockObject.h"
#include "engine/ElementSearch.h"
#include "engine/Scene.h"
#include "engine/TemplateLibrary.h"
#include "tables/ParamReborn.h"
#include "save/SaveData.h"
#include "ui/UIBalloon.h"

namespace {

struct DisplayListFixture : ::testing::Test {
  testsupport::FreshGame game;
  engine::Scene scene;

  // Adds a 100 x 50 element with a picture, so it yields a draw item that can be recognised by its
  // id, "sprite/" and the name.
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

  // As the window draws it, with a_mouse hovering where given.
  DisplayList Looks(std::optional<engine::Vec2> a_mouse = std::nullopt) {
    // PointerLooks takes the press from the scene but the hover from a_mouse, so a test can set
    // the two independently.
    DisplayList list;
    BuildDisplayList(scene, list, PointerLooks(scene, a_mouse));
    return list;
  }

  static std::string Ids(const DisplayList& a_list) {
    std::string ids;
    // Cuts the id after its first slash: "sprite/a1" becomes "a1". Without a slash, find gives
    // npos, which plus 1 wraps to 0 and keeps the whole id. Each id is followed by a space, the
    // last one too.
    for (const DrawItem& item : a_list) ids += item.id.substr(item.id.find('/') + 1) + " ";
    return ids;
  }
};

TEST_F(DisplayListFixture, DepthFirstInChildOrderWithoutHiddenOnes) {
  engine::Element* a = Add(&scene.root(), "a");
  Add(a, "a1");
  Add(a, "a2")->SetActive(false);
  Add(Add(a, "a3"), "a3x");
  // An alpha of 0 leaves b out just as being inactive leaves out a2. The persistent root is listed
  // after the scene's own root.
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
  // The anchor lies half the parent's width, 50, right of its centre; the child's own 5 is added,
  // the parent's scale doubles the sum and its position adds 10, giving 120.
  EXPECT_FLOAT_EQ(item.origin.x, 10 + (50 + 5) * 2);
  EXPECT_FLOAT_EQ(item.size.x, 200);
  // Alphas multiply down the tree: 0.5 * 0.5.
  EXPECT_FLOAT_EQ(item.alpha, 0.25f);
}

TEST_F(DisplayListFixture, HeldButtonAndItsLabelShowPushedInWhileThePointerStaysOnIt) {
  engine::Element* button = Add(&scene.root(), "button");
  button->AddButton().onClick = [](const engine::PointerEvent&) {};
  Add(button, "label");
  Add(&scene.root(), "other", {300, 0});
  const DisplayList before = Looks();
  // The button spans -50 to 50 across, so the origin hits it, while the other one starts at 250.
  scene.PointerDown({0, 0});
  ASSERT_EQ(scene.PressedElement(), button);
  const DisplayList held = Looks();
  ASSERT_EQ(held.size(), 3u);
  EXPECT_NE(held, before);
  // Items 0 and 1 are the button and its label; the label must follow the button's look although
  // it is no button itself.
  for (size_t i : {0u, 1u}) {
    EXPECT_LT(held[i].color.r, 1.0f);
    EXPECT_LT(held[i].size.x, before[i].size.x) << "pushed in";
  }
  EXPECT_EQ(held[2], before[2]);
  scene.PointerMove({300, 0});
  EXPECT_EQ(Looks(), before) << "dragged off, the press would not count";
  // Coming back without a new press restores the held look, so leaving the button does not cancel
  // the press.
  scene.PointerMove({0, 0});
  EXPECT_EQ(Looks(), held);
  scene.PointerUp({0, 0});
  EXPECT_EQ(Looks(), before);  // nothing changed: nothing to draw
}

TEST_F(DisplayListFixture, OnlyAButtonThatWorksLightsUpUnderTheMouse) {
  const auto noop = [](const engine::PointerEvent&) {};
  engine::Element* works = Add(&scene.root(), "works", {0, 0});
  works->AddButton().onClick = noop;
  engine::Element* idle = Add(&scene.root(), "idle", {0, 100});
  idle->AddButton();  // nothing to do
  engine::Element* off = Add(&scene.root(), "off", {0, 200});
  off->AddButton().onClick = noop;
  off->button()->interactable = false;
  Add(&scene.root(), "picture", {0, 300});
  const DisplayList before = Looks();
  ASSERT_EQ(before.size(), 4u);
  // The first three heights hit the idle button, the disabled one and the plain picture; 900 hits
  // nothing.
  for (float y : {100.0f, 200.0f, 300.0f, 900.0f}) EXPECT_EQ(Looks(engine::Vec2{0, y}), before) << y;

  const DisplayList lit = Looks(engine::Vec2{0, 0});
  EXPECT_GT(lit[0].glow, 0);
  EXPECT_GT(lit[0].size.x, before[0].size.x);
  for (size_t i = 1; i < 4; ++i) EXPECT_EQ(lit[i], before[i]);

  // The press lands on the idle button, which changes no look of its own, so the list must equal
  // the plain one even with the mouse over the working button.
  scene.PointerDown({0, 100});
  EXPECT_EQ(Looks(engine::Vec2{0, 0}), before) << "while a press lasts, nothing else lights up";
}

TEST_F(DisplayListFixture, AHeldButtonShowsItsPressedPictureWhereTheArtHasOne) {
  for (const auto& [sprite, shown] : {std::pair{"ui/button", "ui/button_pressed"},
                                      {"ui/button_small", "ui/button_small_pressed"}, {"icon/coin", "icon/coin"}}) {
    // A fresh scene for each sprite, because the press is never released.
    engine::Scene fresh;
    engine::Element* button = fresh.root().AddChild(engine::Element::Create("button"));
    button->size = {100, 50};
    button->AddImage().sprite = sprite;
    button->AddButton().onClick = [](const engine::PointerEvent&) {};
    fresh.PointerDown({0, 0});
    DisplayList list;
    BuildDisplayList(fresh, list, PointerLooks(fresh, std::nullopt));
    ASSERT_EQ(list.size(), 1u);
    // A sprite without a pressed picture, like icon/coin, must keep its id instead of naming art
    // that does not exist.
    EXPECT_EQ(list[0].id, shown);
  }
}

TEST_F(DisplayListFixture, EmptyFillAndEmptyTextDrawNothing) {
  engine::Element* gauge = Add(&scene.root(), "gauge");
  gauge->image()->fillMethod = engine::eFillMethod::Radial;
  gauge->image()->fillAmount = 0;
  engine::Element* label = scene.root().AddChild(engine::Element::Create("label"));
  label->AddText();
  // The gauge has a sprite and the label a text component, yet a fill of 0 and an empty string
  // leave nothing to list.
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
  // At 640 x 1136 and full alpha the cover hides the whole canvas, so what was listed before it is
  // dropped. Half alpha or a width of 600 brings the board back.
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
  // The panel spans 230 to 330 across in the mask's space, so it crosses the right edge at 240.
  Add(mask, "panel", {280, 0});
  const DisplayList list = Build();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_FALSE(list[0].clipped) << "the mask itself is not clipped by itself";
  ASSERT_TRUE(list[1].clipped);
  EXPECT_FLOAT_EQ(list[1].clip.x, -240);
  // The clip starts at its lower left corner: the centre at -110 less half the height, 200, gives
  // -310.
  EXPECT_FLOAT_EQ(list[1].clip.y, -310);
  EXPECT_FLOAT_EQ(list[1].clip.w, 480);
  EXPECT_FLOAT_EQ(list[1].clip.h, 400);
}

namespace {

// The texts a list draws, in order, with "|" between them.
std::string Texts(const DisplayList& a_list) {
  std::string texts;
  for (const DrawItem& item : a_list)
    if (item.kind == DrawItem::eKind::Text) texts += (texts.empty() ? "" : "|") + item.id;
  return texts;
}

// A panel's number and kind with the text expected for them; an empty string means that no text is
// listed.
struct PanelCase {
  int number;
  int kind;
  const char* drawn;
};

class PanelNumber : public DisplayListFixture, public ::testing::WithParamInterface<PanelCase> {};

// A panel's number reads as one number: its higher digits and its units digit
// on one line, in one box, at one size.
TEST_P(PanelNumber, IsDrawnAsOneLine) {
  const PanelCase& c = GetParam();
  SaveData::Instance().m_Reborn[static_cast<size_t>(ParamReborn::eType::PaneCount)] = 90;  // up to 999
  // The test loads no template itself, so Panel must already be in the shared library.
  engine::ElementPtr panel = engine::TemplateLibrary::Instance().Instantiate("Panel", &scene.root());
  auto block = BlockObject::Attach(*panel);
  block->SetParam(BlockObject::Param(c.number, c.kind));
  const DisplayList list = Build();
  // Texts puts "|" between items, so 123 drawn in two parts would read "12|3" and fail.
  EXPECT_EQ(Texts(list), c.drawn);
  for (const DrawItem& item : list)
    if (item.kind == DrawItem::eKind::Text) {
      const engine::Element& num = engine::FindChildStrict(panel.get(), "num");
      EXPECT_FLOAT_EQ(item.size.x, num.size.x);
      EXPECT_FLOAT_EQ(item.fontSize, num.text()->fontSize);
      EXPECT_GT(item.minFontSize, 0) << "three digits shrink to fit";
    }
}

// Kind 0 shows 15 but leaves 1 blank, so there it is the number that decides; kind 4 shows nothing
// even for 15.
INSTANTIATE_TEST_SUITE_P(Numbers, PanelNumber,
                         ::testing::Values(PanelCase{1, 0, ""}, PanelCase{7, 1, "7"}, PanelCase{10, 2, "10"},
                                           PanelCase{15, 0, "15"}, PanelCase{88, 3, "88"}, PanelCase{123, 1, "123"},
                                           PanelCase{999, 2, "999"}, PanelCase{15, 4, ""}));

TEST_F(DisplayListFixture, HeldFingerBalloonDrawsItsSumAsOneLine) {
  auto balloon = UIBalloon::Create(&scene.root());
  // Inactive elements are not listed, so the balloon has to be active before its text can be
  // checked.
  balloon->element()->SetActive(true);
  for (const auto& [sum, drawn] : {std::pair{7, "7"}, {10, "10"}, {235, "235"}, {2970, "2970"}}) {
    balloon->m_Num = sum;
    // The sum is stored first and UpdateDisp called after it, before the list is built.
    balloon->UpdateDisp();
    EXPECT_EQ(Texts(Build()), drawn) << sum;
  }
}

}  // namespace

namespace {

TEST_F(DisplayListFixture, TheKeyboardsMarkIsARingInsideItsElementOverWhatIsOnIt) {
  engine::Element* button = Add(&scene.root(), "button", {10, 20});  // 100 x 50 around (10, 20)
  Add(button, "label");
  Add(&scene.root(), "after");
  // The looks are filled in by hand, with only the mark set, so no press or hover changes the
  // items.
  ButtonLooks looks;
  looks.marked = button;
  DisplayList list;
  BuildDisplayList(scene, list, looks);
  // The button, its label, the four bars of the ring, then what follows.
  ASSERT_EQ(list.size(), 7u);
  EXPECT_EQ(list[1].id, "sprite/label");
  EXPECT_EQ(list[6].id, "sprite/after");
  // Starts from extremes beyond any real edge, then widens to the box around the four bars. A
  // Rect's origin is its lower left corner, so its far edges are origin plus size.
  float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
  for (size_t i = 2; i < 6; ++i) {
    EXPECT_EQ(list[i].kind, DrawItem::eKind::Rect);
    left = std::min(left, list[i].origin.x);
    bottom = std::min(bottom, list[i].origin.y);
    right = std::max(right, list[i].origin.x + list[i].size.x);
    top = std::max(top, list[i].origin.y + list[i].size.y);
  }
  // The button reaches from 10 - 50 to 10 + 50 across and from 20 - 25 to 20 + 25 upwards; the
  // ring's outer edge must match it exactly.
  EXPECT_FLOAT_EQ(left, -40);
  EXPECT_FLOAT_EQ(right, 60);
  EXPECT_FLOAT_EQ(bottom, -5);
  EXPECT_FLOAT_EQ(top, 45);
  // Without a mark the picture is the plain one.
  EXPECT_EQ(Build().size(), 3u);
}

}  // namespace
