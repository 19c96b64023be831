/*
 * Shows the sponsor break in a scene, drives it frame by frame on a simulated clock, and checks
 * that its callback reports one result, whether the countdown runs out or the skip button ends it.
 * The callback stores the result and counts its calls in the fixture, where the tests read them.
 */
#include <gtest/gtest.h>

#include <optional>

#include "FreshGame.h"
#include "SponsorBreak.h"
#include "engine/ElementSearch.h"
#include "engine/Scene.h"
#include "engine/Time.h"

namespace {

using eResult = VideoAdsProvider::eResult;

class SponsorBreakTest : public ::testing::Test {
 protected:
  // Runs frames of a_dt seconds until a_seconds have passed.
  void Run(float a_seconds, float a_dt = 0.25f) {
    // The small margin keeps rounding in t from adding a frame: Run(1.0f) makes four frames of
    // 0.25 s.
    for (float t = 0; t < a_seconds - 1e-4f; t += a_dt) {
      m_Clock += a_dt;
      engine::Time::BeginFrame(a_dt, m_Clock);
      m_Scene.Update();
    }
  }
  engine::Element* Break() { return engine::SearchChild(&m_Scene.root(), "SponsorBreak"); }

  testsupport::FreshGame m_Game;
  engine::Scene m_Scene;
  double m_Clock = 0;
  SponsorBreak m_Service;
  std::optional<eResult> m_Result;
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
  // Run can overshoot by less than one frame of 0.25 s, so stopping half a second short still
  // leaves the countdown running.
  Run(SponsorBreak::kLength - 0.5f);
  EXPECT_FALSE(m_Result.has_value());
  Run(1.0f);
  EXPECT_EQ(m_Result, eResult::Finished);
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
  EXPECT_EQ(m_Result, eResult::Skipped);
  Run(SponsorBreak::kLength);
  EXPECT_EQ(m_Calls, 1);
  EXPECT_EQ(Break(), nullptr);
}

}  // namespace
