#pragma once
// The enemy announcement: the monster drops in with its name, stays a second,
// and leaves the stage to the fight.

#include <memory>

#include "engine/Element.h"
#include "tables/ParamEnemy.h"
#include "text/TextObj.h"
#include "ui/WindowCycle.h"

class UIEnemyIn : public WindowCycle {
 public:
  static constexpr float kShowTime = 1;

  // Attaches the announcement to a_holder and builds its content under it.
  static std::shared_ptr<UIEnemyIn> Create(engine::Element* a_holder);

  UIEnemyIn() : WindowCycle({eCountdown::Always, eOnEnd::Stay}, kShowTime) {}

  // The monster and its name; its picture goes up on the first frame.
  void SetPict(ParamEnemy::eMonster a_monster);
  // The monster has landed: the header may show its face.
  bool IsIconDisp() const { return m_Act00 > Opening; }

  void Start() override;

  engine::ElementRef m_goUIEnemy;
  engine::Image* m_Image = nullptr;
  ParamEnemy::eMonster m_EnemyId = ParamEnemy::eMonster::Slime;
  std::shared_ptr<TextObj> m_Name;
};
