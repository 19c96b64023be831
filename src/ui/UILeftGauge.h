#pragma once
// One of the two countdown gauges beside the enemy's face: the left one fills
// towards the next gold chest panel, the right one towards the next blank
// panel. Both grow outwards from the face, with a marker riding the bar's tip.

#include "engine/Element.h"
#include "engine/Math.h"

class UILeftGauge {
 public:
  // Finds "roll", "gauge" and "dot" under a_root and remembers the bar's width
  // and the marker's place as laid out, which is where the tip of a full bar is.
  UILeftGauge(engine::Element* a_root, bool a_isLeft);

  // a_v from 0 (empty) to 1 (full).
  void SetSacle(float a_v);
  void SetRoll(float a_v) { SetSacle(a_v); }
  // Shows or hides the bar and its marker; the frame stays.
  void SetVisible(bool a_sw);

  engine::ElementRef m_goRoot;
  engine::ElementRef m_goRoll;
  engine::ElementRef m_goGauge;
  engine::ElementRef m_goDot;
  engine::Vec2 m_GaugeSize;
  engine::Vec2 m_DotPos;
  engine::Vec2 m_DotPosOffset;
  engine::ElementRef m_RtDot;
  bool m_IsLeft = false;
};
