// The waits of the flow: where each step of a wait leads, and what the
// drivers and the bot are told at each step.

#include <gtest/gtest.h>

#include <string>

#include "fight/Wait.h"

namespace {

using fight::Wait;
using Step = Wait::Step;

// A wait at each step, reached the way the flow reaches it, and the step's name.
Wait At(Step a_step) {
  const Wait reached[] = {Wait(),
                          Wait::ForTouch(),
                          Wait::ForTouch().Decided(false),
                          Wait::ForTouch().Decided(false).Told(),
                          Wait::ForWindow(),
                          Wait::ForVideo()};
  return reached[static_cast<size_t>(a_step)];
}

std::string Name(Step a_step) {
  const char* const names[] = {"None", "Decide", "Tell", "Touch", "Window", "Video"};
  return names[static_cast<size_t>(a_step)];
}

TEST(WaitTest, EachStepLeadsWhereTheFlowGoesNext) {
  struct Case {
    Step from;
    Step decidedNothingFirst;
    Step decidedSomethingFirst;
    Step told;
    Step closed;
  };
  const Case cases[] = {
      // Nothing before the player: the tip is told, then the taps are taken
      // until something comes first.
      {Step::Decide, Step::Tell, Step::None, Step::Decide, Step::Decide},
      {Step::Tell, Step::Tell, Step::Tell, Step::Touch, Step::Tell},
      {Step::Touch, Step::Touch, Step::None, Step::Touch, Step::Touch},
      // A window or a video ends only when it is closed or answered.
      {Step::Window, Step::Window, Step::Window, Step::Window, Step::None},
      {Step::Video, Step::Video, Step::Video, Step::Video, Step::None},
      {Step::None, Step::None, Step::None, Step::None, Step::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Name(c.from));
    const Wait from = At(c.from);
    ASSERT_EQ(from.step(), c.from);
    EXPECT_EQ(Name(from.Decided(false).step()), Name(c.decidedNothingFirst));
    EXPECT_EQ(Name(from.Decided(true).step()), Name(c.decidedSomethingFirst));
    EXPECT_EQ(Name(from.Told().step()), Name(c.told));
    EXPECT_EQ(Name(from.Closed().step()), Name(c.closed));
  }
}

TEST(WaitTest, OnlyTheTapsStepWaitsForATouch) {
  struct Case {
    Step step;
    bool waitsForTouch;
    bool showsWindow;
    bool playsVideo;
    bool ended;
  };
  const Case cases[] = {
      {Step::None, false, false, false, true},   {Step::Decide, false, false, false, false},
      {Step::Tell, false, false, false, false},  {Step::Touch, true, false, false, false},
      {Step::Window, false, true, false, false}, {Step::Video, false, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Name(c.step));
    const Wait wait = At(c.step);
    EXPECT_EQ(wait.WaitsForTouch(), c.waitsForTouch);
    EXPECT_EQ(wait.ShowsWindow(), c.showsWindow);
    EXPECT_EQ(wait.PlaysVideo(), c.playsVideo);
    EXPECT_EQ(wait.Ended(), c.ended);
  }
}

}  // namespace
