/*
 * Checks how AutomaticSpline fills in the tangents and end values of a curve made of SPLINE keys.
 * The keys are created with a time, a start value and filler 7s, the curve is given its time
 * range, and the four control values of each key are then read back. A 7 that survives therefore
 * marks a field the fill did not touch.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "curve/KeyInterpolate.h"

namespace {

using Curve::eKeyType;
using Curve::KeyInterpolate;
using Curve::KeySpline;
using Controls = std::array<float, 4>;

// The cast is unchecked and GetKey returns null outside the list, so a_index must name an existing
// SPLINE key. The values are start value, start tangent, end value and end tangent.
Controls Read(const KeyInterpolate& a_curve, int32_t a_index) {
  const auto* key = static_cast<const KeySpline*>(a_curve.GetKey(a_index));
  return {key->m_Cp0, key->m_Cp1, key->m_Cp2, key->m_Cp3};
}

// Compares as many keys as a_expected lists, so a shorter list leaves the later keys unchecked.
void ExpectControls(const KeyInterpolate& a_curve, const std::vector<Controls>& a_expected) {
  for (size_t k = 0; k < a_expected.size(); ++k) {
    const Controls got = Read(a_curve, static_cast<int32_t>(k));
    for (size_t i = 0; i < 4; ++i)
      EXPECT_FLOAT_EQ(got[i], a_expected[k][i]) << "key " << k << " cp" << i;
  }
}

void AddSplineKeys(KeyInterpolate& a_curve, const std::vector<std::array<float, 2>>& a_timeValue) {
  a_curve.Create(static_cast<int32_t>(a_timeValue.size()));
  for (const auto& [time, value] : a_timeValue) {
    auto* key = static_cast<KeySpline*>(a_curve.GenerateKey(eKeyType::SPLINE));
    key->SetTime(time);
    key->SetData(value, 7, 7, 7);  // tangents and end value are to be overwritten
  }
}

TEST(AutomaticSpline, OpenCurveEndKeysStandInForMissingNeighbours) {
  KeyInterpolate curve;
  AddSplineKeys(curve, {{0, 0}, {1, 10}, {2, 0}});
  curve.SetTime(0, 2);

  ASSERT_TRUE(curve.AutomaticSpline(1));
  // A tangent is (next - previous) * segment length / time between those two. Key 0 has no
  // previous key and uses itself: (10 - 0) * 1 / 1 = 10. At key 1 the neighbours are both 0, which
  // gives 0.
  ExpectControls(curve, {{0, 10, 10, 0}, {10, 0, 0, -10}, {0, 0, 0, 0}});

  // The filled curve passes through its keys and bulges between them.
  const struct {
    float time;
    float expected;
  } samples[] = {{0, 0}, {0.5f, 6.25f}, {1, 10}, {1.5f, 6.25f}, {2, 0}};
  for (const auto& s : samples) {
    curve.Calculate(s.time);
    EXPECT_FLOAT_EQ(curve.GetValue(), s.expected) << s.time;
  }
}

TEST(AutomaticSpline, UnevenSpacingScalesTangentsToTheSegment) {
  KeyInterpolate curve;
  AddSplineKeys(curve, {{0, 0}, {1, 10}, {4, 40}});
  curve.SetTime(0, 4);
  ASSERT_TRUE(curve.AutomaticSpline(1));
  // Key 1: h = 3, start tangent (40 - 0) * 3 / 4, end tangent (40 - 10) * 3 / 3.
  ExpectControls(curve, {{0, 10, 10, 40.0f / 4.0f}, {10, 30, 40, 30}});
}

TEST(AutomaticSpline, ClosedCurveLoopsSmoothlyAndLeavesTheLastKey) {
  KeyInterpolate curve;
  AddSplineKeys(curve, {{0, 0}, {1, 10}, {2, 20}, {3, 0}});
  curve.SetTime(0, 3);
  curve.SetConnect(true);

  ASSERT_TRUE(curve.AutomaticSpline(0.5f));
  // The last key repeats the first, so key 0 takes key 2 as its previous neighbour: (10 - 20) * 1
  // / 2, times the factor 0.5, is -2.5.
  ExpectControls(curve,
                 {{0, -2.5f, 10, 5}, {10, 5, 20, -2.5f}, {20, -2.5f, 0, -2.5f}, {0, 7, 7, 7}});

  // Across the seam the end tangent of the last segment meets the start
  // tangent of the first.
  EXPECT_FLOAT_EQ(Read(curve, 2)[3], Read(curve, 0)[1]);
}

TEST(AutomaticSpline, LeavesCurvesItCannotFillUntouched) {
  KeyInterpolate single;
  AddSplineKeys(single, {{0, 5}});
  EXPECT_FALSE(single.AutomaticSpline(1));
  ExpectControls(single, {{5, 7, 7, 7}});

  KeyInterpolate mixed;
  mixed.Create(2);
  auto* spline = static_cast<KeySpline*>(mixed.GenerateKey(eKeyType::SPLINE));
  spline->SetData(1, 7, 7, 7);
  mixed.GenerateKey(eKeyType::LINEAR)->SetTime(1);
  mixed.SetTime(0, 2);
  EXPECT_FALSE(mixed.AutomaticSpline(1));
  // Only key 0 is listed because the second key is LINEAR and Read would cast it wrongly.
  ExpectControls(mixed, {{1, 7, 7, 7}});
}

}  // namespace
