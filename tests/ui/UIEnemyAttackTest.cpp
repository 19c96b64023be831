/*
 * Plays the enemy attack screen frame by frame and checks which parts are visible and which sounds
 * start in each phase. The lunge shows the enemy alone, the heart loss swaps it for the damage
 * footer and the red flash, and the end flag follows. TakeEffects empties the list of sounds as it
 * returns it, so each check sees only what played since the one before.
 */
#include <gtest/gtest.h>

#include "ScreenStage.h"
#include "ui/UIEnemyAttack.h"

using SE = SoundID::SE;
using testsupport::ScreenStage;

namespace {

// A ref to a removed element counts as not shown, and is never dereferenced.
bool Shown(const engine::ElementRef& a_ref) { return a_ref && a_ref->activeSelf(); }

}  // namespace

TEST(EnemyAttack, LungeThenRedFlashAndHeartLossThenEnd) {
  ScreenStage stage;
  auto screen = UIEnemyAttack::Create(stage.Holder("EnemyAttack"));
  screen->SetPict(ParamEnemy::eMonster::Troll);
  stage.Frame();
  EXPECT_EQ(screen->m_Image->sprite, "monster/Troll");
  EXPECT_EQ(stage.TakeEffects(), std::vector<SE>{SE::ZAM_SE_ENEMYATTACK});
  EXPECT_TRUE(Shown(screen->m_goUIEnemy));
  EXPECT_FALSE(Shown(screen->m_goUIPlayerDamage));
  EXPECT_FALSE(Shown(screen->m_goUIRed));

  // Stops on the very frame the phase changes, so the swap of parts and the hit sound must happen
  // together with it.
  ASSERT_GT(stage.FramesUntil([&] { return screen->m_Act00 == UIEnemyAttack::HeartLoss; }), 1);
  EXPECT_GE(screen->m_UIEnemyAnim->NormalizedTime(), 1);
  EXPECT_EQ(stage.TakeEffects(), std::vector<SE>{SE::ZAM_SE_ENEMYATTACKHIT});
  EXPECT_FALSE(Shown(screen->m_goUIEnemy));
  EXPECT_TRUE(Shown(screen->m_goUIPlayerDamage));
  EXPECT_TRUE(Shown(screen->m_goUIRed));
  EXPECT_FALSE(screen->IsEnd());

  ASSERT_GT(stage.FramesUntil([&] { return screen->m_Act00 == UIEnemyAttack::Done; }), 1);
  EXPECT_GE(screen->m_UIPlayerDamageAnim->NormalizedTime(), 1) << "the footer played out";
  EXPECT_FALSE(Shown(screen->m_goUIPlayerDamage));
  EXPECT_FALSE(screen->IsEnd()) << "the end is raised a frame later";
  stage.Frame();
  EXPECT_TRUE(screen->IsEnd());
  EXPECT_TRUE(Shown(screen->m_goUIRed)) << "the flash stays until the screen is removed";
  EXPECT_TRUE(stage.TakeEffects().empty());
}
