// Moving along the endless succession: the next enemy, stage or Satan after a
// window closes, the step limit of bosses and Satan and their escapes, the
// "try again" button and game over.

#include "battle/MapMgr.h"
#include "fight/Succession.h"
#include "platform/AnalyticsScript.h"
#include "platform/ScreenCapture.h"
#include "platform/VideoAdsScript.h"
#include "save/SaveData.h"
#include "sound/SoundMgr.h"
#include "tables/ParamEnemy.h"
#include "tables/ParamStage.h"
#include "ui/ResultWindows.h"
#include "ui/UIFade.h"
#include "ui/UIGameHeader.h"

using eActID = ActModeBase::eActID;
using BGM = SoundID::BGM;

namespace {

// The waits of the escapes, in seconds of frame time: the picture for sharing
// is taken before the escape shows, and the escape screen stays a moment
// after its animation.
constexpr float kEscapeCaptureWait = 0.5f;
// Loaded into m_Wait00 once the escape animation ends; EscapeScreenDone counts it down before the
// result window opens.
constexpr float kEscapeLinger = 0.5f;

// The steps of an escape, as m_Cnt00 counts them: a frame's pause, the
// picture (Satan's taken once, then the wait), the fleeing enemy's screen
// shown, playing, lingering, then its window until it is closed.
enum EscapeStep : int32_t {
  kEscapePause,
  kEscapeCapture,
  kEscapeCaptured,
  kEscapeScreen,
  kEscapePlays,
  kEscapeLingers,
  kEscapeWindow
};

}  // namespace

// False as long as no enemy has been chosen, so callers need no null check of their own.
bool MapMgr::IsBossOrSatan() const { return m_ParamEnemy && m_ParamEnemy->IsStepEscape(); }

int32_t MapMgr::EnemyFullHp() const { return m_ParamEnemy ? m_ParamEnemy->GetHpMax() : 0; }

int32_t MapMgr::GetBattleTurnCount() const { return fight::BattleTurnCount(SaveData::Instance(), m_ParamEnemy); }

void MapMgr::TakeFoe(const fight::Foe& a_foe) {
  m_ParamStage = a_foe.stage;
  m_ParamEnemy = a_foe.enemy;
}

void MapMgr::AdvanceToNextEnemy() {
  if (UIGameHeader* header = m_Hud.header()) header->SetEnemyVisible(false);
  TakeFoe(fight::Advance(SaveData::Instance(), m_ParamEnemy, m_EnemyEscape));
}

void MapMgr::BossRetry() {
  if (UIGameHeader* header = m_Hud.header()) header->SetEnemyVisible(false);
  TakeFoe(fight::RetryBoss(SaveData::Instance()));
}

void MapMgr::GameOver() {
  Reset();
  SaveData& save = SaveData::Instance();
  save.GameOver();
  AnalyticsScript::Send(AnalyticsScript::kPlayerGameOver);
}

namespace {

void UncoverAtOnce() {
  if (UIFade* fade = UIFade::GetInstance()) fade->In(0);
}

}  // namespace

void MapMgr::ActExec_EscapeBossAdsQa(eActID a_act) {
  switch (a_act) {
    case eActID::Init:
      m_AdsEscapeLook = false;
      m_ResultWindows->m_AdsEscapeLook = false;
      if (VideoAdsScript* ads = VideoAdsScript::GetInstance(); ads && ads->IsReady())
        m_ResultWindows->CreateBossEscapeAds();
      break;
    case eActID::Exec:
      if (m_Cnt00 == 0) {
        if (VideoAdsScript* ads = VideoAdsScript::GetInstance(); !(ads && ads->IsReady()))
          m_ResultWindows->CloseAds();
        if (!m_ResultWindows->m_UIAds) {
          // Offered steps taken or refused: the video, or the escape.
          m_AdsEscapeLook = m_ResultWindows->m_AdsEscapeLook;
          m_Next = m_AdsEscapeLook ? eMode::AdsDispEscape : eMode::EscapeBossResult;
        }
      }
      break;
    default:
      break;
  }
}

void MapMgr::ActExecEscape(eActID a_act, bool a_satan) {
  if (a_act == eActID::Init) {
    if (a_satan) UncoverAtOnce();
    m_EnemyEscape = true;
    SoundMgr::PlayBgm(a_satan ? BGM::ZAM_JINGLE_SATANESCAPE : BGM::ZAM_JINGLE_BOSSESCAPE,
                      BGM::COUNT);
    m_Wait00 = kEscapeCaptureWait;
    return;
  }
  if (a_act != eActID::Exec) return;
  switch (m_Cnt00) {
    case kEscapePause:
      m_Cnt00 = kEscapeCapture;
      break;
    case kEscapeCapture:
      // Satan is pictured once, before the wait; a boss in every frame of it.
      ScreenCapture::Capture();
      if (a_satan)
        m_Cnt00 = kEscapeCaptured;
      else if (WaitElapsed())
        m_Cnt00 = kEscapeScreen;
      break;
    case kEscapeCaptured:
      if (WaitElapsed()) m_Cnt00 = kEscapeScreen;
      break;
    case kEscapeScreen:
      m_Announce.Escape(m_ParamEnemy->m_MonsterId);
      if (a_satan) SaveData::Instance().m_EnemySatanHp = 0;
      m_Cnt00 = kEscapePlays;
      break;
    case kEscapePlays: {
      // Satan's face leaves the header half-way through; the cover lifts as it ends.
      const float t = m_Announce.EscapePlayed();
      if (UIGameHeader* header = m_Hud.header(); header && a_satan && t >= 0.5f)
        header->SetEnemyVisible(false);
      if (t >= 1) {
        m_Wait00 = kEscapeLinger;
        UncoverAtOnce();
        m_Cnt00 = kEscapeLingers;
      }
      break;
    }
    case kEscapeLingers:
      if (WaitElapsed()) {
        m_Announce.Close();
        if (a_satan) {
          m_ResultWindows->CreateEscapeSatan(*m_ParamEnemy);
          RaiseTip(ParamTipsData::eTips::ID16);
        } else {
          m_ResultWindows->CreateEscapeBoss(*m_ParamEnemy);
        }
        m_Wait = fight::Wait::ForWindow();
        m_Cnt00 = kEscapeWindow;
      }
      break;
    default:
      if (m_ResultWindows->m_Result) break;
      m_Wait = m_Wait.Closed();
      // Satan's escape leads to the next stage, a boss's to the stage's first enemy.
      m_Next = a_satan ? eMode::StageIn : eMode::EnemyIn;
      break;
  }
}
