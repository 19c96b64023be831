/*
 * Drives the fade with hand-picked frame times and reads the cover's alpha after each one. An
 * uncover lowers alpha from 1 to 0 and a cover raises it, each over the given duration, and the
 * mode returns to Idle only once an uncover has gone past its end.
 */
#include <gtest/gtest.h>

#include "FreshGame.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "ui/UIFade.h"

namespace {

struct FadeFixture : ::testing::Test {
  testsupport::FreshGame game;
  engine::Scene scene;
  engine::Element* cover = nullptr;
  UIFade* fade = nullptr;

  void SetUp() override {
    cover = scene.root().AddChild(engine::Element::Create("fade"));
    cover->AddImage();
    fade = cover->AddBehaviour<UIFade>().get();
  }

  // The frame time has to be set before the scene updates, because the fade advances by it.
  float Frame(float a_dt) {
    engine::Time::BeginFrame(a_dt, 0);
    scene.Update();
    return cover->image()->color.a;
  }
};

}  // namespace

TEST_F(FadeFixture, StartsFullyCoveredAndIdle) {
  EXPECT_FLOAT_EQ(Frame(0.1f), 1);
  EXPECT_EQ(fade->m_Stat, UIFade::eMode::Idle);
}

TEST_F(FadeFixture, UncoverInFourTenthsStaysInOnTheFrameThatLandsOnTheEnd) {
  Frame(0.1f);
  fade->In(0.4f);
  EXPECT_TRUE(fade->IsEnd()) << "an uncover counts as ended from its start";
  // Each 0.1 s frame is a quarter of 0.4 s, so alpha drops by 0.25.
  const float expected[] = {0.75f, 0.5f, 0.25f, 0};
  for (float a : expected) EXPECT_FLOAT_EQ(Frame(0.1f), a);
  EXPECT_EQ(fade->m_Stat, UIFade::eMode::In) << "landing exactly on the end is not past it";
  EXPECT_FLOAT_EQ(Frame(0.1f), 0);
  EXPECT_EQ(fade->m_Stat, UIFade::eMode::Idle);
}

TEST_F(FadeFixture, InstantUncoverEndsOnItsFirstFrameEvenWithNoFrameTime) {
  Frame(0.1f);
  fade->In(0);
  // With duration and frame time both zero, a plain ratio would be 0 / 0, so the end must be
  // reached without one.
  EXPECT_FLOAT_EQ(Frame(0), 0);
  EXPECT_EQ(fade->m_Stat, UIFade::eMode::Idle);
}

TEST_F(FadeFixture, CoverReportsEndAtEightyPercent) {
  Frame(0.1f);
  fade->Out(1);
  EXPECT_FALSE(fade->IsEnd());
  for (int i = 0; i < 7; ++i) Frame(0.1f);
  EXPECT_FALSE(fade->IsEnd());
  EXPECT_NEAR(Frame(0.1f), 0.8f, 1e-5);
  EXPECT_TRUE(fade->IsEnd());
  // Writing alpha by hand shows at once, without a frame, and leaves the running mode alone.
  fade->SetAlpha(0.3f);
  EXPECT_FLOAT_EQ(cover->image()->color.a, 0.3f);
  EXPECT_EQ(fade->m_Stat, UIFade::eMode::Out);
}
