#pragma once
// A flash on one panel that has just changed: erased, recoloured, slid or
// turned blank. Its picture takes the colour of the panel's kind.
//
// Its element comes from the "ShockRim" template, whose child "eff" (hidden
// until the first frame) holds the pictures that are tinted.

#include <array>
#include <cstdint>

#include "board/ParamDefine.h"
#include "engine/Behaviour.h"
#include "engine/Element.h"
#include "engine/Math.h"

class EffShockRim : public engine::Behaviour {
 public:
  static constexpr float kLifeTime = 2;

  void Start() override;

  // A kind outside the panel kinds keeps the colour it had.
  void SetPane(int32_t a_pane) {
    if (ParamDefine::IsKind(a_pane)) m_Pane = a_pane;
  }
  const engine::Color& GetColor() const { return m_Colors[static_cast<size_t>(m_Pane)]; }

  // By panel kind: red, blue, green, gold chest, blank.
  static const std::array<engine::Color, static_cast<size_t>(ParamDefine::Block::Max)> m_Colors;

  engine::Element* m_goEff = nullptr;
  int32_t m_Pane = 1;
};
