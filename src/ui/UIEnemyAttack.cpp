/*
 * Plays the enemy's blow as a three-step sequence driven by the ends of two animations. Create
 * only records template names; Start builds the parts and hides the footer and the flash. Update
 * then moves m_Act00 from Lunge through HeartLoss to Done, and callers poll IsEnd for the finish.
 */
#include "ui/UIEnemyAttack.h"

#include "engine/UtilSearch.h"
#include "sound/SoundMgr.h"
#include "ui/ScreenTemplate.h"
#include "ui/WindowCycle.h"

namespace {

void Show(const engine::ElementRef& a_ref, bool a_show) {
  if (engine::Element* e = a_ref.get()) e->SetActive(a_show);
}

}  // namespace

// The names are read in Start, so they can still be changed until then.
std::shared_ptr<UIEnemyAttack> UIEnemyAttack::Create(engine::Element* a_holder) {
  auto self = a_holder->AddBehaviour<UIEnemyAttack>();
  self->m_goUIEnemyPrafab = ScreenTemplate::Name(ResMgr::eUIPrefab::EnemyAttack);
  self->m_goUIPlayerDamagePrafab = kPlayerDamageTemplate;
  self->m_goUIRedPrafab = kRedTemplate;
  return self;
}

void UIEnemyAttack::Start() {
  m_IsEnd = false;
  m_Act00 = Lunge;
  engine::Element* holder = element();
  // The flash first, so the enemy and the footer are drawn over it.
  engine::Element* red = ScreenTemplate::Instantiate(m_goUIRedPrafab, holder);
  engine::Element* enemy = ScreenTemplate::Instantiate(m_goUIEnemyPrafab, holder);
  engine::Element* damage = ScreenTemplate::Instantiate(m_goUIPlayerDamagePrafab, holder);
  m_goUIEnemy = enemy;
  m_UIEnemyAnim = enemy->animator();
  m_Image = Util::SearchChild<engine::Image>(enemy, "image");
  ShowMonster();
  m_goUIPlayerDamage = damage;
  // The animator sits on the child "footer", not on the template's root as the enemy's does.
  m_UIPlayerDamageAnim = Util::SearchChild<engine::Animator>(damage, "footer");
  damage->SetActive(false);
  m_goUIRed = red;
  red->SetActive(false);
  SoundMgr::PlaySE(SoundID::SE::ZAM_SE_ENEMYATTACK);
}

void UIEnemyAttack::Update() {
  switch (m_Act00) {
    case Lunge:
      if (WindowCycle::AnimEnded(m_UIEnemyAnim)) {
        Show(m_goUIPlayerDamage, true);
        Show(m_goUIEnemy, false);
        Show(m_goUIRed, true);
        SoundMgr::PlaySE(SoundID::SE::ZAM_SE_ENEMYATTACKHIT);
        m_Act00 = HeartLoss;
      }
      break;
    case HeartLoss:
      if (WindowCycle::AnimEnded(m_UIPlayerDamageAnim)) {
        Show(m_goUIPlayerDamage, false);
        m_Act00 = Done;
      }
      break;
    // Reached one Update after the footer is hidden, so IsEnd turns true a frame later than the
    // animation's end.
    case Done:
      // The red flash stays up until the battle flow takes the screen away.
      m_IsEnd = true;
      break;
    default:
      break;
  }
}
