/*
 * Checks the announcement of an arriving enemy: its picture and name first, then the timing of its
 * drop, stay and exit. SetPict is called before the first frame, and the results are read after
 * it. The timing test follows the animator's states, since the face may show from "stay" onwards
 * and the countdown to "out" starts there.
 */
#include <gtest/gtest.h>

#include "ScreenStage.h"
#include "ui/UIEnemyIn.h"

using eMonster = ParamEnemy::eMonster;
using testsupport::ScreenStage;

// One monster with the sprite path and the on-screen name it must give. Oak keeps "monster/Oak" as
// its picture but reads "Orc", so neither can be derived from the other.
struct EnemyCase {
  eMonster monster;
  const char* picture;
  const char* name;
};

class EnemyInPict : public ::testing::TestWithParam<EnemyCase> {};

// The name comes from the monster's name text, which for some monsters is
// not the internal name.
TEST_P(EnemyInPict, ShowsTheMonstersPictureAndName) {
  ScreenStage stage;
  auto screen = UIEnemyIn::Create(stage.Holder("EnemyIn"));
  screen->SetPict(GetParam().monster);
  stage.Frame();
  EXPECT_EQ(screen->m_Image->sprite, GetParam().picture);
  EXPECT_EQ(screen->m_Name->text(), GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Monsters, EnemyInPict,
                         ::testing::Values(EnemyCase{eMonster::Slime, "monster/Slime", "Slime"},
                                           EnemyCase{eMonster::Oak, "monster/Oak", "Orc"},
                                           EnemyCase{eMonster::Cerberus, "monster/Cerberus", "Mummy"},
                                           EnemyCase{eMonster::Satan, "monster/Satan", "Satan"}));

TEST(EnemyIn, TheFaceMayShowOnceTheEnemyHasLandedAndTheScreenEndsASecondLater) {
  ScreenStage stage;
  auto screen = UIEnemyIn::Create(stage.Holder("EnemyIn"));
  screen->SetPict(eMonster::Goblin);
  stage.Frame();
  EXPECT_FALSE(screen->IsIconDisp()) << "still dropping in";
  ASSERT_GT(stage.FramesUntil([&] { return screen->IsIconDisp(); }), 0);
  EXPECT_EQ(screen->m_Anim->CurrentState(), "stay");
  const int showing = stage.FramesUntil([&] { return screen->m_Anim->CurrentState() == "out"; });
  EXPECT_GT(showing * ScreenStage::kDt, UIEnemyIn::kShowTime);
  // The exit begins on a whole frame after the show time has been exceeded, hence up to two frames
  // of slack.
  EXPECT_LE(showing * ScreenStage::kDt, UIEnemyIn::kShowTime + 2 * ScreenStage::kDt);
  ASSERT_GT(stage.FramesUntil([&] { return screen->IsEnd(); }), 0);
  // Runs one frame beyond the end, so that a screen removing itself would be noticed.
  stage.Frame();
  EXPECT_TRUE(screen->m_goUIEnemy) << "the battle flow removes the announcement";
}
