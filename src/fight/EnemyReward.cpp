#include "fight/EnemyReward.h"

#include <algorithm>
#include <cmath>

#include "core/Saturate.h"
#include "save/SaveData.h"

namespace EnemyReward {

namespace {

constexpr int32_t kOverkillRate = 50;
constexpr int32_t kNoDamageRate = 500;
constexpr int32_t kSpeedRate = 500;
// Finishing within this many moves earns a speed bonus for every move spared.
constexpr int32_t kSpeedMoves = 11;
constexpr int32_t kSatanOneTimeRate = 50000;

int32_t Scaled(int32_t a_count, int32_t a_level, int32_t a_rate) {
  return SatMul(SatMul(a_count, a_level), a_rate);
}

}  // namespace

int32_t GetEnemyDeadCoinInfo(const ParamEnemy& a_enemy, const SaveData& a_save, int32_t& a_enmey,
                             int32_t& a_overkill, int32_t& a_nodamege, int32_t& a_speed) {
  a_enmey = a_enemy.GetCoin();
  a_overkill = 0;
  a_nodamege = 0;
  a_speed = 0;
  if (a_save.m_EnmeyHp > 0) return 0;

  const int32_t level = a_save.m_NowStageLevel;
  if (a_save.m_ClickIsTen) {
    // The excess is taken in 64 bits: the negation of the lowest int is not an int.
    const float excess = static_cast<float>(-int64_t{a_save.m_EnmeyHp});
    a_overkill = Scaled(SatFromFloat<int32_t>(std::sqrt(excess)), level, kOverkillRate);
  }
  if (!a_save.m_EnemySatan) {
    if (a_save.m_EnemyAttakCount == 0) a_nodamege = Scaled(1, level, kNoDamageRate);
    const int32_t spared = std::max(SatSub(kSpeedMoves, a_save.m_EnmeyStepCount), 0);
    a_speed = Scaled(spared, level, kSpeedRate);
  } else if (a_save.m_EnemySatanEscapeCnt == 0) {
    // Beating a Satan at the first attempt pays more for every Satan before it.
    a_nodamege = SatMul(SatAdd(a_save.m_EnemySatanDeadCnt, 1), kSatanOneTimeRate);
  }
  return SatAdd(SatAdd(a_enmey, a_overkill), SatAdd(a_nodamege, a_speed));
}

int32_t GetEnemyDeadCoin(const ParamEnemy& a_enemy, const SaveData& a_save) {
  int32_t enemy = 0;
  int32_t overkill = 0;
  int32_t nodamage = 0;
  int32_t speed = 0;
  return GetEnemyDeadCoinInfo(a_enemy, a_save, enemy, overkill, nodamage, speed);
}

}  // namespace EnemyReward
