// The waits of the flow: where each step of a wait leads, and what the
// drivers and the bot are told at each step.

#include <gtest/gtest.h>

#include <string>

#include "fight/Wait.h"

namespace {

using fight::Wait;
using Step = Wait::Step;

// A wait at a given step, reached the way the flow reaches it.
Wait At(Step a_step) {
  switch (a_step) {
    case Step::None: return Wait();
    case Step::Decide: return Wait::ForTouch();
    case Step::Tell: return Wait::ForTouch().Decided(false);
    case Step::Touch: return Wait::ForTouch().Decided(false).Told();
    case Step::Window: return Wait::ForWindow();
    case Step::Video: return Wait::ForVideo();
  }
  return Wait();
}

const char* Name(Step a_step) {
  switch (a_step) {
    case Step::None: return "None";
    case Step::Decide: return "Decide";
    case Step::Tell: return "Tell";
    case Step::Touch: return "Touch";
    case Step::Window: return "Window";
    case Step::Video: return "Video";
  }
  return "?";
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
    EXPECT_EQ(Name(from.Decided(false).step()), std::string(Name(c.decidedNothingFirst)));
    EXPECT_EQ(Name(from.Decided(true).step()), std::string(Name(c.decidedSomethingFirst)));
    EXPECT_EQ(Name(from.Told().step()), std::string(Name(c.told)));
    EXPECT_EQ(Name(from.Closed().step()), std::string(Name(c.closed)));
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
      {Step::None, false, false, false, true},    {Step::Decide, false, false, false, false},
      {Step::Tell, false, false, false, false},   {Step::Touch, true, false, false, false},
      {Step::Window, false, true, false, false},  {Step::Video, false, false, true, false},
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
