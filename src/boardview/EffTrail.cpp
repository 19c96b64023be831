#include "boardview/EffTrail.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"

namespace {

float Length(engine::Vec2 a_v) { return std::hypot(a_v.x, a_v.y); }

}  // namespace

// Also when the trail goes with its scene: the damage must never wait on a
// trail that no longer exists.
EffTrail::~EffTrail() { m_EffectDead = true; }

void EffTrail::Start() {
  m_DeadWait = kDeadWait;
  // Down and away to its side first, so the trails of one move fan out.
  m_Angle = AngleOf(m_AngleLeft ? engine::Vec2{-1, -0.5f} : engine::Vec2{1, -0.5f});
  m_Act00 = ePhase::Curving;
  ShowPicture();
  m_RotSpeed = 0;
  m_Speed = kSpeedStart;
  element()->rotation = m_Angle;
}

void EffTrail::Update() {
  if (m_Act00 == ePhase::Done) return;
  const float dt = engine::Time::deltaTime();
  m_DeadWait -= dt;
  if (m_DeadWait < 0) {
    Finish();
    return;
  }
  if (m_Act00 == ePhase::Curving) Curve(dt);
  if (m_Act00 == ePhase::Homing) Home(dt);
}

void EffTrail::Curve(float a_dt) {
  engine::Element& e = *element();
  const engine::Vec2 pos = e.WorldPosition();
  const engine::Vec2 v = m_TargetPosition - pos;
  const float len = Length(v);
  if (len < kHomingDistance) m_Act00 = ePhase::Homing;
  m_Len = len;
  const float a = DeltaAngle(m_Angle, AngleOf(v));
  m_RotSpeed = std::clamp(m_RotSpeed + _rotSpeed * a_dt, 0.0f, kRotSpeedMax);
  m_Speed = std::clamp(m_Speed + _speed * a_dt, 0.0f, kSpeedMax);
  if (m_RotSpeed > std::fabs(a)) m_Act00 = ePhase::Homing;
  else m_Angle += m_AngleLeft ? -m_RotSpeed : m_RotSpeed;
  // It starts among the other effects of its move, then passes in front of them.
  if (++m_CurveFrames == 2) e.SetAsLastSibling();
  velocity = Direction(m_Angle) * (m_Speed * a_dt);
  e.SetWorldPosition(pos + velocity);
  e.rotation = m_Angle;
}

void EffTrail::Home(float a_dt) {
  engine::Element& e = *element();
  const engine::Vec2 pos = e.WorldPosition();
  const engine::Vec2 v = m_TargetPosition - pos;
  const float dist = Length(v);
  m_Speed += _speed * kHomingBoost * a_dt;
  const engine::Vec2 step = dist > 0 ? v * (m_Speed * a_dt / dist) : engine::Vec2{};
  // Within half a step it has arrived (also when it already sits on the face).
  if (dist <= 0 || Length(step) > dist / 2) {
    e.SetWorldPosition(m_TargetPosition);
    Finish();
    return;
  }
  e.SetWorldPosition(pos + step);
  e.rotation = AngleOf(step);
}

void EffTrail::Finish() {
  m_Act00 = ePhase::Done;
  m_EffectDead = true;
  element()->Destroy(kRemoveDelay);
}
