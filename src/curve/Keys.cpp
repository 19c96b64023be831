/*
 * Builds curve keys by kind and evaluates each kind's formula. MakeKey hands out a key whose
 * control values are all 0, the caller fills them in, and Calculate then only reads them, so a key
 * can be evaluated in any order of times. Nothing here clamps t: outside 0 to 1 the polynomial
 * kinds extrapolate.
 */
#include "curve/Keys.h"

namespace Curve {

namespace {

// The weights of a_p0, a_m0, a_p1 and a_m1 are 1, 0, 0, 0 at t = 0 and 0, 0, 1, 0 at t = 1, so the
// piece meets both end values whatever the tangents. Halfway they are 0.5, 0.125, 0.5 and -0.125.
float Hermite(float a_t, float a_p0, float a_m0, float a_p1, float a_m1) {
  const float t2 = a_t * a_t;
  const float t3 = t2 * a_t;
  return (2.0f * t3 - 3.0f * t2 + 1.0f) * a_p0 + (t3 - 2.0f * t2 + a_t) * a_m0 +
         (-2.0f * t3 + 3.0f * t2) * a_p1 + (t3 - t2) * a_m1;
}

}  // namespace

std::unique_ptr<Key> MakeKey(eKeyType a_type) {
  switch (a_type) {
    case eKeyType::STEP:
      return std::make_unique<KeyStep>();
    case eKeyType::LINEAR:
      return std::make_unique<KeyLinear>();
    case eKeyType::SMOOTH:
      return std::make_unique<KeySmooth>();
    case eKeyType::FERGUSONCOONS:
      return std::make_unique<KeyFergusonCoons>();
    case eKeyType::BEZIER:
      return std::make_unique<KeyBezier>();
    case eKeyType::BSPLINE:
      return std::make_unique<KeyBSpline>();
    case eKeyType::NURBS:
      return std::make_unique<KeyNurbs>();
    case eKeyType::CATMULLROM:
      return std::make_unique<KeyCatmullRom>();
    case eKeyType::SPLINE:
      return std::make_unique<KeySpline>();
    case eKeyType::NONE:
    case eKeyType::MAX:
      break;
  }
  // A number cast from outside the enumeration matches no case and ends up here too.
  return nullptr;
}

float KeyStep::Calculate(float /*a_t*/) const {
  return m_Cp0;
}

float KeyLinear::Calculate(float a_t) const {
  return (1.0f - a_t) * m_Cp0 + a_t * m_Cp1;
}

float KeySmooth::Calculate(float a_t) const {
  const float t2 = a_t * a_t;
  const float t3 = t2 * a_t;
  // Starts at m_Cp3 and ends at the sum of all four values.
  return m_Cp0 * t3 + m_Cp1 * t2 + m_Cp2 * a_t + m_Cp3;
}

float KeyFergusonCoons::Calculate(float a_t) const {
  return Hermite(a_t, m_Cp0, m_Cp1, m_Cp2, m_Cp3);
}

float KeyBezier::Calculate(float a_t) const {
  const float t2 = a_t * a_t;
  const float t3 = t2 * a_t;
  const float u = 1.0f - a_t;
  // Starts at m_Cp0 and ends at m_Cp3. The inner two only pull on the curve: halfway the weights
  // are 1/8, 3/8, 3/8 and 1/8.
  return u * u * u * m_Cp0 + 3.0f * a_t * u * u * m_Cp1 + 3.0f * t2 * u * m_Cp2 + t3 * m_Cp3;
}

float KeyBSpline::Calculate(float a_t) const {
  const float t2 = a_t * a_t;
  const float t3 = t2 * a_t;
  const float u = 1.0f - a_t;
  // At t = 0 the weights are 1, 4, 1, 0 over 6 and at t = 1 they are 0, 1, 4, 1 over 6, so the
  // curve generally passes near its control values, not through them.
  return (u * u * u * m_Cp0 + (3.0f * t3 - 6.0f * t2 + 4.0f) * m_Cp1 +
          (-3.0f * t3 + 3.0f * t2 + 3.0f * a_t + 1.0f) * m_Cp2 + t3 * m_Cp3) /
         6.0f;
}

float KeyNurbs::Calculate(float /*a_t*/) const {
  return 0;
}

float KeyCatmullRom::Calculate(float /*a_t*/) const {
  return m_Cp0;
}

float KeySpline::Calculate(float a_t) const {
  return Hermite(a_t, m_Cp0, m_Cp1, m_Cp2, m_Cp3);
}

}  // namespace Curve
