#pragma once
// Boards written as small text pictures, so each case reads like the
// situation it describes:
//   "R4 R6 B1 / G2 X5 _"
// rows from the top separated by "/" or new lines, cells from the left; a cell
// is a kind letter and its number: R red, B blue, G green, X gold chest, "_" a
// blank panel (number 1) and "." an empty cell.

#include <ostream>
#include <string>
#include <string_view>

#include "board/Board.h"

// Panels and cells in failure messages read as they do in pictures.
void PrintTo(const BlockParam& a_param, std::ostream* a_out);
namespace board {
void PrintTo(const Cell& a_cell, std::ostream* a_out);
}  // namespace board

namespace boardtest {

struct Picture {
  board::Board board;
  board::CellSet empty;  // the "." cells; they hold (0, red)
};

// Throws std::invalid_argument for a ragged picture, an unknown cell or a
// picture larger than the largest board.
Picture Parse(std::string_view a_picture);
// A picture without empty cells.
board::Board BoardOf(std::string_view a_picture);

std::string Draw(const board::Board& a_board);
std::string Draw(const board::Board& a_board, const board::CellSet& a_empty);

std::string Cell(const BlockParam& a_param);
BlockParam ParseCell(std::string_view a_token);

}  // namespace boardtest
