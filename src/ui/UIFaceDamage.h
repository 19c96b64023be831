#pragma once
// The damage number that bursts from the enemy's face when a blow lands.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Element.h"
#include "engine/Math.h"
#include "ui/PopUp.h"

class UIFaceDamage : public PopUp {
 public:
  // A pop-up under a_parent (the tips layer) showing a_val, centred on
  // a_worldPos (the header's GetEnemyPos()).
  static std::shared_ptr<UIFaceDamage> Create(engine::Element* a_parent, int32_t a_val,
                                              engine::Vec2 a_worldPos);

  void Start() override;

  std::string m_goUIFaceDamagePrafab;
  engine::ElementRef m_goUIFaceDamage;
  engine::ElementRef m_Anim;
  int32_t m_Val = 0;
};
