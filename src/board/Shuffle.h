#pragma once
// The shuffle that rescues a stuck board after the enemy's blow.

#include <cstdint>
#include <functional>

#include "board/Board.h"
#include "board/Draw.h"

namespace board {

// The panels in reading order, each in turn swapped with the first by a draw
// from a_draw over the whole list: not a uniform shuffle, but how the game has
// always mixed a stuck board. Kinds and numbers are only rearranged.
Board Shuffle(const Board& a_board, DrawRef a_draw);

// A stuck board is shuffled at most this many times per blow of the enemy.
inline constexpr int32_t kShufflesPerBlow = 10;

// Shuffles, and again while no move is left, a_maxShuffles times at most;
// after the last one it gives up, so a board that cannot be freed draws
// another blow of the enemy instead of a loop without end. Every shuffle
// draws from a generator of its own, which a_newDraw makes.
Board ShuffleForAMove(const Board& a_board, int32_t a_maxShuffles, const std::function<Draw()>& a_newDraw);

}  // namespace board
