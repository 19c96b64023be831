#pragma once
// What the fight brings onto the board: the new panels' colours and start
// number, and how often a gold chest and a blank panel come (every so many
// moves, the stage's interval less the enemy's share) with how far the moves
// counted so far are into the current round.

#include <cstdint>

#include "board/NewPanel.h"

class ParamEnemy;
class ParamStage;
class SaveData;

namespace fight {

// What new panels are drawn with now: the stage's colour chances (Satan's own
// until the first Satan has fallen) and the record's start number, within the
// panel maximum.
board::PanelDraw NewPanelDraw(const SaveData& a_save);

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
