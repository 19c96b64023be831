// What moving on to the next enemy or stage, and losing every heart, do to the
// record.

#include "core/Saturate.h"
#include "save/ParamCalc.h"
#include "save/SaveData.h"
#include "tables/ParamUpgrade.h"

void SaveData::NextEnemy() {
  m_ClickEnemyCount = 0;
  m_EnmeyStepCount = 0;
  m_EnemyAttakCount = 0;
  m_BattleTurnCountAdd = 0;
  // The step-limit upgrade is bought anew for every boss fight.
  m_Upgrade[static_cast<size_t>(ParamUpgrade::eType::SatanBattleTurnUp)] = 0;
}

void SaveData::NextStage() {
  m_EnemyBossEncount = false;
  m_TreasureBoxClickCount = 0;
  if (m_RecodeStageMax < m_NowStageLevel) m_RecodeStageMax = m_NowStageLevel;
  if (m_RecodeStageMax < 0) m_RecodeStageMax = 0;
  if (m_RecodeStageMax > ParamCalc::kRecodeMax) m_RecodeStageMax = ParamCalc::kRecodeMax;
}

void SaveData::GameOver() {
  m_PlayerLife = kPlayerLifeMax;
  m_RecodePlayerDeadCount = SatAdd<int64_t>(m_RecodePlayerDeadCount, 1);
  if (m_RecodePlayerDeadCount > ParamCalc::kRecodeMax) m_RecodePlayerDeadCount = ParamCalc::kRecodeMax;
}

int32_t SaveData::GetUpgTurnCount() const {
  const auto type = ParamUpgrade::eType::SatanBattleTurnUp;
  return ParamUpgrade::GetParam(type).GetParam(m_Upgrade[static_cast<size_t>(type)]);
}
