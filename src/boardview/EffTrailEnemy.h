#pragma once
// The enemy's trail: it leaves the enemy's face when a blank panel is thrown
// and spirals down onto the next-row slot that will turn blank. It turns a
// fixed 20 degrees a frame until it faces the slot and flies at a constant
// speed, moved by its own velocity each frame.
//
// Its element comes from the "TrailEnemy" template, whose children
// "eff_<kind>" and "eff10_<kind>" are its pictures, hidden until its first frame.

#include <cstdint>

#include "core/PerGame.h"
#include "engine/Behaviour.h"
#include "engine/Element.h"
#include "engine/Math.h"

class EffTrailEnemy : public engine::Behaviour {
 public:
  static constexpr float _rotSpeed = 20;
  static constexpr float _speed = 280;
  // It has arrived once it is this close and starts to move away again.
  static constexpr float kArriveDistance = 30;

  EffTrailEnemy();
  ~EffTrailEnemy() override;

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

  engine::Element* m_goEff = nullptr;
  // Enemy trails alive now in this game, and whether the last one has arrived.
  static inline PerGame<struct EffTrailEnemyCount, int32_t> m_EffectCnt{0};
  static inline PerGame<struct EffTrailEnemyArrived, bool> m_EffectDead{true};
  float m_Len = 10000;
  engine::Vec2 m_TargetPosition;
  // Units per second; applied at the start of the next frame, as a physics
  // step would before the frame's scripts run.
  engine::Vec2 m_Velocity;
  bool m_AngleLeft = true;
  int32_t m_PaneId = 0;
  bool m_IsTen = false;

 private:
  float m_Angle = 0;
  int32_t m_Frames = 0;
  bool m_Arrived = false;
};
