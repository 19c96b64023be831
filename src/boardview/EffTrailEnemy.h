#pragma once
// The enemy's trail: it leaves the enemy's face when a blank panel is thrown
// and spirals down onto the next-row slot that will turn blank. It turns a
// fixed 20 degrees a frame until it faces the slot and flies at a constant
// speed, moved by its own velocity each frame. m_EffectDead rises when one
// has arrived.
//
// Its element comes from the "TrailEnemy" template.

#include <cstdint>

#include "boardview/EffTrailBase.h"
#include "boardview/TrailCount.h"
#include "engine/Math.h"

class EffTrailEnemy : public EffTrailBase, public TrailCount<EffTrailEnemy> {
 public:
  static constexpr float _rotSpeed = 20;
  static constexpr float _speed = 280;
  // It has arrived once it is this close and starts to move away again.
  static constexpr float kArriveDistance = 30;

  void Start() override;
  void Update() override;

  // Units per second; applied at the start of the next frame, as a physics
  // step would before the frame's scripts run.
  engine::Vec2 m_Velocity;

 private:
  float m_Angle = 0;
  int32_t m_Frames = 0;
  bool m_Arrived = false;
};
