/*
 * Tests the open, show, close and end cycle that timed windows share, using a bare window with
 * short animations. The rules given at construction decide when the countdown runs, whether the
 * element is removed at the end, and which sound goes with closing. The countdown runs only in
 * Showing, and Closing follows when it has fallen below zero. Frames last 1/16 s, which is exact
 * in binary, so the expected frame counts are exact too.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ScreenStage.h"
#include "ui/WindowCycle.h"

using SE = SoundID::SE;
using testsupport::ScreenStage;

namespace {

// A window with no content of its own: "in" and "out" take a quarter second.
class PlainWindow : public WindowCycle {
 public:
  PlainWindow(Rules a_rules, float a_deadTime) : WindowCycle(a_rules, a_deadTime) {}
};

// Builds the holder, gives it an animator and then adds the window. The animator must exist before
// m_Anim is pointed at it, and m_Anim must be set before the first frame. The quarter-second "in"
// and "out" take about four frames each.
std::shared_ptr<PlainWindow> MakeWindow(ScreenStage& a_stage, WindowCycle::Rules a_rules, float a_deadTime) {
  engine::Element* holder = a_stage.Holder("window");
  auto states = std::make_shared<std::vector<engine::AnimState>>(std::vector<engine::AnimState>{
      {"in", 0.25f, false, {}}, {"stay", 1, true, {}}, {"out", 0.25f, false, {}}});
  holder->SetAnimator(states);
  auto window = holder->AddBehaviour<PlainWindow>(a_rules, a_deadTime);
  window->m_Anim = holder->animator();
  return window;
}

// Counts down only after Close has been called, and removes its element at the end.
const WindowCycle::Rules kWindow{WindowCycle::eCountdown::OnceClosed, WindowCycle::eOnEnd::Remove, SE::COUNT};

}  // namespace

struct CloseDelay {
  float delay;
  int outOnShowingFrame;  // 1 = the first frame after the opening ended
};

class WindowCycleClose : public ::testing::TestWithParam<CloseDelay> {};

// The countdown is tested before it is decremented, so "out" starts on the
// first frame by which more than the delay has been subtracted.
TEST_P(WindowCycleClose, OutStartsOnTheFrameAfterMoreThanTheDelayHasPassed) {
  ScreenStage stage;
  auto window = MakeWindow(stage, kWindow, 0);
  // Close is called before the opening has even started. The delay still counts from Showing,
  // which is why the opening's length does not appear in the expected frames.
  window->Close(GetParam().delay);
  ASSERT_GT(stage.FramesUntil([&] { return window->m_Act00 == WindowCycle::Showing; }), 0);
  EXPECT_EQ(window->element()->animator()->CurrentState(), "stay");
  // For a delay of 0.2, four frames subtract 0.25 and leave -0.05, and the fifth finds it below
  // zero and closes. For three whole frames the third leaves exactly 0, the fourth goes below, and
  // the fifth closes.
  const int frames = stage.FramesUntil([&] { return window->m_Act00 == WindowCycle::Closing; });
  EXPECT_EQ(frames, GetParam().outOnShowingFrame);
  EXPECT_EQ(window->element()->animator()->CurrentState(), "out");
}

INSTANTIATE_TEST_SUITE_P(Delays, WindowCycleClose,
                         ::testing::Values(CloseDelay{0, 2},                       // at once: the second frame
                                           CloseDelay{3 * ScreenStage::kDt, 5},    // landing exactly is not past it
                                           CloseDelay{0.2f, 5},                    // 3.2 frames
                                           CloseDelay{2, 34}),
                         [](const auto& a_info) { return "Case" + std::to_string(a_info.index); });

TEST(WindowCycle, AWindowNobodyClosesStaysOpenAndATimedOneClosesByItself) {
  ScreenStage stage;
  // Its delay is already 0, so it would close almost at once if its countdown ran without Close.
  auto window = MakeWindow(stage, kWindow, 0);
  auto timed = MakeWindow(stage, {WindowCycle::eCountdown::Always, WindowCycle::eOnEnd::Stay, SE::COUNT}, 1);
  // 200 frames are 12.5 seconds, far more than the timed window's opening, one-second stay and
  // closing together.
  for (int i = 0; i < 200; ++i) stage.Frame();
  EXPECT_EQ(window->m_Act00, WindowCycle::Showing);
  EXPECT_FALSE(window->IsEnd());
  EXPECT_TRUE(timed->IsEnd());
  EXPECT_EQ(timed->m_Act00, WindowCycle::Ended);
}

TEST(WindowCycle, EndingRemovesOnlyWindowsThatRemoveThemselves) {
  ScreenStage stage;
  auto removing = MakeWindow(stage, kWindow, 0);
  auto staying = MakeWindow(stage, {WindowCycle::eCountdown::OnceClosed, WindowCycle::eOnEnd::Stay, SE::COUNT}, 0);
  engine::ElementRef removingElement = removing->element();
  engine::ElementRef stayingElement = staying->element();
  engine::BehaviourRef<PlainWindow> removingRef = removing;
  // The test gives up its own shared pointer, which could otherwise keep the window alive after
  // its element is gone.
  removing.reset();
  removingRef->Close(0);
  staying->Close(0);
  ASSERT_GT(stage.FramesUntil([&] { return staying->IsEnd(); }), 0);
  // One extra frame gives the removal time to take effect before the refs are read.
  stage.Frame();
  EXPECT_FALSE(removingElement) << "a window that removes itself is gone once closed";
  EXPECT_FALSE(removingRef);
  EXPECT_TRUE(stayingElement) << "an announcement waits for the battle flow to remove it";
}

TEST(WindowCycle, TheClosingSoundPlaysOnceAsOutStarts) {
  ScreenStage stage;
  auto window = MakeWindow(stage, {WindowCycle::eCountdown::OnceClosed, WindowCycle::eOnEnd::Stay, SE::ZAM_SE_BUTTONCLOSE}, 0);
  stage.FramesUntil([&] { return window->m_Act00 == WindowCycle::Showing; });
  window->Close(0.5f);
  // Stops on the last Showing frame, when the countdown is already negative but has not been
  // tested again. With 0.5 s, eight frames reach 0 and the ninth goes below, so the sound is due
  // on the next one.
  stage.FramesUntil([&] { return window->m_Act00 == WindowCycle::Showing && window->m_DeadTime < 0; });
  EXPECT_TRUE(stage.TakeEffects().empty());
  stage.Frame();
  EXPECT_EQ(window->m_Act00, WindowCycle::Closing);
  EXPECT_EQ(stage.TakeEffects(), std::vector<SE>{SE::ZAM_SE_BUTTONCLOSE});
  stage.FramesUntil([&] { return window->IsEnd(); });
  EXPECT_TRUE(stage.TakeEffects().empty());
}
