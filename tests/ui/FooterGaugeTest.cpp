/*
 * Drives the footer's hearts and skill gauge and the header's two countdown gauges through their
 * setters, then reads back the elements those setters should have changed. Each test instantiates
 * its own template under the fixture's scene and gives an element of it to the widget. No test
 * here runs a frame, so each checked effect has to come straight from the calls made on the
 * widget.
 */
#include <string>

#include "HudFixture.h"
#include "ui/UIGaugeSkill.h"
#include "ui/UILeftGauge.h"
#include "ui/UIPCGauge.h"

namespace {

using FooterGaugeTest = testsupport::HudFixture;

TEST_F(FooterGaugeTest, HeartsShowFullUpToTheLifeLeft) {
  engine::Element* root = Make("GameFooter");
  UIPCGauge hearts(root);
  // One widget goes through all six values, so each step also has to switch off an overlay that
  // the step before left on. At 2, hp0off and hp1off are inactive while hp2off to hp4off are
  // active.
  for (int32_t hp = 0; hp <= 5; ++hp) {
    hearts.SetVal(hp);
    for (int i = 0; i < 5; ++i)
      EXPECT_EQ(Find(root, "hp" + std::to_string(i) + "off").activeSelf(), i >= hp)
          << hp << " hearts, heart " << i;
  }
}

TEST_F(FooterGaugeTest, SkillGaugeIsTappableFromExactlyItsCost) {
  engine::Element* root = Make("SkillGauge");
  UIGaugeSkill gauge(root);
  struct Case {
    int32_t charge;
    bool usable;
    float fill;
  };
  // 29 of 30 is one short and fills 29/30; 30 is the first usable charge. At 45 the fill stops at
  // 1 while the text still reads 45.
  const Case cases[] = {{0, false, 0}, {29, false, 29.0f / 30}, {30, true, 1}, {45, true, 1}};
  for (const Case& c : cases) {
    gauge.SetNumUp(c.charge);
    gauge.SetNumDown(30);
    gauge.CheckUse();
    EXPECT_EQ(root->button()->interactable, c.usable) << c.charge;
    EXPECT_EQ(Find(root, "rim").activeSelf(), c.usable) << c.charge;
    EXPECT_TRUE(Find(root, "gauge").activeSelf());
    EXPECT_FLOAT_EQ(Find(root, "gauge").image()->fillAmount, c.fill) << c.charge;
    EXPECT_EQ(TextOf(root, "text_num0"), std::to_string(c.charge));
    EXPECT_EQ(TextOf(root, "text_num1"), "30");
  }
}

TEST_F(FooterGaugeTest, SkillGaugeGoesDarkWhileAnotherSkillIsArmed) {
  engine::Element* root = Make("SkillGauge");
  UIGaugeSkill gauge(root);
  gauge.SetNumUp(50);
  gauge.SetNumDown(20);
  gauge.CheckUse();
  // 50 against a cost of 20 is affordable, so the dark state can only come from this call. Exec
  // then has to restore the gauge with no further SetNumUp, SetNumDown or CheckUse.
  gauge.ExecNoSkill();
  EXPECT_FALSE(root->button()->interactable);
  EXPECT_FALSE(Find(root, "rim").activeSelf());
  EXPECT_FALSE(Find(root, "gauge").activeSelf());
  gauge.Exec();
  EXPECT_TRUE(root->button()->interactable);
  EXPECT_TRUE(Find(root, "gauge").activeSelf());
}

// The bars grow outwards from the face: the marker rides the tip, which is at
// its laid-out place when the bar is full.
TEST_F(FooterGaugeTest, CountdownMarkerRidesTheTipOfTheBar) {
  engine::Element* header = Make("GameHeader");
  struct Case {
    const char* name;
    bool isLeft;
    float v;
  };
  const Case cases[] = {{"left_gauge", true, 1},       {"left_gauge", true, 0.25f},
                        {"left_gauge", true, 0},       {"right_gauge", false, 1},
                        {"right_gauge", false, 0.25f}, {"right_gauge", false, 0}};
  for (const Case& c : cases) {
    engine::Element& root = Find(header, c.name);
    const engine::Element& bar = Find(&root, "gauge");
    const engine::Element& dot = Find(&root, "dot");
    // Both are copied before SetSacle moves anything, because bar and dot refer to the live
    // elements.
    const float width = bar.size.x, startX = dot.localPosition.x;
    UILeftGauge gauge(&root, c.isLeft);
    gauge.SetSacle(c.v);
    // The bar's free end, laid out as the template draws it.
    const float barEnd = bar.localPosition.x + (c.isLeft ? -1.0f : 1.0f) * width * c.v;
    EXPECT_FLOAT_EQ(bar.localScale.x, c.v) << c.name << " " << c.v;
    EXPECT_FLOAT_EQ(dot.localPosition.x, barEnd) << c.name << " " << c.v;
    EXPECT_FLOAT_EQ(dot.localPosition.y, 0);
    // The cases share one header, so this also puts the marker back for the next case on the same
    // gauge. Without it, that case would take startX from a marker already moved.
    gauge.SetSacle(1);
    EXPECT_FLOAT_EQ(dot.localPosition.x, startX);
  }
}

TEST_F(FooterGaugeTest, CountdownGaugeHidesBarAndMarkerButKeepsItsIcon) {
  engine::Element* header = Make("GameHeader");
  engine::Element& root = Find(header, "right_gauge");
  UILeftGauge gauge(&root, false);
  gauge.SetVisible(false);
  EXPECT_FALSE(Find(&root, "gauge").activeSelf());
  EXPECT_FALSE(Find(&root, "dot").activeSelf());
  EXPECT_TRUE(Find(&root, "roll").activeSelf());
  gauge.SetVisible(true);
  EXPECT_TRUE(Find(&root, "dot").activeSelf());
}

}  // namespace
