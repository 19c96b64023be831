#pragma once
// The endless succession of fights, on the record: after a fight the next
// enemy of the stage, the next stage after its boss, the boss again after its
// escape, Satan on every fourth stage from stage 5 on; the boss retried from
// its "try again" button; the step limit of bosses and Satan.

#include <cstdint>

class ParamEnemy;
class ParamStage;
class SaveData;

namespace fight {

// The fight the record holds now: the stage's table row and its monster.
struct Foe {
  ParamStage* stage = nullptr;
  ParamEnemy* enemy = nullptr;
};

// The enemy a_enemy of stage a_stage, at its full hit points (no Satan).
Foe FightStageEnemy(SaveData& a_save, int32_t a_stage, int32_t a_enemy);

// The fight the record holds, as a game starts: a record that has reached no
// stage starts at stage 1 at full hit points; a resumed fight keeps its
// wounds, even an enemy already at 0, unless the game is a_fresh.
Foe Resume(SaveData& a_save, bool a_fresh);

// The fight against a_finished has ended and was paid (a_escaped: a boss
// fled); the record moves on and the next foe comes back.
Foe Advance(SaveData& a_save, const ParamEnemy* a_finished, bool a_escaped);

// An enemy comes on: a boss is counted as met; a Satan that had fallen comes
// back at its full hit points.
enum class Arrival { Enemy, Boss, Satan };
Arrival EnemyArrives(SaveData& a_save, const ParamEnemy& a_enemy);

// The enemy fell; a fallen Satan keeps no hit points for a return. True for Satan.
bool EnemyFalls(SaveData& a_save);

// The stage's boss again, from its "try again" button.
Foe RetryBoss(SaveData& a_save);

// The stage level the fight just won leads to, as the unlocks count it.
int32_t NextStageLevel(const SaveData& a_save);

// The steps a boss or Satan gives the player: its own, the upgrade's and the
// extra ones a video bought.
int32_t BattleTurnCount(const SaveData& a_save, const ParamEnemy* a_enemy);
// The steps left against a boss or Satan (negative once overrun).
int64_t StepsLeft(const SaveData& a_save, const ParamEnemy* a_enemy);

// A boss or Satan whose steps have run out escapes.
enum class Escape { None, Boss, Satan };
Escape EscapeDue(const SaveData& a_save, const ParamEnemy* a_enemy);

}  // namespace fight
