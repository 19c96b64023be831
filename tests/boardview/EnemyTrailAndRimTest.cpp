// The enemy's trail to the next row and the shock rims on changed panels.

#include <gtest/gtest.h>

#include <cmath>

#include "EffectStage.h"
#include "boardview/EffShockRim.h"
#include "boardview/EffTrail.h"
#include "boardview/EffTrailEnemy.h"
#include "engine/ElementSearch.h"
#include "ui/UIGameHeader.h"

namespace boardtest {
namespace {

float Distance(engine::Vec2 a_a, engine::Vec2 a_b) { return std::hypot(a_a.x - a_b.x, a_a.y - a_b.y); }

TEST(EnemyTrail, SpiralsFromTheFaceOntoTheSlotAndIsGone) {
  EffectStage stage;
  // Raised by hand so that the check after the throw shows the throw itself lowering it.
  EffTrail::m_EffectDead = true;
  stage.map().panels().ThrowAtNext(2);
  EXPECT_FALSE(EffTrail::m_EffectDead) << "the enemy's throw holds back the pending blow";
  ASSERT_EQ(EffTrailEnemy::m_EffectCnt, 1);
  auto trails = stage.Effects<EffTrailEnemy>();
  ASSERT_EQ(trails.size(), 1u);
  // Turns false once the element is gone, which the loop below relies on. The plain pointer in
  // trails must not be used after that.
  engine::ElementRef ref(trails[0]->element());
  const engine::Vec2 face = stage.map().hud().header()->GetEnemyPos();
  const engine::Vec2 slot = stage.map().panels().Next(2).element()->WorldPosition();
  EXPECT_EQ(ref->WorldPosition(), face);
  EXPECT_EQ(trails[0]->m_TargetPosition, slot);

  // 1/64 is exact in binary, so frame times add up without drift. One frame covers 280 / 64 =
  // 4.375 units, and 2 s is 128 frames.
  constexpr float kDt = 1.0f / 64;
  // Facing away from the slot it turns 20 degrees counter-clockwise a frame
  // and covers 280 units a second.
  engine::Vec2 before = ref->WorldPosition();
  for (int frame = 1; frame <= 4; ++frame) {
    stage.Frame(kDt);
    EXPECT_FLOAT_EQ(ref->rotation, 20.0f * static_cast<float>(frame));
    const engine::Vec2 now = ref->WorldPosition();
    if (frame > 1) {
      EXPECT_NEAR(Distance(now, before), 280 * kDt, 1e-3f);
    }
    before = now;
  }
  int frames = 4;
  float closest = Distance(before, slot);
  // The limit of 200 ends the loop even if the trail never dies. The distance is taken before each
  // frame because a trail that has arrived can no longer be asked for its position.
  while (ref && frames < 200) {
    closest = std::fmin(closest, Distance(ref->WorldPosition(), slot));
    stage.Frame(kDt);
    ++frames;
  }
  // The four frames stepped above are counted in. Fewer than 128 means the trail ended by reaching
  // the slot, not by running out of time.
  EXPECT_LT(frames, 128) << "it arrives before its 2 s are up";
  EXPECT_LT(closest, EffTrailEnemy::kArriveDistance);
  EXPECT_TRUE(EffTrailEnemy::m_EffectDead);
  EXPECT_EQ(EffTrailEnemy::m_EffectCnt, 0);
}

TEST(EnemyTrail, NoSlotNoTrail) {
  EffectStage stage;
  // The stage's board is 6 wide, so its slots run from 0 to 5, and 6 and -1 are the nearest misses
  // on either side.
  stage.map().panels().ThrowAtNext(6);
  stage.map().panels().ThrowAtNext(-1);
  EXPECT_TRUE(stage.Effects<EffTrailEnemy>().empty());
  EXPECT_TRUE(EffTrail::m_EffectDead);
}

// A panel kind and its rim colour in steps of 0 to 255, which the test divides by 255 to get the
// engine's range: 230 becomes about 0.9.
struct RimCase {
  const char* name;
  int32_t kind;
  int r, g, b;
};

class ShockRimTest : public ::testing::TestWithParam<RimCase> {};

TEST_P(ShockRimTest, TakesTheColourOfTheKindAndGoesAfterTwoSeconds) {
  const RimCase& c = GetParam();
  EffectStage stage;
  stage.map().panels().ShockRim(c.kind, 4, 1);
  auto rims = stage.Effects<EffShockRim>();
  ASSERT_EQ(rims.size(), 1u);
  engine::ElementRef ref(rims[0]->element());
  EXPECT_EQ(ref->WorldPosition(), stage.map().panels().Block(4, 1).element()->WorldPosition());
  constexpr float kDt = 1.0f / 16;
  stage.Frame(kDt);
  engine::Element& rim = engine::FindChildStrict(ref.get(), "eff/rim");
  EXPECT_TRUE(rim.activeInHierarchy());
  const engine::Color expected{static_cast<float>(c.r) / 255, static_cast<float>(c.g) / 255,
                               static_cast<float>(c.b) / 255, 1};
  EXPECT_EQ(rim.image()->color, expected);
  // With the frame above this makes 31 frames, or 31 / 16 = 1.9375 s, and the rim is still there.
  // The next frame completes 2 s and removes it.
  for (int frame = 2; frame <= 31; ++frame) stage.Frame(kDt);
  EXPECT_TRUE(ref);
  stage.Frame(kDt);
  EXPECT_FALSE(ref);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ShockRimTest,
                         ::testing::Values(RimCase{"Red", 0, 230, 60, 170}, RimCase{"Blue", 1, 90, 200, 240},
                                           RimCase{"Green", 2, 90, 240, 60}, RimCase{"GoldChest", 3, 255, 170, 40},
                                           RimCase{"Blank", 4, 120, 120, 120}),
                         [](const auto& a_info) { return a_info.param.name; });

TEST(ShockRim, ANegativeRowMeansTheNextRowSlot) {
  EffectStage stage;
  // The same call as for a board cell: with row -1 the column, here 3, picks the slot in the next
  // row.
  stage.map().panels().ShockRim(4, 3, -1);
  auto rims = stage.Effects<EffShockRim>();
  ASSERT_EQ(rims.size(), 1u);
  EXPECT_EQ(rims[0]->element()->WorldPosition(), stage.map().panels().Next(3).element()->WorldPosition());
}

TEST(ShockRim, ATenEraseFlashesOnEveryErasedCell) {
  EffectStage stage;
  // 4 + 6 makes the ten, and the rest of the board is blue and green, so the red group is just
  // these two. The blank beside them is erased along with them, which gives three rims.
  stage.Put(0, 0, "R4");
  stage.Put(1, 0, "R6");
  stage.Put(2, 0, "_");
  ASSERT_TRUE(stage.map().Touch(0, 0));
  auto rims = stage.Effects<EffShockRim>();
  ASSERT_EQ(rims.size(), 3u);
  // Effects lists rims in drawing order, so the blank's rim was added last, after those of the two
  // red panels.
  EXPECT_EQ(rims[2]->m_Pane, 4) << "the blank panel's rim is grey";
}

}  // namespace
}  // namespace boardtest
