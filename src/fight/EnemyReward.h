#pragma once
// The coins a victory pays before the reincarnation coin bonus, and its parts as
// the result window lists them (fight/Victory.h adds the bonus and pays).

#include <cstdint>

#include "tables/ParamEnemy.h"

class SaveData;

namespace EnemyReward {

// Read after the fight, with the record still holding the fight just ended.
// Returns 0 while the enemy still has hit points (it escaped); the enemy part is
// filled even then. The no-damage part is the one-time bonus against Satan.
int32_t GetEnemyDeadCoinInfo(const ParamEnemy& a_enemy, const SaveData& a_save, int32_t& a_enmey,
                             int32_t& a_overkill, int32_t& a_nodamege, int32_t& a_speed);
int32_t GetEnemyDeadCoin(const ParamEnemy& a_enemy, const SaveData& a_save);

}  // namespace EnemyReward
