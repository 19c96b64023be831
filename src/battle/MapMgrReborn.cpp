// Reincarnating from the battle screen: the footer button and its highlight,
// the mode the battle waits in while the window is open, and the wipe that
// takes the player back to stage 1 after a roll.

#include "battle/MapMgr.h"
#include "save/SaveData.h"
#include "sound/SoundMgr.h"
#include "ui/ResMgr.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIFade.h"
#include "ui/UIGameHeader.h"
#include "ui/UIReborn.h"
#include "ui/UIRebornEffect.h"

using eActID = ActModeBase::eActID;

namespace {

// The wipe's element goes a moment after the flow has moved on.
constexpr float kEffectLinger = 0.5f;

}  // namespace

void MapMgr::OnPointerClickDelegateReborn() {
  if (m_Pointer.IsOpen() && m_Hud.RebornButtonShown()) m_RebornClick = true;
}

void MapMgr::ActExec_RebornMenu(eActID a_act) {
  switch (a_act) {
    case eActID::Init: {
      m_RebornClick = false;
      m_Wait = fight::Wait::ForWindow();
      m_Windows.OpenReborn();
      break;
    }
    case eActID::Exec: {
      UIReborn* window = m_Windows.reborn();
      // The coins given up stay in the window until it ends; the footer shows them.
      if (window) m_Hud.ShowCoins(window->GetCoin());
      if (m_Wait.ShowsWindow() && (!window || window->IsEnd())) {
        m_Next = window && window->IsReborn() ? eMode::TransmigrateCoinUpg : eMode::TouchWait;
        m_Wait = m_Wait.Closed();
      }
      break;
    }
    case eActID::Exit:
      m_Windows.RemoveReborn();
      break;
    default:
      break;
  }
}

void MapMgr::ActExec_TransmigrateCoinUpg(eActID a_act) {
  SaveData& save = SaveData::Instance();
  switch (a_act) {
    case eActID::Init: {
      m_RebornClick = false;
      if (UIFade* fade = UIFade::GetInstance()) fade->Out(1);
      engine::Element* holder = ScreenTemplate::NewWindowHolder(m_goUICanvas, ResMgr::eUIPrefab::RebornEffect);
      m_goUIRebornEffect = holder;
      m_UIRebornEffect = UIRebornEffect::Create(holder);
      SoundMgr::PlaySE(SoundID::SE::ZAM_SE_REBORNWIPE);
      break;
    }
    case eActID::Exec: {
      const UIRebornEffect* effect = m_UIRebornEffect.get();
      const UIFade* fade = UIFade::GetInstance();
      if ((effect && !effect->IsEnd()) || (fade && !fade->IsEnd())) break;
      m_Hud.HideRims();
      // The record starts again at stage 1, with no Satan.
      TakeFoe(fight::FightStageEnemy(save, 1, save.m_NowStageEnemy));
      if (UIGameHeader* header = m_Hud.header()) header->SetEnemyHp(save.m_EnmeyHp, EnemyFullHp(), 0);
      Save();
      m_Hud.ShowCoins(save.m_CoinNum);
      m_Next = eMode::StageIn;
      break;
    }
    case eActID::Exit:
      if (engine::Element* effect = m_goUIRebornEffect.get()) effect->Destroy(kEffectLinger);
      m_goUIRebornEffect.reset();
      m_UIRebornEffect.reset();
      break;
    default:
      break;
  }
}
