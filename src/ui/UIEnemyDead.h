#pragma once
// The enemy's death: its picture dissolves on the shared death material and
// swells to one and a half times its size over two seconds.

#include <memory>

#include "engine/Components.h"
#include "engine/Element.h"
#include "ui/MonsterScreen.h"

class UIEnemyDead : public MonsterScreen {
 public:
  static constexpr float kDissolveSpeed = 0.5f;  // of the dissolve per second
  static constexpr float kGrowth = 0.5f;         // extra scale at the end

  // Attaches the screen to a_holder, builds its content and puts the death
  // material on its picture. a_holder's scale is the screen's growth.
  static std::shared_ptr<UIEnemyDead> Create(engine::Element* a_holder);

  // The dissolve progress, which the header's face follows.
  float GetValue() const { return m_Time; }

  void Start() override;
  void Update() override;

  std::shared_ptr<engine::Material> m_Material;
  engine::ElementRef m_goUIEnemy;
  float m_Time = 0;
};
