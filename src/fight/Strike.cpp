#include "fight/Strike.h"

#include "board/ParamDefine.h"
#include "core/Saturate.h"
#include "fight/Records.h"
#include "save/ParamCalc.h"
#include "save/SaveData.h"
#include "tables/ParamEnemy.h"

namespace fight {

namespace {

constexpr int32_t kBox = ParamDefine::ToInt(ParamDefine::Block::Box);

}  // namespace

Strike StrikeWith(SaveData& a_save, const board::Move& a_move, bool a_eraser,
                  const ParamEnemy* a_enemy, const board::Draw& a_draw) {
  NoteMove(a_save, a_move);
  Strike strike;
  strike.ten = a_move.ten;
  strike.multiplier = SatAdd(SatAdd(a_save.m_BlockTenComboCnt, a_save.m_BlockComboBoostCnt), 1);
  const int32_t type = a_move.kind;
  const int32_t sum = a_move.sum;
  if (a_eraser) {
    // The eraser's panel is gone, and that is all.
  } else if (a_move.ten) {
    a_save.m_BlockTenComboCnt = SatAdd(a_save.m_BlockTenComboCnt, 1);
    strike.comboShown = true;
    strike.combo = a_save.m_BlockTenComboCnt;
    if (type == kBox) {
      // Gold chests pay out in treasure, never in damage or gauge.
      strike.treasure = OpenGoldChest(a_save, sum, strike.multiplier, a_draw);
    } else {
      strike.damage =
          a_save.GetAttack(type, ParamCalc::EraseCalcScore(sum, type, strike.multiplier));
      a_save.EnemyAttack(strike.damage);
      a_save.AddSkillPaneSynthetic(type, sum, true);
    }
    a_save.AddRecodeTenErase(sum, 0, a_save.m_BlockTenComboCnt);
  } else {
    // A summing move scales the group size first and multiplies after; a
    // ten-erase multiplies first. The two round differently on purpose.
    a_save.AddSkillPaneSynthetic(type, a_move.MemberCount(), false);
    strike.damage = SatMul(a_save.GetAttack(type, a_move.MemberCount()), strike.multiplier);
    a_save.EnemyAttack(strike.damage);
    a_save.m_BlockTenComboCnt = 0;
    a_save.m_BlockComboBoostCnt = 0;
  }

  if (a_enemy && board::SparesTheEnemy(a_enemy->IsTenFisnish(), a_move, a_save.m_EnmeyHp)) {
    a_save.m_EnmeyHp = 1;
    strike.guarded = true;
  }
  a_save.m_ClickIsTen = a_move.ten;
  if (!a_eraser) a_save.PaneTouchSuccess(a_move.ten);
  return strike;
}

int32_t PredictTenDamage(const SaveData& a_save, int32_t a_kind, int32_t a_sum) {
  const int32_t combo = SatAdd(a_save.m_BlockTenComboCnt, 1);
  return a_save.GetAttack(a_kind, ParamCalc::EraseCalcScore(a_sum, a_kind, combo));
}

}  // namespace fight
