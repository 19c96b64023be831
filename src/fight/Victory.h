#pragma once
// What the end of a fight does to the record, as the result windows show it
// and ask for it: a victory's coins and their payment, the upgrades a stage
// reached unlocks, and Satan's escape.

#include <cstdint>
#include <vector>

#include "tables/ParamEnemy.h"
#include "tables/ParamUpgrade.h"

class SaveData;

namespace fight {

// A victory's coins, read with the record still holding the fight just ended.
struct VictoryCoins {
  // The enemy's coins, the overkill of a finishing ten-erase, the no-damage
  // bonus (against Satan, the one-time bonus of a first attempt) and the
  // speed bonus.
  int32_t enemy = 0, overkill = 0, noDamage = 0, speed = 0;
  // The four parts after the reincarnation coin bonus: what the victory pays
  // (nothing while the enemy still stands, though its part is filled).
  int32_t earned = 0;
  // The balance the payment will leave, under the coin ceiling.
  int32_t balanceAfter = 0;
};
VictoryCoins CountVictory(const ParamEnemy& a_enemy, const SaveData& a_save);

// Pays the finished fight (nothing while the enemy still stands: it escaped);
// returns the coins paid.
int32_t PayVictory(SaveData& a_save, const ParamEnemy& a_enemy);

struct Unlock {
  UpgradeType type;
  // Told with a notice; an upgrade open from the start unlocks without a word.
  bool announced;
};
// Reaching stage level a_nextStageLv unlocks the upgrades that wait for it;
// returns those it unlocked, in table order.
std::vector<Unlock> UnlockUpgrades(SaveData& a_save, int32_t a_nextStageLv);

// Satan flees: the escape is counted and its hit points are kept for its
// return. Returns how often it has escaped now.
int32_t SatanEscapes(SaveData& a_save);

}  // namespace fight
