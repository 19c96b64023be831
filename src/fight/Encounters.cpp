/*
 * Works out from the stage's and enemy's tables and the record's counters what comes onto the
 * board. The gold chest and the blank panel share the arithmetic of Round and differ only in their
 * table values and the move counter they pass. Nothing is written back to the record.
 */
#include "fight/Encounters.h"

#include <algorithm>

#include "core/Saturate.h"
#include "save/ParamCalc.h"
#include "save/SaveData.h"
#include "tables/ParamEnemy.h"
#include "tables/ParamStage.h"

namespace fight {
namespace {

// The monster's share is taken off the stage's interval, keeping at least one
// move, so the countdown never divides by zero whatever the tables hold.
Encounter Round(int32_t a_stage, int32_t a_monster, int32_t a_moves) {
  // Caught before the subtraction, since the clamp below would turn -1 into an interval of 1.
  if (a_stage == -1) return {};
  const int32_t interval = SatSub(a_stage, a_monster);
  const int32_t kept = interval < 1 ? 1 : interval;
  // A stage interval of 10 less a share of 3 gives rounds of 7: 16 moves read as 2, 14 as 0.
  return {kept, a_moves % kept};
}

}  // namespace

board::PanelDraw NewPanelDraw(const SaveData& a_save) {
  const int32_t satan = a_save.m_EnemySatan && a_save.m_EnemySatanDeadCnt == 0 ? 1 : 0;
  const auto [red, blue] = ParamStage::GetPaneRandom(a_save.m_NowStageLevel, satan);
  return {red, blue,
          std::clamp(a_save.m_TestDefaultNum, 0, ParamCalc::GetRebornVal(RebornType::PaneCount))};
}

Encounter ChestEncounter(const SaveData& a_save, const ParamStage* a_stage,
                         const ParamEnemy* a_enemy) {
  if (!a_stage) return {};
  return Round(a_stage->GetTreasureBoxEncount(), a_enemy ? a_enemy->m_TreasureBoxEncount : 0,
               a_save.m_TreasureBoxClickCount);
}

Encounter BlankEncounter(const SaveData& a_save, const ParamStage* a_stage,
                         const ParamEnemy* a_enemy) {
  if (!a_stage) return {};
  return Round(a_stage->GetBlankEncount(), a_enemy ? a_enemy->m_BlankEncount : 0,
               a_save.m_ClickEnemyCount);
}

}  // namespace fight
