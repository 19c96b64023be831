#pragma once
// What the screens of one monster share (its blow, its death): the monster,
// set before the screen's first frame, and the picture it is shown on.

#include "engine/Behaviour.h"
#include "engine/Components.h"
#include "tables/ParamEnemy.h"
#include "ui/ScreenTemplate.h"

class MonsterScreen : public engine::Behaviour {
 public:
  void SetPict(ParamEnemy::eMonster a_monster) { m_EnemyId = a_monster; }

  engine::Image* m_Image = nullptr;
  ParamEnemy::eMonster m_EnemyId = ParamEnemy::eMonster::Slime;

 protected:
  // Puts the monster's picture up on m_Image.
  void ShowMonster() {
    if (m_Image) m_Image->sprite = ScreenTemplate::EnemyPict(m_EnemyId);
  }
};
