/*
 * Each frame moves the trail by the velocity set the frame before, tests for arrival, then steers
 * and sets the next velocity.
 */
#include "boardview/EffTrailEnemy.h"

#include <cmath>

#include "engine/Time.h"

void EffTrailEnemy::Start() { ShowPicture(); }

void EffTrailEnemy::Update() {
  if (m_Arrived) return;
  engine::Element& e = *element();
  const engine::Vec2 pos = e.WorldPosition() + m_Velocity * engine::Time::deltaTime();
  e.SetWorldPosition(pos);

  const engine::Vec2 v = m_TargetPosition - pos;
  const float len = std::hypot(v.x, v.y);
  // m_Len still holds the last frame's distance here.
  if (len < kArriveDistance && len > m_Len) {
    m_Arrived = true;
    m_EffectDead = true;
    m_Velocity = {};
    e.Destroy();
    return;
  }
  m_Len = len;
  const float a = DeltaAngle(m_Angle, AngleOf(v));
  // The side comes from m_AngleLeft, not from the sign of a, so a trail may turn the long way
  // round.
  if (std::fabs(a) >= _rotSpeed) m_Angle += m_AngleLeft ? -_rotSpeed : _rotSpeed;
  if (++m_Frames == 2) e.SetAsLastSibling();
  m_Velocity = Direction(m_Angle) * _speed;
  e.rotation = m_Angle;
}
