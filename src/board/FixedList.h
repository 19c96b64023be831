#pragma once
// A list of at most N plain values kept in place: pushing never allocates, and
// a copy copies only the values in it. The board's lists of cells and panels
// (a group's members, a next row) are bounded by the board's size.

#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <type_traits>

namespace board {

template <class T, size_t N>
class FixedList {
  static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);

 public:
  FixedList() {}  // NOLINT: the unused places stay unwritten
  FixedList(std::initializer_list<T> a_items) {
    for (const T& item : a_items) push_back(item);
  }
  FixedList(const FixedList& a_other) : m_Size(a_other.m_Size) { Copy(a_other); }
  FixedList& operator=(const FixedList& a_other) {
    if (this != &a_other) {
      m_Size = a_other.m_Size;
      Copy(a_other);
    }
    return *this;
  }

  static constexpr size_t capacity() { return N; }
  size_t size() const { return m_Size; }
  bool empty() const { return m_Size == 0; }
  bool full() const { return m_Size == N; }

  // The caller keeps within capacity(), as with an index.
  void push_back(const T& a_value) { std::construct_at(&m_Items[m_Size++], a_value); }
  void pop_back() { --m_Size; }
  void clear() { m_Size = 0; }

  T& operator[](size_t a_index) { return m_Items[a_index]; }
  const T& operator[](size_t a_index) const { return m_Items[a_index]; }
  T& front() { return m_Items[0]; }
  const T& front() const { return m_Items[0]; }
  T& back() { return m_Items[m_Size - 1]; }
  const T& back() const { return m_Items[m_Size - 1]; }
  T* data() { return m_Items; }
  const T* data() const { return m_Items; }
  T* begin() { return m_Items; }
  const T* begin() const { return m_Items; }
  T* end() { return m_Items + m_Size; }
  const T* end() const { return m_Items + m_Size; }

  friend bool operator==(const FixedList& a_left, const FixedList& a_right) {
    if (a_left.m_Size != a_right.m_Size) return false;
    for (size_t i = 0; i < a_left.m_Size; ++i)
      if (!(a_left.m_Items[i] == a_right.m_Items[i])) return false;
    return true;
  }

 private:
  void Copy(const FixedList& a_other) {
    if (m_Size > 0) std::memcpy(static_cast<void*>(m_Items), a_other.m_Items, m_Size * sizeof(T));
  }

  size_t m_Size = 0;
  union {
    T m_Items[N];
  };
};

}  // namespace board
