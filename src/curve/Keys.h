#pragma once
// The nine kinds of curve key. Every expression is evaluated in single
// precision in the order its formula is written, with t² and t³ formed once.

#include <cstdint>
#include <memory>

#include "curve/Key.h"

namespace Curve {

enum class eKeyType : int32_t {
  STEP = 0,
  LINEAR = 1,
  SMOOTH = 2,
  FERGUSONCOONS = 3,
  BEZIER = 4,
  BSPLINE = 5,
  NURBS = 6,
  CATMULLROM = 7,
  SPLINE = 8,
  NONE = 9,
  MAX = 10,
};

// A new key of kind a_type, or nothing for NONE, MAX and values outside the
// enumeration.
std::unique_ptr<Key> MakeKey(eKeyType a_type);

// Holds m_Cp0 over the whole segment.
class KeyStep : public Key {
 public:
  void Init() override { m_Cp0 = 0; }
  void SetData(float a_Cp0) { m_Cp0 = a_Cp0; }
  float Calculate(float a_t) const override;

  float m_Cp0 = 0;
};

// Two control values shared by the kinds that hold two.
class KeyPair : public Key {
 public:
  void Init() override { m_Cp0 = m_Cp1 = 0; }
  void SetData(float a_Cp0, float a_Cp1) {
    m_Cp0 = a_Cp0;
    m_Cp1 = a_Cp1;
  }

  float m_Cp0 = 0;
  float m_Cp1 = 0;
};

// Straight from m_Cp0 to m_Cp1.
class KeyLinear : public KeyPair {
 public:
  float Calculate(float a_t) const override;
};

// Four control values shared by the cubic kinds; what they mean is the kind's.
class KeyCubic : public Key {
 public:
  void Init() override { m_Cp0 = m_Cp1 = m_Cp2 = m_Cp3 = 0; }
  void SetData(float a_Cp0, float a_Cp1, float a_Cp2, float a_Cp3) {
    m_Cp0 = a_Cp0;
    m_Cp1 = a_Cp1;
    m_Cp2 = a_Cp2;
    m_Cp3 = a_Cp3;
  }

  float m_Cp0 = 0;
  float m_Cp1 = 0;
  float m_Cp2 = 0;
  float m_Cp3 = 0;
};

// The control values are the cubic's coefficients, highest power first.
class KeySmooth : public KeyCubic {
 public:
  float Calculate(float a_t) const override;
};

// Cubic Hermite: start value, start tangent, end value, end tangent (tangents
// per unit of t).
class KeyFergusonCoons : public KeyCubic {
 public:
  float Calculate(float a_t) const override;
};

class KeyBezier : public KeyCubic {
 public:
  float Calculate(float a_t) const override;
};

// Uniform cubic B-spline.
class KeyBSpline : public KeyCubic {
 public:
  float Calculate(float a_t) const override;
};

// Holds control values but evaluates to 0: there are no weights or knots to
// make a rational curve from.
class KeyNurbs : public KeyCubic {
 public:
  float Calculate(float a_t) const override;
};

// A Catmull-Rom piece needs the values of the keys on both sides, and this
// kind holds only two of its own, so it cannot interpolate. It holds m_Cp0
// over its segment: the curve stays at a value the caller gave instead of
// dropping to 0 or inventing neighbours.
class KeyCatmullRom : public KeyPair {
 public:
  float Calculate(float a_t) const override;
};

// A Hermite piece whose tangents the curve can fill in from the neighbouring
// keys (KeyInterpolate::AutomaticSpline): m_Cp0 is the key's value, m_Cp2 the
// next key's, m_Cp1 and m_Cp3 the tangents.
class KeySpline : public KeyCubic {
 public:
  float Calculate(float a_t) const override;
};

}  // namespace Curve
