#pragma once
// A class-wide value of which each game keeps its own copy: reads and writes
// reach the copy in the current GameContext, which starts at the value given
// here. Tag tells apart values of the same type.

#include <optional>
#include <utility>

#include "core/GameContext.h"

template <class Tag, class T>
class PerGame {
 public:
  explicit PerGame(T a_first = T{}) : m_First(std::move(a_first)) {}
  PerGame(const PerGame&) = delete;

  T& Get() const {
    std::optional<T>& copy = GameContext::Current().Get<Copy>().m_Value;
    if (!copy) copy = m_First;
    return *copy;
  }
  operator const T&() const { return Get(); }
  PerGame& operator=(const T& a_value) {
    Get() = a_value;
    return *this;
  }
  PerGame& operator=(const PerGame&) = delete;
  T& operator++() { return ++Get(); }
  T& operator--() { return --Get(); }
  template <class U>
  friend bool operator==(const PerGame& a_value, const U& a_other) {
    return a_value.Get() == a_other;
  }

 private:
  struct Copy {
    std::optional<T> m_Value;
  };
  T m_First;
};
