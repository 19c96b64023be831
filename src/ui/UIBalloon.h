#pragma once
// The speech balloon over a held panel: the sum of its group, its higher
// digits in "text" and its units digit in "num", drawn as one number on one
// line as panels show theirs.

#include <cstdint>
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Element.h"

class UIBalloon : public engine::Behaviour {
 public:
  // Makes the balloon from its template under a_parent (the main UI layer),
  // hidden until a long press shows it.
  static std::shared_ptr<UIBalloon> Create(engine::Element* a_parent);

  // Redraws the digits of m_Num.
  void UpdateDisp();
  // The held group's sum a_sum over a_panel, with a tap as the balloon
  // appears. It lives on the UI layer and the board sits lower on the screen,
  // so it takes the panel's place in world units.
  void ShowSum(int32_t a_sum, const engine::Element* a_panel);
  void Hide();

  void Start() override;

  engine::ElementRef m_TextLow;
  engine::ElementRef m_TextHigh;
  int32_t m_Num = 0;

 private:
  void Bind();
};
