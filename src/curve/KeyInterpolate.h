#pragma once
// A key-frame curve: keys made in increasing time order, each owning the
// segment from its time to the next key's (the last one's runs to the end
// time). The curve evaluates itself at a time and keeps the result.
//
// Typical use: Create(n), then n times GenerateKey, SetTime and the key's
// SetData; SetTime(start, end); then Calculate as time passes.

#include <cstdint>
#include <memory>
#include <vector>

#include "curve/Key.h"
#include "curve/Keys.h"

namespace Curve {

class KeyInterpolate {
 public:
  // Back to the state of a new curve: no slots, no keys, times 0, open.
  void Init();
  // A fresh list of a_size empty slots; keys made before are dropped.
  void Create(int32_t a_size);
  // A key of a_type in the next free slot, or nothing when the slots are full
  // or a_type is not a key kind.
  Key* GenerateKey(eKeyType a_type);
  // The key in slot a_index, or nothing for an empty or missing slot.
  Key* GetKey(int32_t a_index) const;
  int32_t GetKeyCount() const { return m_KeyCount; }
  // Empties every slot; the slots stay.
  void DeleteKey();
  // Drops the keys and the slots.
  void Destroy();

  void SetTime(float a_start, float a_end) {
    m_StartTime = a_start;
    m_EndTime = a_end;
  }
  // Ends the curve at the last key made; nothing without keys.
  void SetEndTime();
  float GetEndTime() const { return m_EndTime; }
  // A closed curve loops: its last key stands for the first one period later.
  void SetConnect(bool a_flag) { m_ConnectFlag = a_flag; }

  // Before the start the value is 0; past the end (or with no keys) it stays
  // what it was.
  void Calculate(float a_time);
  float GetValue() const { return m_Value; }

  // Fills each spline key's end values and tangents from its neighbours, the
  // tangents scaled by a_tension; on a closed curve the last key is left as
  // it is and the neighbours across the ends are one period (the end time)
  // away. Every key must be a spline key: otherwise nothing changes and the
  // result is false, as it is with fewer than two keys.
  bool AutomaticSpline(float a_tension);

 private:
  float m_Value = 0;
  std::vector<std::unique_ptr<Key>> m_KeyList;
  float m_StartTime = 0;
  float m_EndTime = 0;
  bool m_ConnectFlag = false;
  int32_t m_KeyCount = 0;
};

}  // namespace Curve
