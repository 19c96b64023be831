/*
 * Checks the formula of each key kind on its own, without a curve around it. MakeKey builds the
 * key from its type, SetData hands over as many values as that kind holds, and Calculate evaluates
 * it at a position t within the segment. A table supplies the inputs and results, and separate
 * tests cover Init and types that have no key.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <ostream>
#include <string>

#include "curve/Keys.h"

namespace {

using Curve::eKeyType;

struct KeyCase {
  const char* name;
  eKeyType type;
  std::array<float, 4> data;  // the kind takes as many as it holds
  float t;
  float expected;
};

// Finds the concrete class at run time because the setters take different numbers of values. What
// is not a step, linear or Catmull-Rom key must be a KeyCubic; otherwise the reference cast throws
// std::bad_cast.
void SetData(Curve::Key& a_key, const std::array<float, 4>& a_data) {
  if (auto* step = dynamic_cast<Curve::KeyStep*>(&a_key)) return step->SetData(a_data[0]);
  if (auto* linear = dynamic_cast<Curve::KeyLinear*>(&a_key))
    return linear->SetData(a_data[0], a_data[1]);
  if (auto* catmull = dynamic_cast<Curve::KeyCatmullRom*>(&a_key))
    return catmull->SetData(a_data[0], a_data[1]);
  auto& cubic = dynamic_cast<Curve::KeyCubic&>(a_key);
  cubic.SetData(a_data[0], a_data[1], a_data[2], a_data[3]);
}

// GoogleTest finds this through the argument's namespace and prints the name in place of the raw
// bytes.
void PrintTo(const KeyCase& a_case, std::ostream* a_os) {
  *a_os << a_case.name;
}

class KeyValue : public testing::TestWithParam<KeyCase> {};

TEST_P(KeyValue, EvaluatesItsSegment) {
  const KeyCase& c = GetParam();
  std::unique_ptr<Curve::Key> key = Curve::MakeKey(c.type);
  ASSERT_NE(key, nullptr);
  SetData(*key, c.data);
  // For SMOOTH this is 0.015625 + 2 * 0.0625 + 3 * 0.25 + 4 = 4.890625. For BEZIER {0, 4, 8, 0}
  // the middle weights give 4 * 0.421875 + 8 * 0.140625 = 2.8125.
  EXPECT_FLOAT_EQ(key->Calculate(c.t), c.expected);
}

// Values worked out by hand at t = 0.25 (t² = 0.0625, t³ = 0.015625), where
// no two weights of a formula coincide, so a swapped term shows.
const KeyCase kKeyCases[] = {
    {"Step", eKeyType::STEP, {7, 0, 0, 0}, 0.6f, 7},
    {"Linear", eKeyType::LINEAR, {2, 6, 0, 0}, 0.25f, 3},
    {"SmoothIsACubicHighestPowerFirst", eKeyType::SMOOTH, {1, 2, 3, 4}, 0.25f, 4.890625f},
    {"FergusonCoons", eKeyType::FERGUSONCOONS, {1, 2, 3, 4}, 0.25f, 1.40625f},
    {"FergusonCoonsEndsAtItsEndValue", eKeyType::FERGUSONCOONS, {1, 2, 3, 4}, 1, 3},
    {"Bezier", eKeyType::BEZIER, {0, 4, 8, 0}, 0.25f, 2.8125f},
    {"BezierEndsAtLastControlValue", eKeyType::BEZIER, {1, 4, 8, 5}, 1, 5},
    {"BSplineOnALine", eKeyType::BSPLINE, {1, 2, 3, 4}, 0.25f, 2.25f},
    {"BSpline", eKeyType::BSPLINE, {6, 0, 0, 12}, 0.25f, 0.453125f},
    {"NurbsIsZero", eKeyType::NURBS, {1, 2, 3, 4}, 0.5f, 0},
    {"CatmullRomHoldsItsFirstValue", eKeyType::CATMULLROM, {3, 9, 0, 0}, 0.5f, 3},
    {"SplineIsHermite", eKeyType::SPLINE, {1, 2, 3, 4}, 0.25f, 1.40625f},
};

// The case names become part of the test names, so they must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, KeyValue, testing::ValuesIn(kKeyCases),
                         [](const auto& a_info) { return std::string(a_info.param.name); });

TEST(KeyInit, PutsControlValuesBackToZero) {
  Curve::KeyBezier bezier;
  bezier.SetData(1, 2, 3, 4);
  bezier.Init();
  // Without Init these control values would give 2.5 here, and the linear key below would give 5.
  EXPECT_EQ(bezier.Calculate(0.5f), 0);

  Curve::KeyLinear linear;
  linear.SetData(5, 5);
  linear.Init();
  EXPECT_EQ(linear.Calculate(0.5f), 0);
}

TEST(MakeKey, NoKeyForNonKinds) {
  EXPECT_EQ(Curve::MakeKey(eKeyType::NONE), nullptr);
  EXPECT_EQ(Curve::MakeKey(eKeyType::MAX), nullptr);
  EXPECT_EQ(Curve::MakeKey(static_cast<eKeyType>(-1)), nullptr);
}

}  // namespace
