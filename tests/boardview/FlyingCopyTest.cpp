// The flying copies of a move's panels: they fly 40 units a frame to the
// tapped panel and land within 30 units of it, and the board may only fall
// once every copy has landed.

#include <gtest/gtest.h>

#include <vector>

#include "EffectStage.h"
#include "boardview/BlockObjectDead.h"

namespace boardtest {
namespace {

struct CopyCase {
  const char* name;
  std::vector<std::pair<int32_t, int32_t>> reds;  // red cells, the first one tapped
  std::vector<int32_t> nums;
  // Copies in the air right after the tap, then after each frame.
  std::vector<int32_t> inAir;
};

class FlyingCopyTest : public ::testing::TestWithParam<CopyCase> {};

TEST_P(FlyingCopyTest, CopiesLandFrameByFrame) {
  const CopyCase& c = GetParam();
  EffectStage stage;
  for (size_t i = 0; i < c.reds.size(); ++i)
    stage.Put(c.reds[i].first, c.reds[i].second, "R" + std::to_string(c.nums[i]));
  ASSERT_TRUE(stage.map().Touch(c.reds[0].first, c.reds[0].second));
  std::vector<int32_t> seen{BlockObjectDead::m_PaneNum};
  while (seen.size() < c.inAir.size()) {
    // The frame length must not matter.
    stage.Frame(seen.size() % 2 ? 1.0f / 60 : 1.0f / 12);
    seen.push_back(BlockObjectDead::m_PaneNum);
  }
  EXPECT_EQ(seen, c.inAir);
  stage.Frame(1.0f / 60);
  EXPECT_EQ(BlockObjectDead::m_PaneNum, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Moves, FlyingCopyTest,
    ::testing::Values(
        // Every copy of a ten-erase stays where it is and goes on its first frame.
        CopyCase{"TenErase", {{0, 0}, {1, 0}}, {4, 6}, {2, 0}},
        // Copies 80, 160 and 240 units from the tapped panel: the last one steps
        // at 240, 200, 160, 120, 80 and 40 and goes on the 7th frame, at 0.
        CopyCase{"SumAlongARow", {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, {1, 1, 1, 1}, {3, 3, 3, 2, 2, 1, 1, 0}},
        CopyCase{"SumUpAColumn", {{0, 4}, {0, 3}, {0, 2}}, {1, 1, 1}, {2, 2, 2, 1, 1, 0}}),
    [](const auto& a_info) { return a_info.param.name; });

TEST(FlyingCopy, LooksLikeItsPanelAndFliesStraightAtTheTarget) {
  EffectStage stage;
  stage.Put(0, 0, "R2");
  stage.Put(1, 0, "R1");
  stage.Put(2, 0, "R1");
  stage.Put(3, 0, "R5");
  ASSERT_TRUE(stage.map().Touch(0, 0));
  engine::Element* line = stage.map().panels().Block(3, 0).element()->parent();
  std::shared_ptr<BlockObjectDead> far;
  for (const auto& child : line->children())
    if (auto dead = child->GetBehaviour<BlockObjectDead>(); dead && dead->m_Num == 5) far = dead;
  ASSERT_TRUE(far);
  auto block = far->m_MyBlock.get();
  ASSERT_TRUE(block);
  EXPECT_TRUE(block->IsVisible());
  EXPECT_EQ(block->GetType(), 0);
  EXPECT_EQ(block->GetNum(), 5);
  EXPECT_FALSE(far->element()->button()->interactable);
  EXPECT_EQ(far->m_TgtBlock.get(), &stage.map().panels().Block(0, 0));

  const engine::Vec2 target = stage.map().panels().Block(0, 0).element()->WorldPosition();
  const engine::Vec2 start = stage.map().panels().Block(3, 0).element()->WorldPosition();
  EXPECT_EQ(far->element()->WorldPosition(), start);
  for (int frame = 1; frame <= 6; ++frame) {
    stage.Frame(1.0f / 60);
    const engine::Vec2 at = far->element()->WorldPosition();
    EXPECT_FLOAT_EQ(at.x, start.x - 40.0f * static_cast<float>(frame)) << "frame " << frame;
    EXPECT_FLOAT_EQ(at.y, target.y);
  }
  EXPECT_LT(far->element()->localScale.x, 1.0f);
  const engine::ElementRef copy = far->element();
  stage.Frame(1.0f / 60);
  EXPECT_FALSE(copy) << "landed copies leave the board";
  EXPECT_EQ(far->element(), nullptr) << "a behaviour outliving its element knows it is gone";
}

TEST(FlyingCopy, AnEndedSceneLeavesNoCopyCounted) {
  EffectStage stage;
  stage.Put(0, 0, "R1");
  stage.Put(1, 0, "R1");
  stage.Put(2, 0, "R1");
  ASSERT_TRUE(stage.map().Touch(0, 0));
  stage.Frame(1.0f / 60);
  ASSERT_EQ(BlockObjectDead::m_PaneNum, 2);
  stage.CloseScene();
  EXPECT_EQ(BlockObjectDead::m_PaneNum, 0);
}

}  // namespace
}  // namespace boardtest
