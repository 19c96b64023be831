#pragma once
// How often the board meets a gold chest and a blank panel: every so many
// moves, the stage's interval less the enemy's share, and how far the moves
// counted so far are into the current round.

#include <cstdint>

class ParamEnemy;
class ParamStage;
class SaveData;

namespace fight {

struct Encounter {
  // Moves between two, never below 1; -1 when none come (no fight chosen, or
  // a stage without them).
  int32_t interval = -1;
  // Moves into the current round, 0 when one is due; -1 when none come.
  int32_t countDown = -1;
};

// The gold chest counts the moves of the record's chest count, the blank
// panel those made against enemies.
Encounter ChestEncounter(const SaveData& a_save, const ParamStage* a_stage,
                         const ParamEnemy* a_enemy);
Encounter BlankEncounter(const SaveData& a_save, const ParamStage* a_stage,
                         const ParamEnemy* a_enemy);

}  // namespace fight
