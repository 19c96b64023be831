/*
 * Steps the death screen through its dissolve and checks the value, the shared material and the
 * holder's scale against frame counts. The value rises by half the frame time each frame, and
 * drives both the material's _Range and the growth.
 */
#include <gtest/gtest.h>

#include "ScreenStage.h"
#include "ui/UIEnemyDead.h"

using testsupport::ScreenStage;

TEST(EnemyDead, DissolvesToJustPastOneAndGrowsByHalfInTwoSeconds) {
  ScreenStage stage;
  engine::Element* holder = stage.Holder("EnemyDead");
  auto screen = UIEnemyDead::Create(holder);
  screen->SetPict(ParamEnemy::eMonster::Dragon);
  const auto& shared = ResMgr::GetInstance()->GetMaterialEnemyDeadPrefab();
  // The material outlives each screen, so a stale 0.7 must not become the new screen's starting
  // value.
  shared->params["_Range"] = 0.7f;  // left over from the last death
  stage.Frame();
  EXPECT_EQ(screen->m_Image->sprite, "monster/Dragon");
  EXPECT_EQ(screen->m_Image->material, shared) << "the header face follows the same material";
  EXPECT_FLOAT_EQ(screen->GetValue(), 0.5f * ScreenStage::kDt) << "starts from nothing";

  for (int frame = 2; frame <= 32; ++frame) stage.Frame();  // two seconds in all
  EXPECT_FLOAT_EQ(screen->GetValue(), 1);
  EXPECT_FLOAT_EQ(shared->Get("_Range"), 1);
  EXPECT_FLOAT_EQ(holder->localScale.x, 1.5f);
  EXPECT_FLOAT_EQ(holder->localScale.y, 1.5f);

  stage.Frame();
  EXPECT_GT(screen->GetValue(), 1);
  EXPECT_LT(screen->GetValue(), 1.05f);
  for (int i = 0; i < 100; ++i) stage.Frame();
  // One step past 1 is 1 + 0.5 / 16 = 1.03125, and the hundred further frames add nothing to it.
  EXPECT_FLOAT_EQ(screen->GetValue(), 1 + 0.5f * ScreenStage::kDt) << "held just past the end";
  EXPECT_NEAR(holder->localScale.x, 1.5f, 0.02f);
}
