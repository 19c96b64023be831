#pragma once
// The enemy's hit-point gauge in the header: a front bar that jumps to the new
// value and a red bar behind it that rests a moment after each hit, then drains
// down to it, so the player sees how much the last blow took.

#include <cstdint>

#include "engine/Element.h"
#include "engine/Math.h"

class UIGauge {
 public:
  static constexpr float kRedWait = 0.2f;        // seconds the red bar rests after a hit
  static constexpr float kRedDrainSpeed = 0.1f;  // full widths per second

  // Finds "enemy_gauge" under a_root and its "gauge", "gaugered" and "text_num".
  explicit UIGauge(engine::Element* a_root);

  // a_action 0 sets both bars at once (a game loaded or started over); any
  // other value lets the red bar follow later.
  void SetVal(int32_t a_hp, int32_t a_max, int32_t a_action);
  void SetVisible(bool a_sw);
  // Once per frame.
  void Update();
  // Seconds until Update has something to do: the red bar's rest, then every
  // frame while it drains; infinity once it has caught up.
  float WakeAfter() const;

  engine::ElementRef m_goRoot;
  engine::ElementRef m_goGaugeRoot;
  engine::ElementRef m_goGauge;
  engine::ElementRef m_goGaugeRed;
  engine::ElementRef m_Text;
  engine::Vec2 m_BarScale{1, 1};
  float m_Wait = 0;
};
