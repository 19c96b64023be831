/*
 * Copies what one reincarnation needs out of the record, then carries the roll out on it. Take has
 * to run before Commit, because the redo's coins and old levels come from the copies and not from
 * the record. Commit also saves the game.
 */
#include "fight/RebornSession.h"

#include <algorithm>

#include "core/Log.h"
#include "core/Saturate.h"
#include "save/ParamCalc.h"
#include "save/SaveData.h"

RebornSession RebornSession::Take() {
  const SaveData& save = SaveData::Instance();
  RebornSession session;
  for (int32_t t = 0; t < kRebornTypeNum; ++t) {
    const auto type = static_cast<RebornType>(t);
    // Kept for maxed bonuses too, because the array is indexed by type; only the candidate list
    // skips them.
    session.m_RebornOldLv[static_cast<size_t>(t)] = save.GetRebornCount(type);
    if (save.IsRebornMax(type)) continue;
    session.m_RebornTypeList.push_back(type);
    if (type == RebornType::SkillHealUp) Log::Write("m_RebornTypeList");
  }
  session.m_NowStageLv = std::clamp(save.m_NowStageLevel, 0, ParamCalc::kRebornTotalStageMax);
  session.m_RebornAddLvUpNum = ParamCalc::CalcRebornLvUpNum(session.m_NowStageLv);
  session.m_CoinNow = save.m_CoinNum;
  session.m_RebornStartCost = save.GetRebornNextCost();
  return session;
}

bool RebornSession::CanReincarnate() {
  return ParamCalc::IsRebornOpen() && !SaveData::Instance().IsRebornMax();
}

void RebornSession::Begin(SaveData& a_save) { a_save.AddRebornCount(); }

void RebornSession::Commit(SaveData& a_save, RebornType a_chosen) const {
  a_save.RebornExec();
  a_save.Reborn(a_chosen, m_RebornAddLvUpNum);
  a_save.Save();
}

bool RebornSession::IsRedoOffered(const SaveData& a_save) const {
  // With 1000 coins and a price of 400, two redos leave 200 and a third is refused.
  return m_CoinNow >= m_RebornStartCost && m_RebornTypeList.size() > 1 && !a_save.IsRebornMax();
}

bool RebornSession::Redo(SaveData& a_save, RebornType a_chosen) {
  // Checked before anything is written, so the coins cannot drop below zero.
  if (!IsRedoOffered(a_save)) return false;
  m_CoinNow = SatSub(m_CoinNow, m_RebornStartCost);
  a_save.RebornRivers(a_chosen, m_RebornOldLv.at(static_cast<size_t>(a_chosen)));
  std::erase(m_RebornTypeList, a_chosen);
  return true;
}
