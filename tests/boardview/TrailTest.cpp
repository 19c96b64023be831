// Trails from a move's panels to the enemy's face: which panels send one, the
// side each swings out to, when the blow may show, and that every trail is gone
// in little more than a second, hit or not.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "EffectStage.h"
#include "boardview/BlockObjectDead.h"
#include "boardview/EffTrail.h"
#include "ui/UIGameHeader.h"

namespace boardtest {
namespace {

struct SideCase {
  const char* name;
  std::vector<std::pair<int32_t, int32_t>> cells;  // the first one tapped
  std::vector<const char*> values;
  // One letter per trail in the order made: L swings left, R right.
  const char* sides;
  bool ten;
  int32_t kind;
};

class TrailSideTest : public ::testing::TestWithParam<SideCase> {};

TEST_P(TrailSideTest, EachColouredPanelSendsATrailAlternatingItsSide) {
  const SideCase& c = GetParam();
  EffectStage stage;
  for (size_t i = 0; i < c.cells.size(); ++i) stage.Put(c.cells[i].first, c.cells[i].second, c.values[i]);
  ASSERT_TRUE(stage.map().Touch(c.cells[0].first, c.cells[0].second));

  std::string sides;
  const engine::Vec2 face = stage.map().hud().header()->GetEnemyPos();
  for (EffTrail* trail : stage.Effects<EffTrail>()) {
    sides += trail->m_AngleLeft ? 'L' : 'R';
    EXPECT_EQ(trail->m_IsTen, c.ten);
    EXPECT_EQ(trail->m_PaneId, c.kind);
    const engine::Vec2 off = trail->m_TargetPosition - face;
    EXPECT_TRUE(off.x >= -5 && off.x <= 4 && off.y >= -5 && off.y <= 4) << off.x << ", " << off.y;
    EXPECT_EQ(off.x, std::floor(off.x));
  }
  EXPECT_EQ(sides, c.sides);
  EXPECT_EQ(EffTrail::m_EffectCnt, static_cast<int32_t>(sides.size()));
  // With no trail flying the blow is not held back.
  EXPECT_EQ(EffTrail::m_EffectDead, sides.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Moves, TrailSideTest,
    ::testing::Values(
        // The tapped cell adds one trail of its own to a ten-erase; the blank
        // panel that goes with the group sends none.
        SideCase{"TenErase", {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, {"R3", "R3", "R4", "_"}, "RLRL", true, 0},
        // Column by column from the left, each column from the top.
        SideCase{"Sum", {{1, 1}, {0, 1}, {1, 0}, {1, 2}}, {"R1", "R1", "R1", "R1"}, "LRL", false, 0},
        SideCase{"GoldChestTenErase", {{0, 0}, {1, 0}}, {"X4", "X6"}, "", true, 3},
        SideCase{"GoldChestSum", {{0, 0}, {1, 0}}, {"X1", "X1"}, "", false, 3}),
    [](const auto& a_info) { return a_info.param.name; });

TEST(Trail, FirstHitReleasesTheBlowAndEveryTrailIsGoneAfterwards) {
  EffectStage stage;
  stage.Put(2, 0, "B4");
  stage.Put(3, 0, "B6");
  ASSERT_TRUE(stage.map().Touch(2, 0));
  ASSERT_EQ(EffTrail::m_EffectCnt, 3);
  constexpr float kDt = 1.0f / 64;
  int firstHit = -1;
  int frames = 0;
  while (EffTrail::m_EffectCnt > 0 && frames < 200) {
    stage.Frame(kDt);
    ++frames;
    if (firstHit < 0 && EffTrail::m_EffectDead) {
      firstHit = frames;
      bool onFace = false;
      for (EffTrail* trail : stage.Effects<EffTrail>())
        onFace |= trail->m_Act00 == EffTrail::ePhase::Done &&
                  trail->element()->WorldPosition() == trail->m_TargetPosition;
      EXPECT_TRUE(onFace) << "the blow shows when a trail reaches the face";
    }
  }
  EXPECT_GT(firstHit, 1);
  EXPECT_LE(firstHit, 64) << "the top row is close enough to hit before the trails expire";
  EXPECT_EQ(EffTrail::m_EffectCnt, 0);
  EXPECT_TRUE(EffTrail::m_EffectDead);
  EXPECT_LE(frames, 72);
  EXPECT_TRUE(stage.Effects<EffTrail>().empty());
}

// A trail that never comes near its target gives up after its second of
// flight and is gone 0.1 s later.
struct ExpiryCase {
  float dt;
  int framesAlive;
};

class TrailExpiryTest : public ::testing::TestWithParam<ExpiryCase> {};

TEST_P(TrailExpiryTest, ATrailThatNeverArrivesIsGoneAfterAboutOnePointOneSeconds) {
  const ExpiryCase& c = GetParam();
  EffectStage stage;
  engine::Element* e = stage.layer().AddChild(engine::Element::Create("far"));
  {
    auto trail = e->AddBehaviour<EffTrail>();
    trail->SetPos({0, 0});
    trail->SetPosTarget({100000, 0});
  }
  EffTrail::m_EffectDead = false;
  engine::ElementRef ref(e);
  int frames = 0;
  while (ref && frames < 1000) {
    stage.Frame(c.dt);
    ++frames;
    if (ref && static_cast<float>(frames) * c.dt <= 1.0f) {
      EXPECT_FALSE(EffTrail::m_EffectDead) << frames;
    }
  }
  EXPECT_EQ(frames, c.framesAlive);
  EXPECT_TRUE(EffTrail::m_EffectDead);
  EXPECT_EQ(EffTrail::m_EffectCnt, 0);
}

INSTANTIATE_TEST_SUITE_P(FrameLengths, TrailExpiryTest,
                         ::testing::Values(ExpiryCase{1.0f / 16, 18}, ExpiryCase{1.0f / 64, 71}));

TEST(Trail, WithoutAFaceNoTrailFliesAndTheBlowIsNotHeldBack) {
  EffectStage stage(false);
  stage.Put(0, 0, "R1");
  stage.Put(1, 0, "R1");
  ASSERT_TRUE(stage.map().Touch(0, 0));
  EXPECT_TRUE(stage.Effects<EffTrail>().empty());
  EXPECT_TRUE(EffTrail::m_EffectDead);
  EXPECT_EQ(EffTrail::m_EffectCnt, 0);
}

TEST(Trail, AnEndedSceneLeavesNoTrailCounted) {
  EffectStage stage;
  stage.Put(0, 0, "R4");
  stage.Put(1, 0, "R6");
  ASSERT_TRUE(stage.map().Touch(0, 0));
  stage.Frame(1.0f / 60);
  ASSERT_EQ(EffTrail::m_EffectCnt, 3);
  ASSERT_FALSE(EffTrail::m_EffectDead);
  stage.CloseScene();
  EXPECT_EQ(EffTrail::m_EffectCnt, 0);
  EXPECT_TRUE(EffTrail::m_EffectDead);
  EXPECT_EQ(BlockObjectDead::m_PaneNum, 0);
}

}  // namespace
}  // namespace boardtest
