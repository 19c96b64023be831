#pragma once
// A W x H array addressed as (column, row), column 0 at the left and row 0 at
// the top. Stored row by row, so a reading-order walk touches memory in order.

#include <cstdint>
#include <vector>

template <class T>
class BoardGrid {
 public:
  void Resize(int32_t a_width, int32_t a_height, const T& a_fill = T{}) {
    m_Width = a_width > 0 ? a_width : 0;
    m_Height = a_height > 0 ? a_height : 0;
    m_Cells.assign(static_cast<size_t>(m_Width) * static_cast<size_t>(m_Height), a_fill);
  }
  void Fill(const T& a_value) { m_Cells.assign(m_Cells.size(), a_value); }

  int32_t width() const { return m_Width; }
  int32_t height() const { return m_Height; }
  bool Contains(int32_t a_xx, int32_t a_yy) const {
    return a_xx >= 0 && a_yy >= 0 && a_xx < m_Width && a_yy < m_Height;
  }

  T& operator()(int32_t a_xx, int32_t a_yy) { return m_Cells[Index(a_xx, a_yy)]; }
  const T& operator()(int32_t a_xx, int32_t a_yy) const { return m_Cells[Index(a_xx, a_yy)]; }

 private:
  size_t Index(int32_t a_xx, int32_t a_yy) const {
    return static_cast<size_t>(a_yy) * static_cast<size_t>(m_Width) + static_cast<size_t>(a_xx);
  }

  int32_t m_Width = 0;
  int32_t m_Height = 0;
  std::vector<T> m_Cells;
};
