#pragma once
// A trail from an erased or merged panel to the enemy's face. It swings out to
// one side, turning faster and faster, and once it can turn onto the face
// within one frame it flies straight at it. The panel action shows the damage
// when the first trail has hit and ends when no trail is left, so the count of
// trails and the "a trail has hit" flag are shared.
//
// The trail's element comes from the "Trail" template, whose children
// "eff_<kind>" (plain moves) and "eff10_<kind>" (ten-erases) are its pictures,
// hidden until the trail chooses one on its first frame.

#include <cstdint>

#include "core/PerGame.h"
#include "engine/Behaviour.h"
#include "engine/Element.h"
#include "engine/Math.h"

class EffTrail : public engine::Behaviour {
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

  EffTrail();
  ~EffTrail() override;

  void Start() override;
  void Update() override;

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

  engine::Element* m_goEff = nullptr;
  // Trails alive now in this game.
  static inline PerGame<struct EffTrailCount, int32_t> m_EffectCnt{0};
  // A trail has hit, or none is flying: the damage may show.
  static inline PerGame<struct EffTrailHit, bool> m_EffectDead{true};
  float m_RotSpeed = 0;
  float m_Speed = 0;
  engine::Vec2 velocity;
  float m_Len = 10000;
  engine::Vec2 m_TargetPosition;
  bool m_AngleLeft = true;
  float m_DeadWait = 0;
  ePhase m_Act00 = ePhase::Curving;
  int32_t m_PaneId = 0;
  bool m_IsTen = false;

 private:
  void Curve(float a_dt);
  void Home(float a_dt);
  // Hit or expired: shown for a moment more, then gone.
  void Finish();

  // The direction of flight in degrees.
  float m_Angle = 0;
  int32_t m_CurveFrames = 0;
};
