/*
 * Works in two passes. The first turns the record, the enemy and the board's signs into a set of
 * flags, and the second picks one flag to tell and marks it in the record. The order of the raise
 * calls has no effect, because the choice goes by table position.
 */
#include "fight/Tips.h"

#include "fight/Skills.h"
#include "save/ParamCalc.h"
#include "save/SaveData.h"
#include "tables/ParamEnemy.h"

namespace fight {

TipSet WaitTips(const SaveData& a_save, const ParamEnemy* a_enemy, const TipSigns& a_signs) {
  using Tip = ParamTipsData::eTips;
  TipSet due{};
  auto raise = [&due](Tip a_tip, bool a_when) {
    if (a_when) due[static_cast<size_t>(a_tip)] = true;
  };
  raise(Tip::ID0, true);
  raise(Tip::ID3, a_signs.tenGroup);
  raise(Tip::ID5, GaugeOf(a_save, Skill::Red).usable);
  raise(Tip::ID6, GaugeOf(a_save, Skill::Blue).usable);
  raise(Tip::ID7, GaugeOf(a_save, Skill::Green).usable);
  raise(Tip::ID9, a_signs.panelAtMaximum);
  raise(Tip::ID10, a_signs.chestArrived);
  raise(Tip::ID11, a_signs.blankArrived);
  raise(Tip::ID13, a_signs.struck);
  raise(Tip::ID23, a_enemy && a_enemy->IsBoss());
  raise(Tip::ID25, a_save.m_PlayerLife == 1);
  raise(Tip::ID14, a_save.m_NowStageLevel == 3);
  raise(Tip::ID19, a_save.m_NowStageLevel == 2);
  raise(Tip::ID15, a_save.m_NowStageLevel == 6);
  raise(Tip::ID21, ParamCalc::IsRebornOpen());
  return due;
}

std::optional<int32_t> TellTip(SaveData& a_save, const TipSet& a_raised) {
  // a_raised is indexed unchecked, so the table's count must not exceed ParamTipsData::kCount.
  // With 0 and 5 raised and 0 already told, this returns 5.
  for (int32_t position = 0; position < ParamTips::GetTipsNum(); ++position) {
    if (a_save.IsTipsLook(position) || !a_raised[static_cast<size_t>(position)]) continue;
    a_save.SetTipsLook(position, true);
    return position;
  }
  return std::nullopt;
}

}  // namespace fight
