#pragma once
// The enemy's blow when no move is left: the enemy lunges, the screen flashes
// red and the footer shows the lost heart. The heart itself is taken by the
// battle flow once this screen reports its end.

#include <memory>
#include <string>

#include "engine/Element.h"
#include "ui/MonsterScreen.h"

class UIEnemyAttack : public MonsterScreen {
 public:
  enum eAct : int32_t { Lunge = 0, HeartLoss = 1, Done = 2 };

  // The attacking enemy is the catalogue's EnemyAttack template; these are
  // the heart-loss footer (its child "footer" animates) and the red flash.
  static constexpr const char* kPlayerDamageTemplate = "EnemyAttackDamage";
  static constexpr const char* kRedTemplate = "EnemyAttackRed";

  // Attaches the screen to a_holder; its parts are built on the first frame.
  static std::shared_ptr<UIEnemyAttack> Create(engine::Element* a_holder);

  bool IsEnd() const { return m_IsEnd; }

  void Start() override;
  void Update() override;

  std::string m_goUIEnemyPrafab;
  engine::ElementRef m_goUIEnemy;
  engine::Animator* m_UIEnemyAnim = nullptr;
  std::string m_goUIPlayerDamagePrafab;
  engine::ElementRef m_goUIPlayerDamage;
  engine::Animator* m_UIPlayerDamageAnim = nullptr;
  std::string m_goUIRedPrafab;
  engine::ElementRef m_goUIRed;
  int32_t m_Act00 = Lunge;
  bool m_IsEnd = false;
};
