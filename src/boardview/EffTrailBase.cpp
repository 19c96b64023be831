/*
 * Angle arithmetic in degrees for steering a trail, plus the lookup that builds a picture's child
 * name from the pane and the ten flag.
 */
#include "boardview/EffTrailBase.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/UtilSearch.h"

namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180;

}  // namespace

float EffTrailBase::DeltaAngle(float a_from, float a_to) {
  // fmod keeps the sign of the difference: 350 to 10 gives -340, which the next line lifts to 20.
  float d = std::fmod(a_to - a_from, 360.0f);
  if (d < 0) d += 360;
  if (d > 180) d -= 360;
  return d;
}

float EffTrailBase::AngleOf(engine::Vec2 a_v) { return std::atan2(a_v.y, a_v.x) / kDegToRad; }

engine::Vec2 EffTrailBase::Direction(float a_degrees) {
  return {std::cos(a_degrees * kDegToRad), std::sin(a_degrees * kDegToRad)};
}

void EffTrailBase::ShowPicture() {
  const std::string picture = (m_IsTen ? "eff10_" : "eff_") + std::to_string(m_PaneId);
  m_goEff = Util::FindChild(element(), picture);
  if (m_goEff) m_goEff->SetActive(true);
}
