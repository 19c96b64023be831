/*
 * Flattens the board into a list, mixes it by swaps and writes it back in the same order,
 * repeating on request until a move exists.
 */
#include "board/Shuffle.h"

#include <utility>

#include "board/Groups.h"

namespace board {

Board Shuffle(const Board& a_board, DrawRef a_draw) {
  FixedList<BlockParam, kMaxCells> list;
  for (int32_t r = 0; r < a_board.height(); ++r)
    for (int32_t c = 0; c < a_board.width(); ++c) list.push_back(a_board.At(c, r));
  const int32_t count = static_cast<int32_t>(list.size());
  // k only counts the swaps; each one exchanges a drawn place with place 0, whatever panel is
  // there by then.
  for (int32_t k = 0; k < count; ++k) std::swap(list[static_cast<size_t>(a_draw(0, count))], list[0]);
  Board mixed = a_board;
  size_t index = 0;
  for (int32_t r = 0; r < a_board.height(); ++r)
    for (int32_t c = 0; c < a_board.width(); ++c) mixed.At(c, r) = list[index++];
  return mixed;
}

Board ShuffleForAMove(const Board& a_board, int32_t a_maxShuffles, const std::function<Draw()>& a_newDraw) {
  // The temporary Draw lives until this statement ends, so the reference Shuffle draws through
  // stays valid.
  Board mixed = Shuffle(a_board, a_newDraw());
  for (int32_t shuffles = 1; shuffles < a_maxShuffles && !HasMove(mixed); ++shuffles) mixed = Shuffle(mixed, a_newDraw());
  return mixed;
}

}  // namespace board
