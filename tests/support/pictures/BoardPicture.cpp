/*
 * Turns text pictures into boards and boards back into text. Rows splits the picture into tokens,
 * Parse checks its shape and reads each token with ParseCell, and Draw writes the cells with Cell
 * in the same notation. Empty cells are kept in a set beside the board, which both directions use.
 */
#include "BoardPicture.h"

#include <sstream>
#include <stdexcept>
#include <vector>

#include "board/ParamDefine.h"

void PrintTo(const BlockParam& a_param, std::ostream* a_out) { *a_out << boardtest::Cell(a_param); }

// googletest finds PrintTo through the argument's namespace, so this one has to be in board.
void board::PrintTo(const Cell& a_cell, std::ostream* a_out) { *a_out << "(" << a_cell.column << ", " << a_cell.row << ")"; }

namespace boardtest {

namespace {

// The position is the block id, so R is 0 and "_" is 4; ParseCell and Cell both rely on this
// order.
constexpr char kKinds[] = {'R', 'B', 'G', 'X', '_'};

std::vector<std::vector<std::string>> Rows(std::string_view a_picture) {
  std::vector<std::vector<std::string>> rows(1);
  std::string token;
  auto flush = [&] {
    if (!token.empty()) rows.back().push_back(token);
    token.clear();
  };
  for (char ch : a_picture) {
    if (ch == '/' || ch == '\n') {
      flush();
      // A new row opens only after a filled one, so a "/" followed by a line break separates once.
      if (!rows.back().empty()) rows.emplace_back();
    } else if (ch == ' ' || ch == '\t') {
      flush();
    } else {
      token += ch;
    }
  }
  flush();
  // Drops the row left open by a trailing separator; an empty picture ends with no rows.
  if (rows.back().empty()) rows.pop_back();
  return rows;
}

}  // namespace

// Needs a token of at least one character, which Rows ensures. "G12" gives number 12 of kind 2,
// and a bare "R" gives number 1.
BlockParam ParseCell(std::string_view a_token) {
  for (int32_t kind = 0; kind < 5; ++kind) {
    if (a_token[0] != kKinds[kind]) continue;
    const std::string digits(a_token.substr(1));
    return {digits.empty() ? 1 : std::stoi(digits), kind};
  }
  throw std::invalid_argument("unknown cell \"" + std::string(a_token) + "\"");
}

std::string Cell(const BlockParam& a_param) {
  // Checked before kKinds is indexed; an unknown id 9 reads "?9".
  if (!ParamDefine::IsKind(a_param.m_BlockId)) return "?" + std::to_string(a_param.m_BlockId);
  // The number of a blank is not drawn, so it reads back as 1.
  if (a_param.m_BlockId == ParamDefine::ToInt(ParamDefine::Block::Blank)) return "_";
  return kKinds[a_param.m_BlockId] + std::to_string(a_param.m_Num);
}

Picture Parse(std::string_view a_picture) {
  const auto rows = Rows(a_picture);
  const int32_t height = static_cast<int32_t>(rows.size());
  const int32_t width = height > 0 ? static_cast<int32_t>(rows[0].size()) : 0;
  // The first row sets the width, and the limits are checked before a board of that size is built.
  if (width > board::kMaxWidth || height > board::kMaxHeight)
    throw std::invalid_argument("the picture is larger than the largest board");
  Picture picture{board::Board(width, height), board::CellSet(width, height)};
  for (int32_t r = 0; r < height; ++r) {
    if (static_cast<int32_t>(rows[static_cast<size_t>(r)].size()) != width)
      throw std::invalid_argument("picture row " + std::to_string(r) + " has the wrong width");
    for (int32_t c = 0; c < width; ++c) {
      const std::string& token = rows[static_cast<size_t>(r)][static_cast<size_t>(c)];
      if (token == ".") picture.empty.Add({c, r});
      else picture.board.At(c, r) = ParseCell(token);
    }
  }
  return picture;
}

board::Board BoardOf(std::string_view a_picture) {
  Picture picture = Parse(a_picture);
  if (!picture.empty.Empty()) throw std::invalid_argument("the picture has empty cells");
  return picture.board;
}

std::string Draw(const board::Board& a_board) { return Draw(a_board, board::CellSet(a_board.width(), a_board.height())); }

std::string Draw(const board::Board& a_board, const board::CellSet& a_empty) {
  std::ostringstream out;
  for (int32_t r = 0; r < a_board.height(); ++r) {
    if (r > 0) out << " / ";
    for (int32_t c = 0; c < a_board.width(); ++c)
      out << (c > 0 ? " " : "") << (a_empty.Has(c, r) ? std::string(".") : Cell(a_board.At(c, r)));
  }
  return out.str();
}

}  // namespace boardtest
