#pragma once
// One key of a key-frame curve: it starts at its time and evaluates the
// curve's segment up to the next key (or the curve's end) from its own
// control values.

namespace Curve {

class Key {
 public:
  Key() = default;
  virtual ~Key() = default;
  Key(const Key&) = delete;
  Key& operator=(const Key&) = delete;

  // Puts the control values back to 0.
  virtual void Init() {}
  // The segment's value at local parameter a_t (0 at this key, 1 at the next).
  virtual float Calculate(float /*a_t*/) const { return 0; }

  void SetTime(float a_time) { m_Time = a_time; }
  float GetTime() const { return m_Time; }

 private:
  float m_Time = 0;
};

}  // namespace Curve
