// The finger on the board's panels: which presses make a tap, the held sum's
// clock, and a tap made on the locked board kept for the moment it settles.

#include <gtest/gtest.h>

#include "boardview/BoardPointer.h"
#include "engine/Behaviour.h"
#include "engine/Time.h"

namespace {

// The engine clock is global, so it is reset on both sides of a test and a time set by At cannot
// leak into the next one.
class BoardPointerTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Time::Reset(); }
  // Takes an absolute time, not a step. A test puts the clock at 10, taps, then moves it to 10.05
  // or 10.25, and the difference is the age of the kept tap.
  void TearDown() override { engine::Time::Reset(); }
  // The driver's clock stands at a_realtime.
  static void At(double a_realtime) { engine::Time::BeginFrame(1.0f / 60, a_realtime); }
  BoardPointer m_Pointer;
};

TEST_F(BoardPointerTest, OnlyAPressLetGoOnItsPanelMakesATap) {
  struct Case {
    const char* name;
    bool open, slidOff;
    bool tap;
  };
  for (const Case& c :
       {Case{"let go", true, false, true}, Case{"slid off first", true, true, false},
        Case{"locked board", false, false, false}}) {
    BoardPointer pointer;
    if (c.open) pointer.Open();
    EXPECT_EQ(pointer.Down({2, 1}, 7, {12, 34}), c.open) << c.name;
    EXPECT_EQ(pointer.press().down, c.open) << c.name;
    // Sliding off comes before Up, as it would on screen. The Click below is sent all the same, so
    // it is the cancelled press that has to stop the tap.
    if (c.slidOff) pointer.Exit();
    pointer.Up();
    pointer.Click({2, 1});
    EXPECT_EQ(pointer.PendingTap().has_value(), c.tap) << c.name;
    EXPECT_EQ(pointer.TakeTap(),
              c.tap ? std::optional<board::Cell>(board::Cell{2, 1}) : std::nullopt)
        << c.name;
    EXPECT_FALSE(pointer.PendingTap()) << c.name << ": a tap is played once";
    EXPECT_FALSE(pointer.press().cancelled) << c.name << ": the next press starts afresh";
  }
}

TEST_F(BoardPointerTest, AHeldSumShowsAfterThreeTenthsAndSpendsThePress) {
  struct Case {
    const char* name;
    int32_t sum;
    float held;
    bool shown;
  };
  for (const Case& c : {Case{"not yet", 13, 0.2f, false}, Case{"shown", 13, 0.35f, true},
                        // A panel without a group shows no sum however long it is held.
                        Case{"no group", 0, 1, false}}) {
    BoardPointer pointer;
    pointer.Open();
    pointer.Down({0, 0}, c.sum, {});
    // The time is fed in two halves to show that it adds up across calls: 0.175 + 0.175 passes
    // 0.3, though neither half does alone.
    pointer.Hold(c.held / 2);
    pointer.Hold(c.held / 2);
    EXPECT_EQ(pointer.ShowsHeldSum(), c.shown) << c.name;
    if (c.sum != 0 && !c.shown) {
      EXPECT_NEAR(pointer.UntilHeldSum(), 0.3f - c.held, 1e-6) << c.name;
    }
    // The spent press waits for nothing more.
    if (c.shown) {
      EXPECT_EQ(pointer.UntilHeldSum(), engine::Behaviour::kNoWake) << c.name;
    }
    pointer.Up();
    pointer.Click({0, 0});
    // The panel without a group was held for a full second and still makes its tap, because no sum
    // was shown to spend the press.
    EXPECT_EQ(pointer.PendingTap().has_value(), !c.shown)
        << c.name << ": letting go after the sum was shown makes no move";
  }
}

TEST_F(BoardPointerTest, AFreshBoardForgetsTheHeldPress) {
  m_Pointer.Open();
  m_Pointer.Down({0, 0}, 13, {});
  m_Pointer.Hold(0.1f);
  // Leaving without an Up gives Forget three things to clear: the press, its cancelled mark and
  // the 0.1 s already held.
  m_Pointer.Exit();
  m_Pointer.Forget();
  EXPECT_FALSE(m_Pointer.press().down || m_Pointer.press().cancelled);
  EXPECT_EQ(m_Pointer.press().heldFor, 0);
}

TEST_F(BoardPointerTest, ATapOnTheLockedBoardIsPlayedOnlyWhenItOpensSoonAfter) {
  struct Case {
    const char* name;
    double openedAfter;
    bool held, tapWaiting;
    bool played;
  };
  for (const Case& c :
       {Case{"at once", 0.05, false, false, true}, Case{"at the limit", 0.2, false, false, true},
        Case{"too late", 0.25, false, false, false},
        Case{"a window holds the fight", 0.05, true, false, false},
        Case{"a tap already waits", 0.05, false, true, false}}) {
    BoardPointer pointer;
    // This tap is made while the board is open and has to outlast the Lock, so that the later tap
    // on {3, 2} finds the place taken.
    if (c.tapWaiting) {
      pointer.Open();
      pointer.Click({0, 0});
      pointer.Lock();
    }
    At(10);
    pointer.Down({3, 2}, 5, {});
    pointer.Click({3, 2});
    EXPECT_FALSE(pointer.press().down) << c.name << ": the locked board takes no press";
    EXPECT_TRUE(pointer.KeepsATap()) << c.name;
    // Opening 0.2 s after the tap is still in time, 0.25 s is not.
    At(10 + c.openedAfter);
    pointer.Open();
    pointer.PlayKeptTap(c.held);
    EXPECT_FALSE(pointer.KeepsATap()) << c.name << ": played or let go, never kept for later";
    // An empty optional is unequal to any cell, so having no pending tap and having a different
    // one both count as not played.
    EXPECT_EQ(pointer.PendingTap() == (board::Cell{3, 2}), c.played) << c.name;
  }
}

TEST_F(BoardPointerTest, OnlyTheLatestKeptTapIsPlayed) {
  At(10);
  m_Pointer.Click({0, 0});
  At(10.1);
  m_Pointer.Click({1, 1});
  // The first tap is only 0.15 s old here, within the 0.2 s allowed. It is therefore lost to the
  // second tap replacing it, not to its age.
  At(10.15);
  m_Pointer.Open();
  m_Pointer.PlayKeptTap(false);
  EXPECT_EQ(m_Pointer.PendingTap(), (board::Cell{1, 1}));
}

}  // namespace
