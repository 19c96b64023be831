/*
 * Checks the small pop-ups drawn over the battle: a balloon with a sum, a combo text and a damage
 * figure. Each test creates its pop-up on a layer under the scene root, runs frames by hand and
 * reads the texts, positions or sounds that result. The balloon is reused, shown and hidden on
 * demand, while the other two are built by their first frame and destroy themselves. Sounds are
 * observed through a recording backend, which a test must set up together with SoundMgr before the
 * balloon appears.
 */
#include <string>

#include "HudFixture.h"
#include "sound/RecordingAudioBackend.h"
#include "sound/SoundMgr.h"
#include "ui/UIBalloon.h"
#include "ui/UICombo.h"
#include "ui/UIFaceDamage.h"

namespace {

struct PopupTest : testsupport::HudFixture {
  engine::Element* layer = nullptr;
  // The pop-ups get a layer of their own, so the last test can show that nothing is left behind by
  // finding it empty.
  void SetUp() override { layer = scene.root().AddChild(engine::Element::Create("UICanvas")); }
};

TEST_F(PopupTest, BalloonShowsTheSumAsAPanelDoes) {
  auto balloon = UIBalloon::Create(layer);
  engine::Element* root = balloon->element();
  EXPECT_FALSE(root->activeSelf()) << "hidden until a long press";
  struct Case {
    int32_t sum;
    const char* units;
    const char* higher;
  };
  // The last digit goes to "num" and the digits before it to "text": 235 gives "5" and "23". A
  // single digit leaves "text" empty rather than "0", while 10 keeps its 0 as the last digit.
  const Case cases[] = {{7, "7", ""}, {10, "0", "1"}, {235, "5", "23"}};
  for (const Case& c : cases) {
    balloon->m_Num = c.sum;
    balloon->UpdateDisp();
    EXPECT_EQ(TextOf(root, "num"), c.units) << c.sum;
    EXPECT_EQ(TextOf(root, "text"), c.higher) << c.sum;
  }
}

TEST_F(PopupTest, BalloonTapsOnItsFirstShownFrame) {
  RecordingAudioBackend output{[](AudioClipId) { return 0.5f; }};
  scene.root().AddChild(engine::Element::Create("Sound"))->AddBehaviour<SoundMgr>(output);
  auto balloon = UIBalloon::Create(layer);
  Frame();
  // Drops what the start-up frame recorded, when the balloon was still hidden.
  output.ClearCalls();
  balloon->element()->SetActive(true);
  Frame();
  bool tapped = false;
  // The test does not fix which effect channel plays the tap, so it looks through them all.
  for (int ch = 0; ch < AudioBackend::kEffectChannels; ++ch) {
    const auto& channel = static_cast<RecordingAudioBackend::Channel&>(output.Effect(ch));
    tapped = tapped || (channel.IsPlaying() &&
                        channel.clip() == AudioClipId::Se(SoundID::SE::ZAM_SE_BUTTONTAP));
  }
  EXPECT_TRUE(tapped);
}

// A held group's sum follows the pressed panel, which sits on another layer,
// and taps once each time the balloon comes up.
TEST_F(PopupTest, BalloonShowsTheHeldSumOverItsPanelAndTapsAsItAppears) {
  RecordingAudioBackend output{[](AudioClipId) { return 0.5f; }};
  scene.root().AddChild(engine::Element::Create("Sound"))->AddBehaviour<SoundMgr>(output);
  engine::Element* board = scene.root().AddChild(engine::Element::Create("Board"));
  // The offsets add up to (-40, -180) from the scene root. A balloon that copied the panel's local
  // position would land at (-80, 120) instead, so the two layers make the difference visible.
  board->localPosition = {40, -300};
  engine::Element* panel = board->AddChild(engine::Element::Create("2_3"));
  panel->localPosition = {-80, 120};
  auto balloon = UIBalloon::Create(layer);
  Frame();
  // Counts the tap sounds since the previous count and then clears the record, so each use covers
  // only the steps in between.
  auto taps = [&] {
    int n = 0;
    for (const std::string& call : output.calls())
      if (call.find(" play Se" + std::to_string(static_cast<int>(SoundID::SE::ZAM_SE_BUTTONTAP))) !=
          std::string::npos)
        ++n;
    output.ClearCalls();
    return n;
  };
  // Throws away anything recorded before the balloon is first shown.
  taps();
  engine::Element* root = balloon->element();
  balloon->ShowSum(23, panel);
  EXPECT_TRUE(root->activeSelf());
  EXPECT_EQ(root->WorldPosition(), panel->WorldPosition());
  EXPECT_EQ(TextOf(root, "num"), "3");
  EXPECT_EQ(TextOf(root, "text"), "2");
  Frame();
  EXPECT_GE(taps(), 1) << "it came up";
  balloon->ShowSum(24, panel);
  // Only the number changes while the balloon is up; changing from 23 to 24 must not sound again.
  EXPECT_EQ(taps(), 0) << "it stays up";
  EXPECT_EQ(TextOf(root, "num"), "4");
  balloon->Hide();
  EXPECT_FALSE(root->activeSelf());
  balloon->ShowSum(9, panel);
  // Counted without running a frame, so the sound has to start inside ShowSum itself.
  EXPECT_EQ(taps(), 1) << "up again";
}

TEST_F(PopupTest, ComboTextOnlyForARunOfTwoOrMore) {
  // A run of one still creates the pop-up, but with an empty text.
  const std::pair<int32_t, const char*> cases[] = {{1, ""}, {2, "2 COMBO!!"}, {12, "12 COMBO!!"}};
  for (const auto& [val, shown] : cases) {
    auto combo = UICombo::Create(layer, val);
    Frame();
    ASSERT_TRUE(combo->m_goUICombo) << val;
    EXPECT_EQ(combo->m_goUICombo->parent(), combo->element());
    EXPECT_EQ(TextOf(combo->element(), "text"), shown) << val;
  }
}

TEST_F(PopupTest, FaceDamageShowsTheDamageWhereTheFaceIs) {
  auto damage = UIFaceDamage::Create(layer, 1234, {0, 380});
  Frame();
  EXPECT_EQ(TextOf(damage->element(), "text_damage"), "1234");
  EXPECT_EQ(damage->element()->WorldPosition(), (engine::Vec2{0, 380}));
  ASSERT_TRUE(damage->m_Anim);
  EXPECT_NE(damage->m_Anim->animator(), nullptr);
}

// Frames of 1/4 s from the first one, which builds the pop-up: three frames
// leave it on screen, the fourth completes its second.
TEST_F(PopupTest, PopUpsRemoveThemselvesAfterOneSecond) {
  // ElementRef turns false once its element is destroyed, so the checks below can be made after
  // the pop-ups are gone.
  engine::ElementRef combo = UICombo::Create(layer, 3)->element();
  engine::ElementRef damage = UIFaceDamage::Create(layer, 99, {})->element();
  for (int i = 0; i < 3; ++i) {
    Frame(0.25f);
    EXPECT_TRUE(combo) << "frame " << i;
    EXPECT_TRUE(damage) << "frame " << i;
  }
  Frame(0.25f);
  EXPECT_FALSE(combo);
  EXPECT_FALSE(damage);
  EXPECT_EQ(layer->childCount(), 0u);
}

}  // namespace
