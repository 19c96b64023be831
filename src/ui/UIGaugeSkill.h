#pragma once
// One skill gauge of the footer (eraser, slider, palette): the charge over the
// cost, a fill that grows with the charge and a rim that lights up, with the
// button tappable, once the skill can be paid for.

#include <cstdint>

#include "engine/Element.h"

class UIGaugeSkill {
 public:
  // Finds "text_num0", "text_num1", "rim" and "gauge" under a_root, whose own
  // button is the gauge's.
  explicit UIGaugeSkill(engine::Element* a_root);

  // The charge.
  void SetNumUp(int32_t a_v);
  // The cost.
  void SetNumDown(int32_t a_v);
  // Shows the fill and makes the gauge tappable exactly when the charge pays
  // the cost.
  void CheckUse();
  void Exec() { CheckUse(); }
  // While another skill is armed: not tappable, no rim, no fill.
  void ExecNoSkill();

  engine::ElementRef m_TextUp;
  engine::ElementRef m_TextDown;
  engine::ElementRef m_goRoot;
  engine::ElementRef m_goRim;
  engine::ElementRef m_goGauge;
  engine::ElementRef m_GaugeImage;
  engine::ElementRef m_goButton;
  int32_t m_ValUp = 0;
  int32_t m_ValDown = 0;

 private:
  void SetTappable(bool a_sw);
};
