/*
 * Evaluates a curve from keys that its list owns. Create sets the number of slots, GenerateKey
 * fills them in order, and Calculate finds the segment for a time and leaves the result in
 * m_Value. The first m_KeyCount slots are the filled ones, and the loops dereference them on that
 * ground. AutomaticSpline works out tangents from the keys' values and times, so these must be set
 * before it runs, as must m_EndTime for a closed curve.
 */
#include "curve/KeyInterpolate.h"

#include <cstddef>

namespace Curve {

void KeyInterpolate::Init() {
  *this = KeyInterpolate();
}

void KeyInterpolate::Create(int32_t a_size) {
  m_KeyList.clear();
  m_KeyList.resize(a_size > 0 ? static_cast<size_t>(a_size) : 0);
  // The old keys went with the old list; counting them would point at empty
  // slots.
  m_KeyCount = 0;
}

Key* KeyInterpolate::GenerateKey(eKeyType a_type) {
  if (static_cast<size_t>(m_KeyCount) >= m_KeyList.size()) return nullptr;
  std::unique_ptr<Key> key = MakeKey(a_type);
  if (!key) return nullptr;
  auto& slot = m_KeyList[static_cast<size_t>(m_KeyCount)];
  slot = std::move(key);
  ++m_KeyCount;
  return slot.get();
}

// The bound is the number of slots, not of keys, so a slot not yet filled also gives null.
Key* KeyInterpolate::GetKey(int32_t a_index) const {
  if (a_index < 0 || static_cast<size_t>(a_index) >= m_KeyList.size()) return nullptr;
  return m_KeyList[static_cast<size_t>(a_index)].get();
}

void KeyInterpolate::DeleteKey() {
  for (auto& slot : m_KeyList) slot.reset();
  m_KeyCount = 0;
}

void KeyInterpolate::Destroy() {
  DeleteKey();
  m_KeyList.clear();
}

void KeyInterpolate::SetEndTime() {
  // Without keys m_EndTime stays as it was.
  if (m_KeyCount > 0) m_EndTime = m_KeyList[static_cast<size_t>(m_KeyCount - 1)]->GetTime();
}

void KeyInterpolate::Calculate(float a_time) {
  if (a_time < m_StartTime) {
    m_Value = 0;
    return;
  }
  for (int32_t k = 0; k < m_KeyCount; ++k) {
    const Key& key = *m_KeyList[static_cast<size_t>(k)];
    const float start = key.GetTime();
    const float end =
        k + 1 < m_KeyCount ? m_KeyList[static_cast<size_t>(k + 1)]->GetTime() : m_EndTime;
    // The first segment that ends at or after a_time wins, so keys must stand in rising time
    // order. Past the last end nothing matches and m_Value keeps its previous value.
    if (a_time <= end) {
      const float span = end - start;
      // With keys at 0 and 2 and the end at 5, time 3 falls to the second key at (3 - 2) / 3. A
      // segment of no length uses 0 instead of dividing by zero.
      m_Value = key.Calculate(span == 0 ? 0.0f : (a_time - start) / span);
      return;
    }
  }
}

bool KeyInterpolate::AutomaticSpline(float a_tension) {
  if (m_KeyCount < 2) return false;
  std::vector<KeySpline*> keys;
  keys.reserve(static_cast<size_t>(m_KeyCount));
  for (int32_t k = 0; k < m_KeyCount; ++k) {
    auto* spline = dynamic_cast<KeySpline*>(m_KeyList[static_cast<size_t>(k)].get());
    // All keys are checked before the first SetData, so a refusal leaves the curve unchanged.
    if (spline == nullptr) return false;
    keys.push_back(spline);
  }

  struct Point {
    float value;
    float time;
  };
  const float period = m_EndTime;
  // On a closed curve the last key is the first one again, one period on.
  const int32_t n = m_ConnectFlag ? m_KeyCount - 1 : m_KeyCount;
  auto at = [&](int32_t a_index, float a_shift) {
    const KeySpline& key = *keys[static_cast<size_t>(a_index)];
    return Point{key.m_Cp0, key.GetTime() + a_shift};
  };

  for (int32_t k = 0; k < n; ++k) {
    const Point self = at(k, 0);
    Point next = self;
    if (k + 1 < n) {
      next = at(k + 1, 0);
    } else if (m_ConnectFlag) {
      next = at(k + 1 - n, period);
    }
    // At the ends of an open curve the missing neighbour is replaced by the nearest key, which
    // makes the difference one-sided.
    Point prev = self;
    if (k >= 1) {
      prev = at(k - 1, 0);
    } else if (m_ConnectFlag) {
      prev = at(n - 1, -period);
    }
    Point afterNext = next;
    if (k + 2 < n) {
      afterNext = at(k + 2, 0);
    } else if (m_ConnectFlag) {
      afterNext = at(k + 2 - n, period);
    }

    // Finite differences, scaled to this segment's length so uneven key
    // spacing does not kink the curve.
    const float h = next.time - self.time;
    const float startSpan = next.time - prev.time;
    // Values 0, 2, 6 at times 0, 1, 3 give the middle key (6 - 0) * 2 / 3 = 4 before tension.
    const float startTangent =
        startSpan == 0 ? next.value - prev.value : (next.value - prev.value) * h / startSpan;
    const float endSpan = afterNext.time - self.time;
    const float endTangent =
        endSpan == 0 ? afterNext.value - self.value : (afterNext.value - self.value) * h / endSpan;

    keys[static_cast<size_t>(k)]->SetData(self.value, startTangent * a_tension, next.value,
                                          endTangent * a_tension);
  }
  return true;
}

}  // namespace Curve
