// The fight's announcements: one at a time on the layer, each gone when
// closed, and what the flow reads of them while they play.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreenStage.h"
#include "ui/BattleAnnouncer.h"

using eMonster = ParamEnemy::eMonster;
using testsupport::ScreenStage;

namespace {

// Lists direct children that are switched on, in layer order. A hidden child may still be attached
// and is left out, so the tests do not depend on whether a finished announcement is removed or
// merely hidden.
std::vector<std::string> Shown(const engine::Element& a_layer) {
  std::vector<std::string> names;
  for (const auto& child : a_layer.children())
    if (child->activeSelf()) names.push_back(child->name());
  return names;
}

// The announcements on the stage's main layer.
class BattleAnnouncerTest : public ::testing::Test {
 protected:
  BattleAnnouncerTest() { announce.SetLayer(stage.canvas); }

  // Declared before the announcer, so the stage is built first, in time for the constructor's
  // SetLayer, and destroyed last.
  ScreenStage stage;
  BattleAnnouncer announce;
};

TEST_F(BattleAnnouncerTest, ShowsOneAnnouncementAtATimeAndNoneOnceClosed) {
  announce.StageIn(2, false);
  stage.Frame();
  EXPECT_EQ(Shown(*stage.canvas), std::vector<std::string>{"StageIn"});
  EXPECT_FALSE(announce.Ended()) << "the banner has only begun";
  // There is no Close in between: starting an announcement must itself clear the one before it.
  announce.EnemyDead(eMonster::Goblin);
  stage.Frame();
  EXPECT_EQ(Shown(*stage.canvas), std::vector<std::string>{"EnemyDead"});
  EXPECT_TRUE(announce.Dissolved().has_value());
  announce.Close();
  stage.Frame();
  EXPECT_TRUE(Shown(*stage.canvas).empty());
  EXPECT_TRUE(announce.Ended());
  EXPECT_FALSE(announce.Dissolved().has_value());
  EXPECT_EQ(announce.EscapePlayed(), 1) << "no escape is shown";
}

TEST_F(BattleAnnouncerTest, TheArrivalEndsAfterTheEnemyHasLanded) {
  announce.EnemyIn(eMonster::Slime);
  stage.Frame();
  EXPECT_FALSE(announce.EnemyLanded());
  const int landed = stage.FramesUntil([&] { return announce.EnemyLanded(); });
  ASSERT_GT(landed, 0);
  // Landing and ending are separate moments, and the announcement goes on playing after the
  // landing.
  EXPECT_FALSE(announce.Ended());
  EXPECT_GT(stage.FramesUntil([&] { return announce.Ended(); }), 0);
}

TEST_F(BattleAnnouncerTest, AnEscapePlaysItsMonsterToTheEnd) {
  announce.Escape(eMonster::Satan);
  stage.Frame();
  EXPECT_LT(announce.EscapePlayed(), 1);
  EXPECT_GT(stage.FramesUntil([&] { return announce.EscapePlayed() >= 1; }), 0);
}

// A plain TEST, since the fixture would set a layer. Ended must be true here, or a flow waiting
// for the announcement would never go on.
TEST(BattleAnnouncer, ShowsNothingWithoutALayer) {
  BattleAnnouncer announce;
  announce.StageIn(1, true);
  announce.GameOver();
  EXPECT_TRUE(announce.Ended());
  EXPECT_FALSE(announce.EnemyLanded());
}

}  // namespace
