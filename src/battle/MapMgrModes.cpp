// The modes in which a fight unfolds between two waits for a touch: the stage
// and enemy announcements, a move settling, the enemy's blank panel, its blow,
// the player's defeat, the enemy's fall and the victory window.

#include "battle/MapMgr.h"
#include "board/NewPanel.h"
#include "core/FrameRate.h"
#include "engine/Time.h"
#include "fight/EnemyTurn.h"
#include "fight/Succession.h"
#include "platform/ScreenCapture.h"
#include "save/SaveData.h"
#include "sound/SoundMgr.h"
#include "tables/ParamEnemy.h"
#include "tables/ParamStage.h"
#include "ui/ResultWindows.h"
#include "ui/UIFade.h"
#include "ui/UIGameHeader.h"

using eActID = ActModeBase::eActID;
using BGM = SoundID::BGM;
using SE = SoundID::SE;
using Tip = ParamTipsData::eTips;

namespace {

// The waits of these modes, in seconds of frame time: the cover lifting as a
// stage is announced, the enemy winding up to throw a blank panel and the
// panel's flight to the next row, and how long the defeat screen and the
// fallen enemy stay before their windows.
constexpr float kStageFadeIn = 0.4f;
constexpr float kBlankWindUp = 1;
constexpr float kBlankFlight = 0.5f;
constexpr float kDefeatHold = 2;
constexpr float kFallenEnemyHold = 2;

// The steps of a move settling, as m_Cnt00 counts them: its flying copies
// land, the panels fall and the new ones come in, the blow's trails land.
enum MoveStep : int32_t { kCopiesFly, kPanelsFall, kBlowLands };

// The ten-erase sound follows the combo count after the move.
SE ComboSound(int32_t a_combo) {
  // Counts up to 1 share the first sound and counts from 5 up share the last, so a long combo
  // needs no further entries: 3 gives VANISH3, 9 gives VANISH5.
  if (a_combo <= 1) return SE::ZAM_SE_PANEL_VANISH_AN1;
  if (a_combo == 2) return SE::ZAM_SE_PANEL_VANISH2;
  if (a_combo == 3) return SE::ZAM_SE_PANEL_VANISH3;
  if (a_combo == 4) return SE::ZAM_SE_PANEL_VANISH4;
  return SE::ZAM_SE_PANEL_VANISH5;
}

}  // namespace

void MapMgr::ActExec_StageIn(eActID a_act) {
  SaveData& save = SaveData::Instance();
  switch (a_act) {
    case eActID::Init: {
      m_Hud.CoverEnemy(save.m_EnemySatanDeadCnt);
      ShowCountdowns(false);
      m_Announce.StageIn(m_ParamStage->m_BG, m_StageInAnimStay);
      m_StageInAnimStay = false;
      if (save.m_EnemySatan) {
        RaiseTip(Tip::ID22);
        SoundMgr::PlayBgm(BGM::ZAM_BOSSJINGLE, BGM::ZAM_BOSS);
      } else {
        SoundMgr::StopBgm();
        SoundMgr::PlayBgm(BGM::ZAM_JINGLE_STAGESTART, BGM::ZAM_STAGE01);
      }
      break;
    }
    case eActID::Exec:
      if (m_Cnt00 == 0) {
        m_Cnt00 = 1;
      } else if (m_Cnt00 == 1) {
        m_Cnt00 = 2;
        if (UIFade* fade = UIFade::GetInstance()) fade->In(kStageFadeIn);
        m_Hud.ShowEnemy(save, {m_ParamStage, m_ParamEnemy});
      } else if (m_Cnt00 == 2) {
        if (m_Announce.Ended()) m_Next = eMode::EnemyIn;
      }
      break;
    default:
      break;
  }
}

void MapMgr::ActExec_EnemyIn(eActID a_act) {
  SaveData& save = SaveData::Instance();
  switch (a_act) {
    case eActID::Init: {
      if (save.m_NowStageEnemy == 4) RaiseTip(Tip::ID26);
      m_Hud.CoverEnemy(save.m_EnemySatanDeadCnt);
      m_Hud.ShowEnemy(save, {m_ParamStage, m_ParamEnemy});
      m_EnemyEscape = false;
      if (m_ParamEnemy->m_MonsterId == ParamEnemy::eMonster::Goblin) RaiseTip(Tip::ID2);
      m_Announce.EnemyIn(m_ParamEnemy->m_MonsterId);
      switch (fight::EnemyArrives(save, *m_ParamEnemy)) {
        case fight::Arrival::Boss: SoundMgr::PlayBgm(BGM::ZAM_JINGLE_ENEMYAPPEAR, BGM::ZAM_MIDDLE_BOSS); break;
        case fight::Arrival::Enemy: SoundMgr::PlayBgm(BGM::ZAM_STAGE01, BGM::COUNT); break;
        case fight::Arrival::Satan: break;
      }
      ShowCountdowns(false);
      break;
    }
    case eActID::Exec:
      if (m_Announce.Ended()) m_Next = eMode::TouchWait;
      if (UIGameHeader* header = m_Hud.header(); header && m_Announce.EnemyLanded())
        header->SetEnemyVisible(true);
      break;
    case eActID::Exit:
      m_Hud.UncoverEnemy();
      break;
    default:
      break;
  }
}

