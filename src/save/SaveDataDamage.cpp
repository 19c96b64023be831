#include <algorithm>
#include <cstddef>

#include "core/Saturate.h"
#include "save/ParamCalc.h"
#include "save/SaveData.h"
#include "tables/ParamUpgrade.h"

namespace {

// The upgrade's percentage applied in single precision. No percentage is exact in
// binary, so a product that should end in .5 may land a hair below it; the tiny
// 0.001 lifts it back before halves are rounded away from zero.
int32_t ApplyDamageUpgrade(const SaveData& a_save, ParamUpgrade::eType a_upgrade, int32_t a_atk) {
  const int32_t level = a_save.m_Upgrade[static_cast<size_t>(a_upgrade)];
  const int32_t percent = ParamUpgrade::GetParam(a_upgrade).GetParam(level);
  const float scaled = static_cast<float>(a_atk) * (static_cast<float>(percent) * 0.01f) + 0.001f;
  return SatRound<int32_t>(static_cast<double>(scaled));
}

}  // namespace

int32_t SaveData::GetBlockAtkRedUsed(int32_t a_atk) const {
  return ApplyDamageUpgrade(*this, ParamUpgrade::eType::PaneRed, a_atk);
}

int32_t SaveData::GetBlockAtkBlueUsed(int32_t a_atk) const {
  return ApplyDamageUpgrade(*this, ParamUpgrade::eType::PaneBlue, a_atk);
}

int32_t SaveData::GetBlockAtkGreenUsed(int32_t a_atk) const {
  return ApplyDamageUpgrade(*this, ParamUpgrade::eType::PaneGreen, a_atk);
}

int32_t SaveData::GetAttack(int32_t a_type, int32_t a_atk) const {
  int32_t upgraded = 0;
  switch (a_type) {
    case 0: upgraded = GetBlockAtkRedUsed(a_atk); break;
    case 1: upgraded = GetBlockAtkBlueUsed(a_atk); break;
    case 2: upgraded = GetBlockAtkGreenUsed(a_atk); break;
    default: return 0;  // gold chests and blank panels strike nothing
  }
  return ParamCalc::CalcRebornVal(RebornType::Damage, upgraded);
}

bool SaveData::EnemyAttack(int32_t a_val) {
  // Hit points go below 0 by the excess of the finishing blow: the overkill bonus
  // reads it.
  m_EnmeyHp = SatSub(m_EnmeyHp, a_val);
  m_RecodeTotalDamage = std::clamp<int64_t>(SatAdd<int64_t>(m_RecodeTotalDamage, a_val), 0, ParamCalc::kRecodeMax);
  if (a_val > m_RecodeDamageMax) m_RecodeDamageMax = a_val;
  return m_EnmeyHp <= 0;
}

void SaveData::PlayerDamage(int32_t a_damage) {
  m_PlayerLife = SatSub(m_PlayerLife, a_damage);
  m_RecodePlayerDamageCount =
      std::clamp<int64_t>(SatAdd<int64_t>(m_RecodePlayerDamageCount, a_damage), 0, ParamCalc::kRecodeMax);
  m_EnemyAttakCount = SatAdd(m_EnemyAttakCount, 1);
}
