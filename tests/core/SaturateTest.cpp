/*
 * Checks that results too large or too small for their integer type stick at the nearest limit
 * instead of wrapping. Values that fit must come out exact, so ordinary cases stand beside the
 * extreme ones. The first test covers integer sums, differences, products and narrowing, the
 * second the conversions from floating point.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "core/Saturate.h"

namespace {

TEST(SaturateTest, IntegerArithmeticStopsAtTheLimits) {
  EXPECT_EQ(SatAdd(INT32_MAX, 1), INT32_MAX);
  EXPECT_EQ(SatAdd(INT32_MIN, -1), INT32_MIN);
  EXPECT_EQ(SatAdd(5, -7), -2);
  EXPECT_EQ(SatSub(INT32_MIN, 1), INT32_MIN);
  // The true result is 2^31, one above INT32_MAX, because the negative range reaches one further
  // than the positive.
  EXPECT_EQ(SatSub(0, INT32_MIN), INT32_MAX);
  EXPECT_EQ(SatSub(3, 10), -7);
  EXPECT_EQ(SatMul(65536, 65536), INT32_MAX);
  EXPECT_EQ(SatMul(-65536, 65536), INT32_MIN);
  EXPECT_EQ(SatMul(INT32_MIN, -1), INT32_MAX);
  EXPECT_EQ(SatMul(-4, -5), 20);
  EXPECT_EQ(SatAdd<int64_t>(INT64_MAX, 1), INT64_MAX);
  EXPECT_EQ(SatMul<int64_t>(INT64_MIN, 2), INT64_MIN);
  EXPECT_EQ(SatSub<int64_t>(INT64_MAX, -1), INT64_MAX);
  EXPECT_EQ(SatNarrow(int64_t{1} << 40), INT32_MAX);
  EXPECT_EQ(SatNarrow(-(int64_t{1} << 40)), INT32_MIN);
  EXPECT_EQ(SatNarrow(-12), -12);
}

TEST(SaturateTest, FloatConversionStopsAtTheLimits) {
  // 2147483647 is not a float: it rounds up to 2^31, just out of range.
  EXPECT_EQ(SatFromFloat<int32_t>(static_cast<float>(INT32_MAX)), INT32_MAX);
  EXPECT_EQ(SatFromFloat<int32_t>(2147483520.0f), 2147483520);  // the largest float below 2^31
  EXPECT_EQ(SatFromFloat<int32_t>(-2147483648.0f), INT32_MIN);
  EXPECT_EQ(SatFromFloat<int32_t>(-3.0e9f), INT32_MIN);
  EXPECT_EQ(SatFromFloat<int32_t>(std::numeric_limits<float>::infinity()), INT32_MAX);
  // NaN compares false with both limits, so it needs a result of its own: 0.
  EXPECT_EQ(SatFromFloat<int32_t>(std::nanf("")), 0);
  EXPECT_EQ(SatFromFloat<int32_t>(-2.9f), -2);  // truncation toward zero
  EXPECT_EQ(SatFromFloat<int64_t>(1.0e19), INT64_MAX);
  EXPECT_EQ(SatFromFloat<int64_t>(-1.0e19), INT64_MIN);
  EXPECT_EQ(SatFromFloat<int64_t>(99999999999.0), 99999999999);
  // Halves go away from zero here, where SatFromFloat would cut 2.5 down to 2.
  EXPECT_EQ(SatRound<int32_t>(2.5f), 3);
  EXPECT_EQ(SatRound<int32_t>(-2.5f), -3);
  EXPECT_EQ(SatRound<int32_t>(1.0e10f), INT32_MAX);
}

}  // namespace
