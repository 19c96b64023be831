/*
 * Runs the notification window from pop-in to removal and checks its text, icon, countdown, tap
 * guard and sounds. The content and switches are set between Create and the first frame, which
 * puts them on screen and plays the chime. After that the window stays until a close is requested,
 * counts down, plays "out" and removes itself along with its holder.
 */
#include <gtest/gtest.h>

#include "ScreenStage.h"
#include "text/TextObj.h"
#include "ui/UIInfoWindow.h"

using SE = SoundID::SE;
using testsupport::ScreenStage;

TEST(InfoWindow, ClosedAfterTwoSecondsItStaysOpenJustOverTwoSecondsThenGoes) {
  ScreenStage stage;
  // Held as a ref, not a plain pointer, because the window removes this element and the test must
  // be able to see it go.
  engine::ElementRef holder = stage.Holder("Info");
  engine::BehaviourRef<UIInfoWindow> window = UIInfoWindow::Create(holder.get());
  window->m_Close = true;
  window->m_DeadTime = 2;
  window->m_TitleText->SetData(TextData::eID::ZAM_NOTIFY_TRESURE_000);
  window->m_MainText->SetData(TextData::eID::ZAM_NOTIFY_TRESURE_005);
  // The number replaces the [0] mark in the main text, giving "+ 120".
  window->m_MainText->AddTag("[0]", 120);
  window->SetSprite(ResMgr::GetInstance()->GetAdsItemIcon(ResMgr::eAdsItem::Coin));

  stage.Frame();
  EXPECT_FALSE(window->IsOpenEnd()) << "still popping in";
  EXPECT_EQ(window->m_TitleText->text(), "COINS");
  EXPECT_EQ(window->m_MainText->text(), "+ 120");
  EXPECT_EQ(window->m_Image->sprite, "icon/item/0");
  ASSERT_GT(stage.FramesUntil([&] { return window->IsOpenEnd(); }), 0);
  // Counting starts once the window is open, so the pop-in does not use up the two seconds.
  const int open = stage.FramesUntil([&] { return window->m_Anim->CurrentState() == "out"; });
  EXPECT_GT(open * ScreenStage::kDt, 2);
  EXPECT_LE(open * ScreenStage::kDt, 2 + 2 * ScreenStage::kDt);
  EXPECT_TRUE(holder);
  ASSERT_GT(stage.FramesUntil([&] { return !holder; }), 1) << "the window removes itself after \"out\"";
  EXPECT_FALSE(window);
}

TEST(InfoWindow, StaysOpenUntilToldToCloseAndATapMayCloseItAfterASecondOfCountdown) {
  ScreenStage stage;
  auto window = UIInfoWindow::Create(stage.Holder("Info"));
  // 160 frames of 1/16 s make ten seconds.
  for (int i = 0; i < 160; ++i) stage.Frame();
  EXPECT_TRUE(window->IsOpenEnd()) << "ten seconds on, nobody closed it";
  EXPECT_FALSE(window->IsCloseOk()) << "the tap guard only runs with the countdown";
  // Five seconds is longer than the one-second guard, so the window is still open when a tap
  // becomes acceptable.
  window->Close(5);
  const int guarded = stage.FramesUntil([&] { return window->IsCloseOk(); });
  EXPECT_EQ(guarded, 16) << "one second of countdown";
  EXPECT_TRUE(window->IsOpenEnd());
}

// Whether the chime is switched on, and the exact list of sounds expected on the first frame.
struct InfoSoundCase {
  bool seUse;
  std::vector<SE> played;
};

class InfoWindowSound : public ::testing::TestWithParam<InfoSoundCase> {};

TEST_P(InfoWindowSound, ChimesOnItsFirstFrameOnlyWhenAskedAndCloseSilently) {
  ScreenStage stage;
  auto window = UIInfoWindow::Create(stage.Holder("Info"));
  window->m_SEUse = GetParam().seUse;
  EXPECT_TRUE(stage.TakeEffects().empty());
  stage.Frame();
  EXPECT_EQ(stage.TakeEffects(), GetParam().played);
  window->Close(0);
  // Sounds gather over the whole countdown and exit, so the empty list below covers every frame up
  // to the end.
  stage.FramesUntil([&] { return window->IsEnd(); });
  EXPECT_TRUE(stage.TakeEffects().empty());
}

INSTANTIATE_TEST_SUITE_P(Switch, InfoWindowSound,
                         ::testing::Values(InfoSoundCase{true, {SE::ZAM_SE_NOTIFY_AN2}}, InfoSoundCase{false, {}}));
