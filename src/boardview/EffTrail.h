#pragma once
// A trail from an erased or merged panel to the enemy's face. It swings out to
// one side, turning faster and faster, and once it can turn onto the face
// within one frame it flies straight at it. The panel action shows the damage
// when the first trail has hit and ends when no trail is left, so the count of
// trails and the "a trail has hit" flag (m_EffectDead) are shared.
//
// Its element comes from the "Trail" template.

#include <cstdint>

#include "boardview/EffTrailBase.h"
#include "boardview/TrailCount.h"
#include "engine/Math.h"

class EffTrail : public EffTrailBase, public TrailCount<EffTrail> {
 public:
  // Growth per second of the turn per frame (degrees) and of the speed (units/s).
  static constexpr float _rotSpeed = 30;
  static constexpr float _speed = 150;
  static constexpr float kRotSpeedMax = 180;
  static constexpr float kSpeedMax = 300;
  static constexpr float kSpeedStart = 100;
  // Homing accelerates ten times as hard as the swing.
  static constexpr float kHomingBoost = 10;
  static constexpr float kHomingDistance = 10;
  static constexpr float kDeadWait = 1;
  static constexpr float kRemoveDelay = 0.1f;

  enum class ePhase : int32_t { Curving = 0, Homing = 1, Done = 2 };

  ~EffTrail() override;

  void Start() override;
  void Update() override;

  float m_RotSpeed = 0;
  float m_Speed = 0;
  engine::Vec2 velocity;
  float m_DeadWait = 0;
  ePhase m_Act00 = ePhase::Curving;

 private:
  void Curve(float a_dt);
  void Home(float a_dt);
  // Hit or expired: shown for a moment more, then gone.
  void Finish();

  // The direction of flight in degrees.
  float m_Angle = 0;
  int32_t m_CurveFrames = 0;
};
