/*
 * Carries the fight from one foe to the next on the record. The stage level, the enemy number and
 * m_EnemySatan together say who is being fought, so they are updated before the tables are looked
 * up. Advance settles the finished foe and picks the successor, while Resume rebuilds the current
 * one. EnemyFalls clears m_EnemySatanHp, which Advance later reads to tell a beaten Satan from one
 * that got away.
 */
#include "fight/Succession.h"

#include "core/Saturate.h"
#include "save/SaveData.h"
#include "tables/ParamEnemy.h"
#include "tables/ParamStage.h"

namespace fight {

// Starts a stage enemy at full hit points. Clearing m_EnemySatan here is what ends a Satan's turn
// on the record.
Foe FightStageEnemy(SaveData& a_save, int32_t a_stage, int32_t a_enemy) {
  Foe foe;
  foe.stage = &ParamStage::Get(a_stage, a_enemy);
  foe.enemy = &foe.stage->GetMonster();
  a_save.m_EnemySatan = false;
  a_save.m_EnmeyHp = foe.enemy->GetHpMax();
  return foe;
}

Foe Resume(SaveData& a_save, bool a_fresh) {
  // A level below 1 becomes stage 1 and starts with full hit points, whatever a_fresh says.
  if (a_save.m_NowStageLevel <= 0) {
    a_save.m_NowStageLevel = 1;
    return FightStageEnemy(a_save, 1, a_save.m_NowStageEnemy);
  }
  Foe foe;
  // The dead count plus one numbers the Satan being fought: after two have fallen, the third.
  foe.stage = a_save.m_EnemySatan
                  ? &ParamStage::GetSatan(a_save.m_NowStageLevel, a_save.m_EnemySatanDeadCnt + 1)
                  : &ParamStage::Get(a_save.m_NowStageLevel, a_save.m_NowStageEnemy);
  foe.enemy = &foe.stage->GetMonster();
  // Hit points still left are kept, so a fight broken off goes on where it stood.
  if (a_fresh && a_save.m_EnmeyHp <= 0) a_save.m_EnmeyHp = foe.enemy->GetHpMax();
  return foe;
}

Foe Advance(SaveData& a_save, const ParamEnemy* a_finished, bool a_escaped) {
  a_save.NextEnemy();
  bool newStage = false;
  auto stageCheck = [&] {
    if (a_save.m_NowStageEnemy > ParamStage::kEnemyNum) {
      a_save.m_NowStageEnemy = 1;
      a_save.m_NowStageLevel = SatAdd(a_save.m_NowStageLevel, 1);
      a_save.NextStage();
      newStage = true;
    }
  };
  if (a_finished && a_finished->IsBoss()) {
    a_save.AddEnemyDead();
    if (a_escaped) {
      a_save.m_NowStageEnemy = 1;  // the same stage again, from its first enemy
    } else {
      // A beaten boss at kEnemyNum moves to kEnemyNum + 1, which stageCheck turns into enemy 1 of
      // the next level.
      a_save.m_NowStageEnemy += 1;
      stageCheck();
    }
  } else if (!a_save.m_EnemySatan) {
    a_save.AddEnemyDead();
    a_save.m_NowStageEnemy += 1;
    stageCheck();
  } else if (a_save.m_EnemySatanHp <= 0) {
    // Only a fallen Satan is counted. Either way the enemy number stays put and newStage stays
    // false, so the stage's waiting enemy comes next and not another Satan.
    a_save.AddEnemySatanDead();
    a_save.NextStage();
  }
  // Satan opens every fourth stage from stage 5 on, whatever became of the last one.
  if (newStage && ParamStage::IsSatanStage(a_save.m_NowStageLevel) && !a_save.m_EnemySatan) {
    Foe satan;
    satan.stage = &ParamStage::GetSatan(0, a_save.m_EnemySatanDeadCnt + 1);
    satan.enemy = &satan.stage->GetMonster();
    a_save.m_EnemySatan = true;
    a_save.m_EnemySatanHp = satan.enemy->GetHpMax();
    a_save.m_EnmeyHp = a_save.m_EnemySatanHp;
    return satan;
  }
  return FightStageEnemy(a_save, a_save.m_NowStageLevel, a_save.m_NowStageEnemy);
}

Arrival EnemyArrives(SaveData& a_save, const ParamEnemy& a_enemy) {
  if (!a_save.m_EnemySatan && a_enemy.IsBoss()) {
    a_save.m_EnemyBossEncount = true;
    return Arrival::Boss;
  }
  if (!a_save.m_EnemySatan) return Arrival::Enemy;
  // Without this refill, Advance would take a Satan who escapes for a fallen one.
  if (a_save.m_EnemySatanHp <= 0) a_save.m_EnemySatanHp = a_enemy.GetHpMax();
  return Arrival::Satan;
}

bool EnemyFalls(SaveData& a_save) {
  if (!a_save.m_EnemySatan) return false;
  a_save.m_EnemySatanHp = 0;
  return true;
}

Foe RetryBoss(SaveData& a_save) {
  a_save.NextEnemy();
  a_save.m_NowStageEnemy = ParamStage::kEnemyNum;  // the boss
  return FightStageEnemy(a_save, a_save.m_NowStageLevel, ParamStage::kEnemyNum);
}

int32_t NextStageLevel(const SaveData& a_save) {
  // Satan appears after the level has already gone up, so it does not rise again for him.
  if (a_save.m_EnemySatan) return a_save.m_NowStageLevel;
  return a_save.m_NowStageEnemy >= ParamStage::kEnemyNum ? SatAdd(a_save.m_NowStageLevel, 1)
                                                         : a_save.m_NowStageLevel;
}

int32_t BattleTurnCount(const SaveData& a_save, const ParamEnemy* a_enemy) {
  const int32_t steps = a_enemy ? a_enemy->GetBattleStep() : 0;
  return SatAdd(SatAdd(a_save.m_BattleTurnCountAdd, a_save.GetUpgTurnCount()), steps);
}

int64_t StepsLeft(const SaveData& a_save, const ParamEnemy* a_enemy) {
  // Widened before subtracting so the difference cannot overflow; it turns negative once the steps
  // pass the allowance.
  return int64_t{BattleTurnCount(a_save, a_enemy)} - a_save.m_EnmeyStepCount;
}

Escape EscapeDue(const SaveData& a_save, const ParamEnemy* a_enemy) {
  // With an allowance of 20, the escape falls due at step 20, when StepsLeft reaches 0, and not at
  // 19.
  if (!a_enemy || !a_enemy->IsStepEscape() ||
      a_save.m_EnmeyStepCount < BattleTurnCount(a_save, a_enemy))
    return Escape::None;
  return a_save.m_EnemySatan ? Escape::Satan : Escape::Boss;
}

}  // namespace fight
