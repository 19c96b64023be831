#pragma once
// The enemy's turn once its blow has been shown: the player loses a life, and
// a player still standing has the board shuffled by the blow.

#include <functional>
#include <optional>

#include "board/Board.h"
#include "board/Draw.h"

class SaveData;

namespace fight {

// The enemy strikes the player, on the record: a life goes and the blow and its
// damage are counted. While a life is left the blow shuffles a_board (again
// while it is stuck, board::kShufflesPerBlow times at most, each shuffle
// drawing from a generator a_newDraw makes) and the shuffled board comes back;
// none once the last life has gone.
std::optional<board::Board> EnemyStrikes(SaveData& a_save, const board::Board& a_board,
                                         const std::function<board::Draw()>& a_newDraw);

}  // namespace fight
