/*
 * Drives the sponsor break through simulated frames and checks how it ends: by sitting out the
 * countdown, by the skip button or by the back key. The fixture owns a scene and a clock. Each
 * test shows the break with a callback that records the result, advances frames, then looks up
 * elements by name in the scene to see what is on screen. The last test runs the service inside a
 * real game host instead, to check who receives the back key.
 */
#include <gtest/gtest.h>

#include <optional>

#include "FreshGame.h"
#include "SleepingDriver.h"
#include "SponsorBreak.h"
#include "engine/ElementSearch.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "game/GameHost.h"

namespace {

using eResult = VideoAdsProvider::eResult;

class SponsorBreakTest : public ::testing::Test {
 protected:
  // Runs frames of a_dt seconds until a_seconds have passed, a_steps game
  // steps a frame as the fast pace takes them (each of a_dt, at the same
  // real time).
  void Run(float a_seconds, float a_dt = 0.25f, int a_steps = 1) {
    // The small slack keeps float rounding in t from adding an extra frame. Run(1.0f) at 0.25
    // gives four frames; a length that is no multiple of a_dt runs over to the next whole frame.
    for (float t = 0; t < a_seconds - 1e-4f; t += a_dt) {
      // Advances once per frame, outside the step loop, and carries on across calls to Run.
      m_Clock += a_dt;
      for (int i = 0; i < a_steps; ++i) {
        engine::Time::BeginFrame(a_dt, m_Clock, i, a_steps);
        m_Scene.Update();
      }
    }
  }
  engine::Element* SkippedNotice() { return engine::SearchChild(&m_Scene.root(), "SponsorBreakSkipped"); }
  engine::Element* Break() { return engine::SearchChild(&m_Scene.root(), "SponsorBreak"); }

  testsupport::FreshGame m_Game;
  engine::Scene m_Scene;
  double m_Clock = 0;
  SponsorBreak m_Service;
  std::optional<eResult> m_Result;
  // Counts calls because a second one with the same result would leave m_Result unchanged.
  int m_Calls = 0;
  VideoAdsProvider::ResultCallback m_Done = [this](eResult a_result) {
    m_Result = a_result;
    ++m_Calls;
  };
};

TEST_F(SponsorBreakTest, SittingTheCountdownOutFinishesOnce) {
  ASSERT_TRUE(m_Service.IsReady());
  m_Service.Show(m_Done);
  ASSERT_NE(Break(), nullptr);
  Run(SponsorBreak::kLength - 0.5f);
  EXPECT_FALSE(m_Result.has_value());
  Run(1.0f);
  EXPECT_EQ(m_Result, eResult::Finished);
  // Keeps running well past the end, so that a repeated callback would show in m_Calls.
  Run(SponsorBreak::kLength);
  EXPECT_EQ(m_Calls, 1);
  EXPECT_EQ(Break(), nullptr);
}

TEST_F(SponsorBreakTest, SkipEndsItAtOnceAsSkipped) {
  m_Service.Show(m_Done);
  Run(1.0f);
  engine::Element* skip = engine::SearchChild(Break(), "btn_skip");
  ASSERT_NE(skip, nullptr);
  // The button reached through the scene's own pointer, as a player taps it.
  const engine::Rect r = skip->WorldRect();
  const engine::Vec2 centre{r.x + r.w / 2, r.y + r.h / 2};
  m_Scene.PointerDown(centre);
  m_Scene.PointerUp(centre);
  // No frame runs after the release, so the result must arrive within PointerUp itself.
  EXPECT_EQ(m_Result, eResult::Skipped);
  Run(SponsorBreak::kSkippedNoticeLength - 0.5f);
  ASSERT_NE(SkippedNotice(), nullptr) << "a skip says the reward was let go";
  EXPECT_EQ(engine::SearchChild(SkippedNotice(), "text_main")->text()->text,
            "Sponsor break skipped: no reward this time.");
  Run(SponsorBreak::kLength);
  EXPECT_EQ(m_Calls, 1);
  EXPECT_EQ(Break(), nullptr);
  EXPECT_EQ(SkippedNotice(), nullptr);
}

TEST_F(SponsorBreakTest, TheBackKeySkipsItAsSkipDoes) {
  EXPECT_FALSE(m_Service.TakeBackKey()) << "no break: the key is the game's";
  m_Service.Show(m_Done);
  Run(1.0f);
  EXPECT_TRUE(m_Service.TakeBackKey());
  EXPECT_EQ(m_Result, eResult::Skipped);
  Run(0.25f);
  EXPECT_NE(SkippedNotice(), nullptr);
  EXPECT_FALSE(m_Service.TakeBackKey()) << "once it has ended, the key is the game's again";
  Run(SponsorBreak::kLength);
  EXPECT_EQ(m_Calls, 1);
  EXPECT_EQ(Break(), nullptr);
}

TEST_F(SponsorBreakTest, TheFastPaceDoesNotShortenIt) {
  m_Service.Show(m_Done);
  // For a length L the game steps add up to 2L - 1 seconds while the clock moves only L - 0.5, so
  // a countdown fed by game steps would run ahead.
  Run(SponsorBreak::kLength - 0.5f, 0.25f, 2);
  EXPECT_FALSE(m_Result.has_value()) << "two steps a frame are still one frame of real time";
  Run(1.0f, 0.25f, 2);
  EXPECT_EQ(m_Result, eResult::Finished);
}

// In the game, Escape during the break closes the break, the topmost thing,
// and not the game behind it.
TEST(SponsorBreakInGame, EscapeClosesTheBreakAndNotTheGame) {
  testsupport::FreshGame game;
  auto service = std::make_shared<SponsorBreak>();
  GameHost host(nullptr, service);
  host.SetConfirmQuit(true);
  host.Start();
  testsupport::SleepingDriver driver(host);
  driver.RunUntil(3);
  std::optional<eResult> result;
  service->Show([&result](eResult a_result) { result = a_result; });
  driver.RunUntil(4);
  host.BackKey();
  driver.Frame();
  EXPECT_EQ(result, eResult::Skipped);
  EXPECT_FALSE(host.QuitNoticeShown()) << "the key was the break's";
  driver.RunUntil(8);
  // The same key now has to raise the quit notice, which shows that its absence earlier was the
  // break's doing.
  host.BackKey();
  driver.Frame();
  EXPECT_TRUE(host.QuitNoticeShown()) << "with the break gone the key is the game's again";
  EXPECT_FALSE(host.WantsQuit());
}

}  // namespace
