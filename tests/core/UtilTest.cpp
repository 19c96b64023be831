/*
 * Checks the clamping helpers and the frame-rate policy. The clamps write their result through the
 * first argument and return whether it differs from the input, so the table rows hold both
 * outcomes. The frame-rate settings are static, which is why that test resets them at its start
 * and end.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "core/FrameRate.h"
#include "core/Util.h"

namespace {

template <class V>
struct RangeCase {
  V value;
  V min;
  V max;
  V expected;
  bool changed;
};

template <class V>
void ExpectClamp(const RangeCase<V>& a_case) {
  V ret{};
  // Min and max are inclusive, so a value equal to a bound comes back with false. With the range
  // 5..2, the value 3 is below min and becomes 5, while 7 passes the min check and drops to 2.
  EXPECT_EQ(Util::Clamp(ret, a_case.value, a_case.min, a_case.max), a_case.changed);
  EXPECT_EQ(ret, a_case.expected);
}

TEST(UtilClamp, Int32) {
  const RangeCase<int32_t> cases[] = {
      {5, 0, 3, 3, true},
      {2, 0, 3, 2, false},
      {-1, 0, 3, 0, true},
      {0, 0, 3, 0, false},
      {3, 0, 3, 3, false},
      // The lower bound decides first when the range is upside down.
      {-1, 5, 2, 5, true},
      {3, 5, 2, 5, true},
      {7, 5, 2, 2, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    ExpectClamp(c);
  }
}

TEST(UtilClamp, Int64KeepsValuesBeyond32Bits) {
  constexpr int64_t kRecordMax = 99999999999;
  const RangeCase<int64_t> cases[] = {
      {kRecordMax + 1, 0, kRecordMax, kRecordMax, true},
      {kRecordMax - 1, 0, kRecordMax, kRecordMax - 1, false},
      {std::numeric_limits<int64_t>::min(), 0, kRecordMax, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    ExpectClamp(c);
  }
}

// NaN compares false with both bounds, so plain less-than and greater-than checks would let it
// through; the last row requires it to become the minimum and count as changed.
TEST(UtilClamp, Float) {
  const RangeCase<float> cases[] = {
      {0.5f, 0, 1, 0.5f, false},
      {1.5f, 0, 1, 1, true},
      {-0.25f, 0, 1, 0, true},
      {std::numeric_limits<float>::quiet_NaN(), 0, 1, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    ExpectClamp(c);
  }
}

TEST(UtilClamp, MinOnlyRaises) {
  int32_t ret = 0;
  EXPECT_TRUE(Util::ClampMin(ret, -4, 1));
  EXPECT_EQ(ret, 1);
  EXPECT_FALSE(Util::ClampMin(ret, 40, 1));
  EXPECT_EQ(ret, 40);

  float fret = 0;
  EXPECT_TRUE(Util::ClampMin(fret, std::numeric_limits<float>::quiet_NaN(), 2.0f));
  EXPECT_EQ(fret, 2.0f);
}

TEST(UtilClampLoop, WrapsAtBothEnds) {
  const RangeCase<int32_t> cases[] = {
      {-1, 0, 3, 3, true}, {4, 0, 3, 0, true},  {0, 0, 3, 0, false},
      {3, 0, 3, 3, false}, {2, 0, 3, 2, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    // Starts outside the range so that an output left unwritten shows up. One step past an end
    // lands on the opposite bound: -1 gives 3 and 4 gives 0.
    int32_t ret = -100;
    EXPECT_EQ(Util::ClampLoop(ret, c.value, c.min, c.max), c.changed);
    EXPECT_EQ(ret, c.expected);
  }
}

TEST(UtilFrameRate, WritesReachThePolicyAndResetRestoresIt) {
  FrameRate::Reset();
  EXPECT_EQ(Util::targetFrameRate(), FrameRate::kDefaultTargetFrameRate);

  Util::SetTargetFrameRate(12);
  FrameRate::SetVSyncCount(2);
  // Util and FrameRate read the same stored target, and setting the vsync count leaves that target
  // at 12.
  EXPECT_EQ(FrameRate::targetFrameRate(), 12);
  EXPECT_EQ(Util::targetFrameRate(), 12);

  FrameRate::Reset();
  EXPECT_EQ(FrameRate::targetFrameRate(), FrameRate::kDefaultTargetFrameRate);
  EXPECT_EQ(FrameRate::vSyncCount(), FrameRate::kDefaultVSyncCount);
}

}  // namespace