void MapMgr::ActExec_PaneAct(eActID a_act) {
  SaveData& save = SaveData::Instance();
  switch (a_act) {
    case eActID::Init:
      FrameRate::SetTargetFrameRate(FrameRate::kPanelsMoving);
      if (m_EnemyDamageVal != 0) RaiseTip(Tip::ID1);
      m_BlowShown = m_EnemyDamageVal == 0;  // no damage to show
      m_NewBlankPane = -1;
      if (!m_StateTenErase)
        SoundMgr::PlaySE(m_Signs.panelAtMaximum ? SE::ZAM_SE_PANEL_MATOMEMAX : SE::ZAM_SE_PANEL_MATOME);
      else if (save.m_BlockTenComboCnt >= 1)
        SoundMgr::PlaySE(ComboSound(save.m_BlockTenComboCnt));
      break;
    case eActID::Exec:
      if (!m_UseSkill) ShowCountdowns(true);
      if (m_Cnt00 == kCopiesFly) {
        // The panels fall once every flying copy has landed.
        if (!m_Screen.CopiesFlying()) {
          m_Cnt00 = kPanelsFall;
          MoveOverBlock();
          NewBlock();
          // The chest button's schedule counts the settled move; a chest it
          // offers is filled for the board as it now stands.
          save.AdsCalcBox(TouchCheckState(true), RandomDraw());
        }
      } else if (m_Cnt00 == kPanelsFall) {
        if (m_Screen.StepFall(engine::Time::deltaTime())) {
          Save();
          m_Cnt00 = kBlowLands;
        }
      } else if (m_Cnt00 == kBlowLands) {
        if (m_BlowShown && !m_Screen.TrailsFlying()) {
          // The blow that finished the enemy is kept for sharing.
          if (m_EnemyDamageVal != 0 && save.m_EnmeyHp <= 0) ScreenCapture::Capture();
          m_Next = m_NewBlankPane < 0 ? eMode::TouchWait : eMode::EnemyPaneBlank;
        }
      }
      // The damage shows when the first trail reaches the enemy.
      if (!m_BlowShown && m_Screen.BlowLanded()) {
        m_Hud.ShowBlowLanded({save.m_EnmeyHp, EnemyFullHp(), m_EnemyDamageVal, m_EnemyAttackGuard, m_StateTenErase},
                             m_goUICanvasTips);
        m_BlowShown = true;
      }
      break;
    case eActID::Exit:
      m_MoveExec = false;
      m_EnemyDamageVal = 0;
      break;
    default:
      break;
  }
}

void MapMgr::ActExec_EnemyPaneBlank(eActID a_act) {
  switch (a_act) {
    case eActID::Init:
      m_Wait00 = kBlankWindUp;
      break;
    case eActID::Exec:
      if (m_Cnt00 == 0) {
        if (WaitElapsed()) {
          if (UIGameHeader* header = m_Hud.header()) header->SetAttackAnim();
          m_Screen.ThrowAtNext(m_NewBlankPane);
          SoundMgr::PlaySE(SE::ZAM_SE_BLANKAPPEAR_MAE);
          m_Wait00 = kBlankFlight;
          m_Cnt00 = 2;
        }
      } else if (m_Cnt00 == 2 && WaitRanOut()) {
        m_Screen.ShockRim(m_NextRow[static_cast<size_t>(m_NewBlankPane)].m_BlockId, m_NewBlankPane, -1);
        SetNext(m_NewBlankPane,
                board::NewPanel(board::NewKind::Blank, fight::NewPanelDraw(SaveData::Instance()), RandomDraw()));
        if (UIGameHeader* header = m_Hud.header()) header->SetStayAnim();
        SoundMgr::PlaySE(SE::ZAM_SE_BLANKAPPEAR_USHIRO);
        m_Next = eMode::TouchWait;
      }
      break;
    case eActID::Exit:
      m_NewBlankPane = -1;
      break;
    default:
      break;
  }
}

