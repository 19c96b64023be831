/*
 * Settles the end of a fight on the record. The coins are worked out from the fight the record
 * still holds, so counting and paying both come before it moves on to the next foe.
 */
#include "fight/Victory.h"

#include <algorithm>

#include "fight/EnemyReward.h"
#include "save/ParamCalc.h"
#include "save/SaveData.h"

namespace fight {

VictoryCoins CountVictory(const ParamEnemy& a_enemy, const SaveData& a_save) {
  VictoryCoins coins;
  const int32_t total = EnemyReward::GetEnemyDeadCoinInfo(
      a_enemy, a_save, coins.enemy, coins.overkill, coins.noDamage, coins.speed);
  coins.earned = a_save.CalcGetRebornCoin(total);
  // The sum is taken in 64 bits so that a large balance cannot overflow before it is cut to
  // kCoinMax.
  coins.balanceAfter = static_cast<int32_t>(
      std::min<int64_t>(int64_t{a_save.m_CoinNum} + coins.earned, ParamCalc::kCoinMax));
  return coins;
}

int32_t PayVictory(SaveData& a_save, const ParamEnemy& a_enemy) {
  const int32_t paid = a_save.CalcGetRebornCoin(EnemyReward::GetEnemyDeadCoin(a_enemy, a_save));
  a_save.AddCoin(paid);
  return paid;
}

// The flag set here keeps an upgrade from being returned twice, so a second call with the same
// stage level gives an empty list.
std::vector<Unlock> UnlockUpgrades(SaveData& a_save, int32_t a_nextStageLv) {
  std::vector<Unlock> unlocked;
  for (int32_t t = 0; t < ParamUpgrade::kNum; ++t) {
    const auto type = static_cast<UpgradeType>(t);
    const ParamUpgrade& upg = ParamUpgrade::GetParam(type);
    if (!ParamUpgrade::IsEnable(type) || a_save.IsUpgUnlock(type) ||
        upg.m_UnlockStageLv > a_nextStageLv)
      continue;
    a_save.SetUpgUnlock(type, true);
    unlocked.push_back({type, upg.m_UnlockStageLv >= 1});
  }
  return unlocked;
}

// Call this while m_EnmeyHp still belongs to Satan; once another enemy's hit points are there,
// those would be kept instead.
int32_t SatanEscapes(SaveData& a_save) {
  a_save.AddEnemySatanEscapeCnt();
  a_save.m_EnemySatanHp = a_save.m_EnmeyHp;
  return a_save.m_EnemySatanEscapeCnt;
}

}  // namespace fight
