#pragma once
// What the two trails share: the panel picture they carry, where they start
// and what they fly to, the side they swing out to, and the angles they steer
// by. Their elements come from templates whose children "eff_<kind>" (plain
// moves) and "eff10_<kind>" (ten-erases) are the pictures, hidden until the
// trail shows its own on its first frame.

#include <cstdint>

#include "engine/Behaviour.h"
#include "engine/Element.h"
#include "engine/Math.h"

class EffTrailBase : public engine::Behaviour {
 public:
  // World positions.
  void SetPosTarget(engine::Vec2 a_pos) { m_TargetPosition = a_pos; }
  void SetPos(engine::Vec2 a_pos) { element()->SetWorldPosition(a_pos); }
  void SetAngleLeft(bool a_sw) { m_AngleLeft = a_sw; }
  void SetPane(int32_t a_pane, bool a_ten) {
    m_PaneId = a_pane;
    m_IsTen = a_ten;
  }

  // The signed smallest turn in degrees from a_from to a_to, in (-180, 180].
  static float DeltaAngle(float a_from, float a_to);
  // The direction of a_v in degrees, counter-clockwise from +x.
  static float AngleOf(engine::Vec2 a_v);
  // The unit vector pointing a_degrees counter-clockwise from +x.
  static engine::Vec2 Direction(float a_degrees);

  engine::Element* m_goEff = nullptr;
  float m_Len = 10000;
  engine::Vec2 m_TargetPosition;
  bool m_AngleLeft = true;
  int32_t m_PaneId = 0;
  bool m_IsTen = false;

 protected:
  // Shows the carried panel's picture, when the template has one for it.
  void ShowPicture();
};