void MapMgr::ActExec_EnemyAttack(eActID a_act) {
  SaveData& save = SaveData::Instance();
  switch (a_act) {
    case eActID::Init: {
      m_Signs.struck = true;
      m_Announce.EnemyAttack(m_ParamEnemy->m_MonsterId);
      break;
    }
    case eActID::Exec:
      if (m_Announce.Ended()) {
        // The player still standing gets the board the blow shuffled.
        const std::optional<board::Board> shuffled =
            fight::EnemyStrikes(save, m_Board, ShuffleDraw);
        if (shuffled) {
          m_Board = *shuffled;
          m_Screen.ShowValues(m_Board);
        }
        m_IsNotPaneErase = false;
        m_Next = shuffled ? eMode::TouchWait : eMode::PlayerDead;
      }
      break;
    default:
      break;
  }
}

void MapMgr::ActExec_PlayerDead(eActID a_act) {
  SaveData& save = SaveData::Instance();
  switch (a_act) {
    case eActID::Init: {
      ScreenCapture::Capture();
      m_Announce.GameOver();
      SoundMgr::PlayBgm(BGM::ZAM_JINGLE_GAMEOVER, BGM::COUNT);
      m_Wait00 = kDefeatHold;
      break;
    }
    case eActID::Exec:
      if (m_Cnt00 == 0) {
        if (WaitRanOut()) {
          m_ResultWindows->CreateGameOverReuslt(*m_ParamEnemy);
          m_Wait = fight::Wait::ForWindow();
          m_Cnt00 = 1;
        }
      } else if (m_Cnt00 == 1) {
        if (!m_ResultWindows->m_Result) {
          m_Wait = m_Wait.Closed();
          ShufflePaneWithMateme();
          m_Announce.Close();
          m_Next = eMode::TouchWait;
          if (save.m_EnemySatan)
            SoundMgr::PlayBgm(BGM::ZAM_BOSSJINGLE, BGM::ZAM_BOSS);
          else if (m_ParamEnemy->IsBoss())
            SoundMgr::PlayBgm(BGM::ZAM_JINGLE_ENEMYAPPEAR, BGM::ZAM_MIDDLE_BOSS);
          else
            SoundMgr::PlayBgm(BGM::ZAM_STAGE01, BGM::COUNT);
        }
      }
      break;
    default:
      break;
  }
}

void MapMgr::ActExec_EnemyDead(eActID a_act) {
  switch (a_act) {
    case eActID::Init: {
      m_Announce.EnemyDead(m_ParamEnemy->m_MonsterId);
      m_Wait00 = kFallenEnemyHold;
      SoundMgr::PlaySE(SE::ZAM_SE_ENEMYKILL);
      break;
    }
    case eActID::Exec:
      if (const std::optional<float> dissolved = m_Announce.Dissolved(); dissolved && m_Hud.header())
        m_Hud.header()->UpdateEnemyMaterial(*dissolved);
      if (WaitElapsed()) m_Next = eMode::Result;
      break;
    case eActID::Exit:
      if (UIGameHeader* header = m_Hud.header()) header->SetEnemyVisible(false);
      break;
    default:
      break;
  }
}

void MapMgr::ActExec_Result(eActID a_act) {
  SaveData& save = SaveData::Instance();
  switch (a_act) {
    case eActID::Init:
      m_Wait = fight::Wait::ForWindow();
      if (fight::EnemyFalls(save)) {
        RaiseTip(Tip::ID18);
        SoundMgr::PlayBgm(BGM::ZAM_JINGLE_SATANKILL, BGM::COUNT);
      } else if (m_ParamEnemy->IsBoss()) {
        SoundMgr::PlayBgm(BGM::ZAM_JINGLE_ENEMYKILL, BGM::COUNT);
      }
      m_EnemyEscape = false;
      m_ResultWindows->CreateResult(*m_ParamEnemy, fight::NextStageLevel(save));
      break;
    case eActID::Exec:
      // The window has paid and moved the fight on: the next enemy, or a new stage.
      if (!m_ResultWindows->m_Result) {
        m_Wait = m_Wait.Closed();
        m_Next = m_ParamStage->m_EnemyIndex != 0 ? eMode::EnemyIn : eMode::StageIn;
      }
      m_Hud.ShowCoins(save.m_CoinNum);
      break;
    case eActID::Exit:
      Save();
      break;
    default:
      break;
  }
}
