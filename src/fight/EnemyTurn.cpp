/*
 * Takes the life first and looks at what is left afterwards, so a blow that ends the player's last
 * life shuffles nothing.
 */
#include "fight/EnemyTurn.h"

#include "board/Shuffle.h"
#include "save/SaveData.h"

namespace fight {

std::optional<board::Board> EnemyStrikes(SaveData& a_save, const board::Board& a_board,
                                         const std::function<board::Draw()>& a_newDraw) {
  a_save.PlayerDamage(1);
  if (a_save.m_PlayerLife <= 0) return std::nullopt;
  return board::ShuffleForAMove(a_board, board::kShufflesPerBlow, a_newDraw);
}

}  // namespace fight
