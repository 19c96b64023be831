/*
 * Spends the bot's waits on progress before moves. OnTouchWait taps a footer button, with
 * reincarnation ahead of upgrades, and AnswerWindows then works the window that opens, frame by
 * frame. The two halves share the balance at which nothing could be bought, which keeps the
 * upgrade window from being reopened in vain.
 */
#include "game/BotProgression.h"

#include "battle/MapMgr.h"
#include "game/HeadlessInput.h"
#include "fight/RebornSession.h"
#include "save/SaveData.h"
#include "ui/UIReborn.h"
#include "ui/UIRebornResult.h"
#include "ui/UIUpgrade.h"
#include "ui/UIUpgradeList.h"

bool BotProgression::Tap(const char* a_path) {
  std::string missing;
  engine::Element* target = HeadlessInput::Find(m_Root, a_path, missing);
  return target && HeadlessInput::Click(*target).empty();
}

bool BotProgression::OnTouchWait(MapMgr& a_map) {
  const SaveData& save = SaveData::Instance();
  if (m_Settings.rebornAt > 0 && save.m_NowStageLevel >= m_Settings.rebornAt && RebornSession::CanReincarnate()) {
    // The button counts from the third frame of a wait; until then the bot
    // holds back its move rather than start another fight.
    if (!a_map.RebornAsked()) Tap("footer/btn_reborn");
    // True even when no tap was made or it failed, so no move is played while a reincarnation is
    // due.
    return true;
  }
  // A failed tap returns false, which leaves the wait to a move.
  if (a_map.CheckUpgrade() && save.m_CoinNum != m_NothingToBuyAt) return Tap("footer/btn_coin");
  return false;
}

void BotProgression::AnswerWindows(MapMgr& a_map) {
  if (a_map.GetMode() == MapMgr::eMode::UpgradeMenu) BuyCheapest(a_map);
  if (a_map.GetMode() == MapMgr::eMode::RebornMenu) WorkReborn(a_map);
}

// Buys at most one level per call, so prices and buyable rows are read afresh for the next one.
void BotProgression::BuyCheapest(MapMgr& a_map) {
  UIUpgrade* window = a_map.windows().upgrades();
  if (!window || window->IsClosing()) return;
  // The comparison is strict, so of two rows at the same price the earlier one wins.
  UIUpgradeList* cheapest = nullptr;
  for (const auto& ref : window->m_UIUpgradeList)
    if (UIUpgradeList* row = ref.get(); row && row->IsBuyable() && (!cheapest || row->m_CoinNum < cheapest->m_CoinNum))
      cheapest = row;
  if (!cheapest) {
    // If nothing is buyable at 250 coins, the window stays shut until the balance is something
    // other than 250.
    m_NothingToBuyAt = SaveData::Instance().m_CoinNum;
    Tap("Upgrade/btn_close");
    return;
  }
  if (engine::Element* btn = cheapest->m_goBtn.get(); btn && HeadlessInput::Click(*btn).empty()) ++m_UpgradesBought;
}

void BotProgression::WorkReborn(MapMgr& a_map) {
  UIReborn* window = a_map.windows().reborn();
  if (!window) return;
  switch (window->GetMode()) {
    case UIReborn::eMode::Status:
    case UIReborn::eMode::Info:
      // NEXT, then REINCARNATE; a window that cannot go on is closed.
      Tap(window->IsButtonEnabled() ? "Reborn/btn_ok" : "Reborn/bg");
      break;
    case UIReborn::eMode::Result:
      // A panel that has ended gets no more taps, so one result is not answered twice.
      if (UIRebornResult* panel = window->ResultPanel(); panel && !panel->IsEnd()) {
        const bool redo = m_Settings.redo && panel->IsRetryOffered();
        // The redo sits on btn_no and accepting on btn_ok; a redo is counted only when its tap
        // went through.
        if (Tap(redo ? "RebornResult/btn_no" : "RebornResult/btn_ok") && redo) ++m_Redos;
      }
      break;
    default:
      break;
  }
}
