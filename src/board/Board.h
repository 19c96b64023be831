#pragma once
// The board as a value: W x H panels, column 0 at the left and row 0 at the
// top, kept in the save record's order (entry column x H + row). Every rule of
// the board is a plain function over these values; the panels on screen only
// show them.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/BlockParam.h"

namespace board {

struct Cell {
  int32_t column = 0;
  int32_t row = 0;
  friend bool operator==(const Cell&, const Cell&) = default;
};

class Board {
 public:
  Board() = default;
  // Every cell holds a_fill.
  Board(int32_t a_width, int32_t a_height, BlockParam a_fill = {});

  int32_t width() const { return m_Width; }
  int32_t height() const { return m_Height; }
  int32_t size() const { return m_Width * m_Height; }
  bool Contains(int32_t a_column, int32_t a_row) const {
    return a_column >= 0 && a_row >= 0 && a_column < m_Width && a_row < m_Height;
  }
  bool Contains(Cell a_cell) const { return Contains(a_cell.column, a_cell.row); }

  BlockParam& At(int32_t a_column, int32_t a_row) { return m_Cells[Index(a_column, a_row)]; }
  const BlockParam& At(int32_t a_column, int32_t a_row) const { return m_Cells[Index(a_column, a_row)]; }
  BlockParam& At(Cell a_cell) { return At(a_cell.column, a_cell.row); }
  const BlockParam& At(Cell a_cell) const { return At(a_cell.column, a_cell.row); }

  // The cells in save order.
  const std::vector<BlockParam>& cells() const { return m_Cells; }
  size_t Index(int32_t a_column, int32_t a_row) const {
    return static_cast<size_t>(a_column) * static_cast<size_t>(m_Height) + static_cast<size_t>(a_row);
  }

  friend bool operator==(const Board&, const Board&) = default;

 private:
  int32_t m_Width = 0;
  int32_t m_Height = 0;
  std::vector<BlockParam> m_Cells;
};

// Some cells of a board of a given size: the cells a move empties, the blank
// panels a ten-erase would take along.
class CellSet {
 public:
  CellSet() = default;
  CellSet(int32_t a_width, int32_t a_height)
      : m_Height(a_height), m_In(static_cast<size_t>(a_width > 0 && a_height > 0 ? a_width * a_height : 0)) {}

  bool Has(int32_t a_column, int32_t a_row) const { return m_In[Index(a_column, a_row)]; }
  bool Has(Cell a_cell) const { return Has(a_cell.column, a_cell.row); }
  void Add(Cell a_cell) { m_In[Index(a_cell.column, a_cell.row)] = true; }
  void Remove(Cell a_cell) { m_In[Index(a_cell.column, a_cell.row)] = false; }
  int32_t Count() const;
  bool Empty() const { return Count() == 0; }

  friend bool operator==(const CellSet&, const CellSet&) = default;

 private:
  size_t Index(int32_t a_column, int32_t a_row) const {
    return static_cast<size_t>(a_column) * static_cast<size_t>(m_Height) + static_cast<size_t>(a_row);
  }

  int32_t m_Height = 0;
  std::vector<bool> m_In;
};

}  // namespace board
