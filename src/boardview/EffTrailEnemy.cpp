#include "boardview/EffTrailEnemy.h"

#include <cmath>
#include <numbers>
#include <string>

#include "boardview/EffTrail.h"
#include "engine/Time.h"
#include "engine/UtilSearch.h"

EffTrailEnemy::EffTrailEnemy() { ++m_EffectCnt; }

EffTrailEnemy::~EffTrailEnemy() {
  if (m_EffectCnt > 0) --m_EffectCnt;
}

void EffTrailEnemy::Start() {
  const std::string picture = (m_IsTen ? "eff10_" : "eff_") + std::to_string(m_PaneId);
  m_goEff = Util::FindChild(element(), picture);
  if (m_goEff) m_goEff->SetActive(true);
}

void EffTrailEnemy::Update() {
  if (m_Arrived) return;
  engine::Element& e = *element();
  const engine::Vec2 pos = e.WorldPosition() + m_Velocity * engine::Time::deltaTime();
  e.SetWorldPosition(pos);

  const engine::Vec2 v = m_TargetPosition - pos;
  const float len = std::hypot(v.x, v.y);
  if (len < kArriveDistance && len > m_Len) {
    m_Arrived = true;
    m_EffectDead = true;
    m_Velocity = {};
    e.Destroy();
    return;
  }
  m_Len = len;
  const float a = EffTrail::DeltaAngle(m_Angle, EffTrail::AngleOf(v));
  if (std::fabs(a) >= _rotSpeed) m_Angle += m_AngleLeft ? -_rotSpeed : _rotSpeed;
  if (++m_Frames == 2) e.SetAsLastSibling();
  constexpr float kDegToRad = std::numbers::pi_v<float> / 180;
  m_Velocity = {std::cos(m_Angle * kDegToRad) * _speed, std::sin(m_Angle * kDegToRad) * _speed};
  e.rotation = m_Angle;
}
