/*
 * Checks how a curve stores its keys and picks the one that supplies the value at a given time.
 * Create makes the slots, GenerateKey fills them in order, SetTime sets the curve's range, and
 * Calculate stores a result that GetValue returns. Since that result stays in the curve, several
 * tests check when it must remain unchanged. Others cover what is left after keys or slots are
 * removed.
 */
#include <gtest/gtest.h>

#include <typeinfo>
#include <vector>

#include "curve/KeyInterpolate.h"

namespace {

using Curve::eKeyType;
using Curve::KeyInterpolate;

// K must be the class that a_type produces, since the cast is unchecked. The curve keeps the key,
// and the returned pointer lasts until the curve drops it.
template <class K>
K* Make(KeyInterpolate& a_curve, eKeyType a_type, float a_time) {
  Curve::Key* key = a_curve.GenerateKey(a_type);
  EXPECT_NE(key, nullptr);
  key->SetTime(a_time);
  return static_cast<K*>(key);
}

// Keys at 0 (linear 0 -> 10) and 1 (step 10), ending at 2.
class LinearThenStep : public testing::Test {
 protected:
  void SetUp() override {
    m_Curve.Create(2);
    Make<Curve::KeyLinear>(m_Curve, eKeyType::LINEAR, 0)->SetData(0, 10);
    Make<Curve::KeyStep>(m_Curve, eKeyType::STEP, 1)->SetData(10);
    m_Curve.SetTime(0, 2);
  }
  KeyInterpolate m_Curve;
};

TEST_F(LinearThenStep, EachTimeFallsInItsKeysSegment) {
  struct Case {
    float time;
    float expected;
  };
  // Time 1 already belongs to the step key. Time -1 is held at the first key's start value instead
  // of being extended along the line to -10; the preceding case left 10 in the curve, so the 0 is
  // newly calculated.
  const Case cases[] = {{0.5f, 5}, {1, 10}, {1.5f, 10}, {-1, 0}};
  for (const Case& c : cases) {
    m_Curve.Calculate(c.time);
    EXPECT_FLOAT_EQ(m_Curve.GetValue(), c.expected) << c.time;
  }
}

TEST_F(LinearThenStep, PastTheEndKeepsThePreviousValue) {
  m_Curve.Calculate(0.25f);
  // Time 3 lies past the end at 2, so the 2.5 from the call before it stays.
  m_Curve.Calculate(3);
  EXPECT_FLOAT_EQ(m_Curve.GetValue(), 2.5f);
}

TEST(KeyInterpolate, KeysAtTheSameTimeChooseTheFirstAtItsStart) {
  KeyInterpolate curve;
  curve.Create(3);
  Make<Curve::KeyLinear>(curve, eKeyType::LINEAR, 0)->SetData(3, 7);
  Make<Curve::KeyLinear>(curve, eKeyType::LINEAR, 0)->SetData(5, 9);
  Make<Curve::KeyLinear>(curve, eKeyType::LINEAR, 1)->SetData(1, 1);
  curve.SetTime(0, 2);
  curve.Calculate(0);
  // The first segment runs from 0 to 0 and has no length, yet time 0 selects it and gives its
  // start value 3, not the second key's 5.
  EXPECT_FLOAT_EQ(curve.GetValue(), 3);
}

TEST(KeyInterpolate, WithoutKeysTheValueStays) {
  KeyInterpolate curve;
  curve.Create(2);
  curve.Calculate(1);
  EXPECT_EQ(curve.GetValue(), 0);
}

TEST(KeyInterpolate, GeneratesEachKindInSlotOrder) {
  // The position in this list is the numeric value of the kind, as the loop casts i to eKeyType. A
  // new or moved kind needs the same position here.
  const std::vector<const std::type_info*> kinds = {
      &typeid(Curve::KeyStep),          &typeid(Curve::KeyLinear),     &typeid(Curve::KeySmooth),
      &typeid(Curve::KeyFergusonCoons), &typeid(Curve::KeyBezier),     &typeid(Curve::KeyBSpline),
      &typeid(Curve::KeyNurbs),         &typeid(Curve::KeyCatmullRom), &typeid(Curve::KeySpline),
  };
  KeyInterpolate curve;
  curve.Create(static_cast<int32_t>(kinds.size()));
  for (size_t i = 0; i < kinds.size(); ++i) {
    Curve::Key* key = curve.GenerateKey(static_cast<eKeyType>(i));
    ASSERT_NE(key, nullptr) << i;
    EXPECT_EQ(typeid(*key), *kinds[i]) << i;
    EXPECT_EQ(curve.GetKey(static_cast<int32_t>(i)), key);
  }
  EXPECT_EQ(curve.GetKeyCount(), static_cast<int32_t>(kinds.size()));
}

TEST(KeyInterpolate, RefusesNonKindsAndFullLists) {
  KeyInterpolate curve;
  EXPECT_EQ(curve.GenerateKey(eKeyType::LINEAR), nullptr);  // no slots yet

  curve.Create(1);
  EXPECT_EQ(curve.GenerateKey(eKeyType::NONE), nullptr);
  EXPECT_EQ(curve.GenerateKey(eKeyType::MAX), nullptr);
  // A refused kind uses up no slot, so the single slot is still free for the STEP key below.
  EXPECT_EQ(curve.GetKeyCount(), 0);

  EXPECT_NE(curve.GenerateKey(eKeyType::STEP), nullptr);
  EXPECT_EQ(curve.GenerateKey(eKeyType::STEP), nullptr);
  EXPECT_EQ(curve.GetKeyCount(), 1);
  EXPECT_EQ(curve.GetKey(1), nullptr);
  EXPECT_EQ(curve.GetKey(-1), nullptr);
}

TEST(KeyInterpolate, EndTimeFollowsTheLastKeyMade) {
  KeyInterpolate curve;
  curve.Create(3);
  curve.SetTime(0, 9);
  curve.SetEndTime();
  EXPECT_EQ(curve.GetEndTime(), 9);  // no keys: unchanged

  Make<Curve::KeyStep>(curve, eKeyType::STEP, 1);
  Make<Curve::KeyStep>(curve, eKeyType::STEP, 4);
  curve.SetEndTime();
  // The end time moves down from 9 to 4, so it is replaced by the last key's time and not just
  // raised to it.
  EXPECT_EQ(curve.GetEndTime(), 4);
}

TEST(KeyInterpolate, RebuildingTheListDropsTheOldKeys) {
  KeyInterpolate curve;
  curve.Create(2);
  Make<Curve::KeyStep>(curve, eKeyType::STEP, 0)->SetData(4);
  curve.SetTime(0, 1);

  // Calling Create again empties the list but gives fresh slots. DeleteKey below empties it and
  // keeps the slots, and Destroy removes both.
  curve.Create(2);
  EXPECT_EQ(curve.GetKeyCount(), 0);
  curve.Calculate(0.5f);  // must not reach the dropped key
  EXPECT_EQ(curve.GetValue(), 0);

  Make<Curve::KeyStep>(curve, eKeyType::STEP, 0)->SetData(6);
  curve.DeleteKey();
  EXPECT_EQ(curve.GetKeyCount(), 0);
  EXPECT_EQ(curve.GetKey(0), nullptr);
  EXPECT_NE(curve.GenerateKey(eKeyType::STEP), nullptr);  // the slots stay

  curve.Destroy();
  EXPECT_EQ(curve.GenerateKey(eKeyType::STEP), nullptr);  // the slots are gone
}

TEST(KeyInterpolate, InitForgetsEverything) {
  KeyInterpolate curve;
  curve.Create(1);
  Make<Curve::KeyStep>(curve, eKeyType::STEP, 0)->SetData(4);
  curve.SetTime(1, 2);
  curve.Calculate(1);
  // Makes sure the value is nonzero first, so that the 0 read after Init is the work of Init.
  ASSERT_EQ(curve.GetValue(), 4);

  curve.Init();
  EXPECT_EQ(curve.GetValue(), 0);
  EXPECT_EQ(curve.GetKeyCount(), 0);
  EXPECT_EQ(curve.GetEndTime(), 0);
  EXPECT_EQ(curve.GenerateKey(eKeyType::STEP), nullptr);
}

}  // namespace
