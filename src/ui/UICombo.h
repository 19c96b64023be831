#pragma once
// The "N COMBO!!" pop-up after a ten-erase: it builds its content on its first
// frame and removes itself a second later. Several may be on screen at once.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Element.h"

class UICombo : public engine::Behaviour {
 public:
  static constexpr float kLifeTime = 1.0f;

  // A pop-up under a_parent (the main UI layer) for a run of a_val ten-erases.
  static std::shared_ptr<UICombo> Create(engine::Element* a_parent, int32_t a_val);

  void Start() override;

  std::string m_goUIComboPrefab;
  engine::ElementRef m_goUICombo;
  int32_t m_Val = 0;
  engine::ElementRef m_Text;
  engine::ElementRef m_Anim;
};
