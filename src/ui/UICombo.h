#pragma once
// The "N COMBO!!" pop-up after a ten-erase.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Element.h"
#include "ui/PopUp.h"

class UICombo : public PopUp {
 public:
  // A pop-up under a_parent (the main UI layer) for a run of a_val ten-erases.
  static std::shared_ptr<UICombo> Create(engine::Element* a_parent, int32_t a_val);

  void Start() override;

  std::string m_goUIComboPrefab;
  engine::ElementRef m_goUICombo;
  int32_t m_Val = 0;
  engine::ElementRef m_Text;
  engine::ElementRef m_Anim;
};
