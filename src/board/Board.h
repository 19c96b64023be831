#pragma once
// The board as a value: W x H panels, column 0 at the left and row 0 at the
// top, kept in the save record's order (entry column x H + row). Every rule of
// the board is a plain function over these values; the panels on screen only
// show them. A board is at most the game's largest grid, so it, its cell sets
// and its lists of cells live in place and a move allocates nothing.

#include <algorithm>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <span>

#include "board/FixedList.h"
#include "core/BlockParam.h"
#include "core/GlobalMgr.h"

namespace board {

inline constexpr int32_t kMaxWidth = GlobalMgr::kGridSizeMax;
inline constexpr int32_t kMaxHeight = GlobalMgr::kGridSizeMax;
inline constexpr size_t kMaxCells = static_cast<size_t>(kMaxWidth) * static_cast<size_t>(kMaxHeight);

struct Cell {
  int32_t column = 0;
  int32_t row = 0;
  friend bool operator==(const Cell&, const Cell&) = default;
};

// Cells in the order some walk reached them: a group's members, its blanks.
using CellList = FixedList<Cell, kMaxCells>;
// One panel per column: the next row.
using Row = FixedList<BlockParam, static_cast<size_t>(kMaxWidth)>;

class Board {
 public:
  Board() = default;
  // Every cell holds a_fill; each side is kept within 0 ... the largest grid's.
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
  std::span<const BlockParam> cells() const { return {m_Cells.data(), m_Cells.size()}; }
  size_t Index(int32_t a_column, int32_t a_row) const {
    return static_cast<size_t>(a_column) * static_cast<size_t>(m_Height) + static_cast<size_t>(a_row);
  }

  friend bool operator==(const Board&, const Board&) = default;

 private:
  int32_t m_Width = 0;
  int32_t m_Height = 0;
  FixedList<BlockParam, kMaxCells> m_Cells;  // W x H of them
};

// Some cells of a board of a given size, one bit each: the cells a move
// empties, the blank panels a ten-erase would take along.
class CellSet {
 public:
  CellSet() = default;
  // Each side is kept within 0 ... the largest grid's, as a board's is.
  CellSet(int32_t a_width, int32_t a_height)
      : m_Width(std::clamp(a_width, 0, kMaxWidth)), m_Height(std::clamp(a_height, 0, kMaxHeight)) {}

  bool Has(int32_t a_column, int32_t a_row) const { return m_In[Index(a_column, a_row)]; }
  bool Has(Cell a_cell) const { return Has(a_cell.column, a_cell.row); }
  void Add(Cell a_cell) { m_In.set(Index(a_cell.column, a_cell.row)); }
  void Remove(Cell a_cell) { m_In.reset(Index(a_cell.column, a_cell.row)); }
  int32_t Count() const { return static_cast<int32_t>(m_In.count()); }
  bool Empty() const { return m_In.none(); }

  friend bool operator==(const CellSet&, const CellSet&) = default;

 private:
  size_t Index(int32_t a_column, int32_t a_row) const {
    return static_cast<size_t>(a_column) * static_cast<size_t>(m_Height) + static_cast<size_t>(a_row);
  }

  int32_t m_Width = 0;
  int32_t m_Height = 0;
  std::bitset<kMaxCells> m_In;
};

}  // namespace board
