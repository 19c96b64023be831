// The battle flow's hub: the manager's frame step, the dispatch of its mode
// machine, start-up and loading, and waiting for the player's touch, from
// which every other mode is reached.

#include <string>

#include "battle/MapMgr.h"
#include "boardview/BlockObject.h"
#include "core/FrameRate.h"
#include "core/Log.h"
#include "engine/Time.h"
#include "fight/Encounters.h"
#include "fight/Succession.h"
#include "save/SaveData.h"
#include "sound/SoundMgr.h"
#include "tables/ParamEnemy.h"
#include "tables/ParamStage.h"
#include "ui/ResultWindows.h"
#include "ui/UIBalloon.h"
#include "ui/UICombo.h"
#include "ui/UIGameHeader.h"
#include "ui/UIReborn.h"
#include "ui/UITitle.h"

using eActID = ActModeBase::eActID;
using BGM = SoundID::BGM;
using SE = SoundID::SE;

// The table is indexed by the mode's value, so its order must follow eMode. A value past the end,
// or a negative one, which turns huge as size_t, gives "Count".
const char* MapMgr::ModeName(eMode a_mode) {
  static const char* const kNames[] = {
      "Init",        "Load",           "StageIn",         "EnemyIn",         "TouchWait",
      "PaneAct",     "Result",         "Skill",           "EnemyAttack",     "EnemyPaneBlank",
      "PlayerDead",  "EnemyDead",      "EscapeSatan",     "EscapeBossResult", "EscapeBossAdsQa",
      "UpgradeMenu", "TransmigrateCoinUpg", "AdsDisp",    "AdsDispEscape",   "RebornMenu",
      "ConfigMenu",  "RecodeMenu",     "Tips",            "AdsQA",           "Share"};
  const auto i = static_cast<size_t>(a_mode);
  return i < std::size(kNames) ? kNames[i] : "Count";
}

void MapMgr::SetLayers(engine::Element* a_goUICanvas, engine::Element* a_goUICanvasTips,
                       engine::Element* a_goTitle) {
  m_goUICanvas = a_goUICanvas;
  m_goUICanvasTips = a_goUICanvasTips;
  m_goTitle = a_goTitle;
  m_Announce.SetLayer(a_goUICanvas);
  m_Tips.SetLayer(a_goUICanvasTips);
  m_Windows.SetLayer(a_goUICanvas);
  // Without a canvas the effects go under the board's root instead.
  m_Screen.SetEffectLayer(a_goUICanvas ? a_goUICanvas : m_goRoot);
}

void MapMgr::Exec() {
  // The back key closes the topmost window, or leaves the game.
  if (m_BackKeyDown && !m_EscInput) {
    m_EscInput = true;
    m_BackKeyDown = false;
    if (!DeleteSubMenu()) {
      // Returns before the mode machine steps, so the fight does not move on in the frame that
      // asks to quit.
      m_QuitRequest = true;
      return;
    }
  } else {
    // Reached with no press, or in the frame after a handled one. In the second case a new press
    // is dropped, which is why WakeAfter asks for a frame at once while m_EscInput is set.
    m_EscInput = false;
    m_BackKeyDown = false;
  }

  m_ActMode.Exec();
  DispBalloon();

  const std::optional<size_t> armed =
      m_SkillId == eSkill::None ? std::nullopt : std::optional<size_t>(static_cast<size_t>(m_SkillId));
  m_Hud.ShowFrame(SaveData::Instance(), m_ParamEnemy, armed);
  AdsBoxExec();
}

// Tries what may be open in a fixed order and closes at most one thing per press. True means the
// key was used up; false makes Exec request to quit.
bool MapMgr::DeleteSubMenu() {
  if (m_Windows.CloseTopmost()) return true;
  if (m_Tips.window()) {
    m_Tips.Close(true);
    return true;
  }
  // Once a roll has taken place the reincarnation stands and only its own
  // buttons finish the window. The key is then taken without effect: leaving
  // the game there would throw away the coins kept for a redo.
  if (UIReborn* reborn = m_Windows.reborn()) {
    if (!reborn->IsReborn()) reborn->Close(0);
    return true;
  }
  if (m_SkillPrompt.window()) {
    m_SkillPrompt.CloseWindow();
    // Disarmed together with its prompt; a skill still set here would make TouchWaitNext choose
    // Skill again.
    m_SkillId = eSkill::None;
    SoundMgr::PlaySE(SE::ZAM_SE_SKILLCANCEL);
    return true;
  }
  return false;
}

void MapMgr::ActExec(eMode a_mode, eActID a_act) {
  // A mode that has named the mode it goes on to is left at the next Check.
  if (a_act == eActID::Check && m_Next) {
    // The mode's own handler does not see this Check, so m_Next takes precedence over any request
    // it would make there.
    m_ActMode.ChangeReq(*m_Next);
    return;
  }
  // Each mode starts counting its steps from 0, with no wait on the player
  // (the modes that wait set their own) and no next mode named, and its
  // announcement goes with it.
  if (a_act == eActID::Init) {
    m_Cnt00 = 0;
    m_Wait = fight::Wait();
    m_Next.reset();
  }
  if (a_act == eActID::Exit) m_Announce.Close();
  switch (a_mode) {
    case eMode::Init:
      if (a_act == eActID::Check) m_ActMode.ChangeReq(eMode::Load);
      break;
    case eMode::Load: ActExec_Load(a_act); break;
    case eMode::StageIn: ActExec_StageIn(a_act); break;
    case eMode::EnemyIn: ActExec_EnemyIn(a_act); break;
    case eMode::TouchWait: ActExec_TouchWait(a_act); break;
    case eMode::PaneAct: ActExec_PaneAct(a_act); break;
    case eMode::Result: ActExec_Result(a_act); break;
    case eMode::Skill: ActExec_Skill(a_act); break;
    case eMode::EnemyAttack: ActExec_EnemyAttack(a_act); break;
    case eMode::EnemyPaneBlank: ActExec_EnemyPaneBlank(a_act); break;
    case eMode::PlayerDead: ActExec_PlayerDead(a_act); break;
    case eMode::EnemyDead: ActExec_EnemyDead(a_act); break;
    // Both escapes share one handler, and the flag tells it whether Satan or a boss is leaving.
    case eMode::EscapeSatan: ActExecEscape(a_act, true); break;
    case eMode::EscapeBossResult: ActExecEscape(a_act, false); break;
    case eMode::EscapeBossAdsQa: ActExec_EscapeBossAdsQa(a_act); break;
    case eMode::AdsDispEscape: ActExecVideo(a_act, false); break;
    case eMode::AdsDisp: ActExecVideo(a_act, true); break;
    case eMode::AdsQA: ActExec_AdsQA(a_act); break;
    case eMode::UpgradeMenu: ActExec_UpgradeMenu(a_act); break;
    case eMode::RebornMenu: ActExec_RebornMenu(a_act); break;
    case eMode::TransmigrateCoinUpg: ActExec_TransmigrateCoinUpg(a_act); break;
    case eMode::ConfigMenu: WaitForWindow(a_act, m_Windows.MenuOpen()); break;
    case eMode::RecodeMenu: ActExec_RecodeMenu(a_act); break;
    case eMode::Share: ActExec_Share(a_act); break;
    // Back to waiting once the tips window has gone; the wait tells the next
    // pending tip, if any.
    case eMode::Tips: WaitForWindow(a_act, m_Tips.window() != nullptr); break;
    default:
      // A mode with no handler would hold the game for ever: it says so and
      // goes back to waiting for a touch.
      if (a_act == eActID::Init) Log::Error(std::string("MapMgr: no handler for the mode ") + ModeName(a_mode));
      if (a_act == eActID::Check) m_ActMode.ChangeReq(eMode::TouchWait);
      break;
  }
}

// Subtracts first, then tests. With a wait of 1 and frames of 0.5 the calls leave 0.5, 0 and -0.5,
// so the third returns true; exactly 0 does not count as elapsed.
bool MapMgr::WaitElapsed() {
  m_Wait00 -= engine::Time::deltaTime();
  return m_Wait00 < 0;
}

// Tests first, then subtracts, so it answers one call later than WaitElapsed: with a wait of 1 and
// frames of 0.5 the third call brings it to -0.5 but returns false, and the fourth returns true.
// Once run out, it stops subtracting.
bool MapMgr::WaitRanOut() {
  if (m_Wait00 < 0) return true;
  m_Wait00 -= engine::Time::deltaTime();
  return false;
}

// Step 0 runs once and either resumes the saved fight, going straight to the touch wait without
// announcements, or shows the title and moves to step 1, which waits for it to end.
void MapMgr::ActExec_Load(eActID a_act) {
  if (a_act != eActID::Exec) return;
  SaveData& save = SaveData::Instance();
  if (m_Cnt00 == 0) {
    if (Load()) {
      // A restored board may have no move left. That sets m_IsNotPaneErase, and the touch wait
      // then goes to EnemyAttack.
      CheckForAMove();
      SoundMgr::PlayBgm(save.m_EnemySatan ? BGM::ZAM_BOSS
                        : m_ParamEnemy->IsBoss() ? BGM::ZAM_MIDDLE_BOSS
                                                 : BGM::ZAM_STAGE01);
      m_Hud.TakeFullGauges(save);
      if (UIGameHeader* header = m_Hud.header())
        header->SetEnemyHp(save.m_EnmeyHp, EnemyFullHp(), 0);
      m_Next = eMode::TouchWait;
    } else {
      // No record yet: the title first, then the first stage.
      m_StageInAnimStay = true;
      if (m_goTitle) m_goTitle->SetActive(true);
      m_Cnt00 = 1;
    }
    if (UIGameHeader* header = m_Hud.header()) header->SetCrown(save.m_EnemySatanDeadCnt);
    ShowCountdowns(true);
    m_Hud.ShowCoins(save.m_CoinNum);
  } else if (UITitle* title = m_UITitle.get(); !title || title->IsEnd()) {
    m_Next = eMode::StageIn;
    if (m_goTitle) m_goTitle->SetActive(false);
  }
}

void MapMgr::ActExec_TouchWait(eActID a_act) {
  SaveData& save = SaveData::Instance();
  // Whether something comes before the player's taps; it is where the wait goes.
  auto goesFirst = [&](bool a_step2) {
    m_Next = TouchWaitNext(a_step2);
    if (m_Next == eMode::EnemyIn) {
      // Cleared before the retry, since a mark left standing would make the next wait choose
      // EnemyIn again.
      m_BossRetry = false;
      BossRetry();
    }
    return m_Next.has_value();
  };

  switch (a_act) {
    case eActID::Init: {
      CheckForAMove();
      m_Hud.SoundNewlyFullGauges(save);
      m_Hud.ShowRebornButton(save);
      Save();
      m_Wait = fight::Wait::ForTouch();
      FrameRate::SetTargetFrameRate(FrameRate::kWaitingForATouch);
      m_Screen.ShowSides(m_Board);
      OpenBoard();
      if (UIGameHeader* header = m_Hud.header()) {
        header->SetEnemyHp(save.m_EnmeyHp, EnemyFullHp(), 1);
        header->SetComboBoostVisbile(save.m_BlockComboBoostCnt + save.m_BlockTenComboCnt);
      }
      TouchCheckState(true);
      // The mark has to last through PaneAct, where NewBlock passes it to ChestDue and BlankDue.
      // It is dropped here so that the next move starts without it.
      m_UseSkill = false;
      RaiseWaitTips();
      AdsBoxExec();
      break;
    }
    case eActID::Exec:
      switch (m_Wait.step()) {
        // The first decision passes false, so an open tips window or a click on the reborn button
        // is not considered until the Touch step.
        case fight::Wait::Step::Decide: m_Wait = m_Wait.Decided(goesFirst(false)); break;
        case fight::Wait::Step::Tell:
          TipsExec();
          m_Pointer.PlayKeptTap(m_Tips.window() != nullptr);
          m_Wait = m_Wait.Told();
          break;
        case fight::Wait::Step::Touch:
          ShowCountdowns(false);
          TouchWaitSub();
          // Decided after the input is handled, so a move made in this frame already names PaneAct
          // as the next mode.
          m_Wait = m_Wait.Decided(goesFirst(true));
          break;
        default: break;
      }
      m_Hud.ShowUpgradeRim(CheckUpgrade());
      m_Hud.ShowEnemy(save, {m_ParamStage, m_ParamEnemy});
      break;
    case eActID::Exit:
      FrameRate::SetTargetFrameRate(FrameRate::kStartUp);
      m_Pointer.Lock();
      break;
    default:
      break;
  }
}

// The first match wins, so the order is the rule. If a move takes the enemy's hit points to 0 and
// leaves no further move, m_MoveExec picks PaneAct first; its exit clears the mark, the next wait
// picks EnemyDead, and EnemyAttack is passed over because the enemy has already fallen. An empty
// result means the player may tap.
std::optional<MapMgr::eMode> MapMgr::TouchWaitNext(bool a_step2) const {
  const SaveData& save = SaveData::Instance();
  // A tips window holds the fight before anything else is decided.
  if (a_step2 && m_Tips.window()) return eMode::Tips;
  if (m_MoveExec) return eMode::PaneAct;
  if (save.m_EnmeyHp <= 0) return eMode::EnemyDead;
  if (m_IsNotPaneErase) return eMode::EnemyAttack;
  if (m_SkillId != eSkill::None) return eMode::Skill;
  switch (fight::EscapeDue(save, m_ParamEnemy)) {
    case fight::Escape::Satan: return eMode::EscapeSatan;
    case fight::Escape::Boss:
      // Any nonzero added turn count leads straight to the result; only at 0 does the question
      // mode come first.
      return save.m_BattleTurnCountAdd != 0 ? eMode::EscapeBossResult : eMode::EscapeBossAdsQa;
    case fight::Escape::None: break;
  }
  if (m_Windows.upgrades()) return eMode::UpgradeMenu;
  if (m_AdsCkeck) return eMode::AdsDisp;
  if (m_BossRetry) return eMode::EnemyIn;
  if (a_step2 && m_RebornClick) return eMode::RebornMenu;
  if (m_Windows.MenuOpen()) return eMode::ConfigMenu;
  if (m_Windows.RecordsOpen()) return eMode::RecodeMenu;
  if (m_Windows.chest()) return eMode::AdsQA;
  if (m_ShareExec) return eMode::Share;
  return std::nullopt;
}

void MapMgr::TouchWaitSub() {
  UpdateTouch();
  SaveData& save = SaveData::Instance();
  // UpdateTouch may just have started a move or finished the enemy. The rest is then skipped, and
  // the decision that follows leaves this mode.
  if (m_MoveExec || save.m_EnmeyHp <= 0) return;
  m_Hud.ShowCoins(save.m_CoinNum);
  if (m_MoveExecFlag) {
    // The mark asks for one recheck. If no move is found, m_IsNotPaneErase is set and the decision
    // right after this call can choose EnemyAttack.
    m_MoveExecFlag = false;
    CheckForAMove();
  }
  m_Pointer.Hold(engine::Time::deltaTime());
}

// Shows the same encounters whose countDown NewBlock tests, so the display and the rule read one
// source.
void MapMgr::ShowCountdowns(bool a_fullWhenDue) {
  const SaveData& save = SaveData::Instance();
  m_Hud.ShowCountdowns(fight::ChestEncounter(save, m_ParamStage, m_ParamEnemy),
                       fight::BlankEncounter(save, m_ParamStage, m_ParamEnemy), a_fullWhenDue);
}

void MapMgr::DispBalloon() {
  UIBalloon* balloon = m_UIBalloon.get();
  if (!balloon) return;
  const BoardPointer::Press& press = m_Pointer.press();
  if (m_Pointer.ShowsHeldSum())
    balloon->ShowSum(press.sum, m_Screen.Block(press.cell.column, press.cell.row).element());
  else
    balloon->Hide();
}

// m_ResultWindows is a unique_ptr, and destroying what it holds needs the full ResultWindows type,
// which this file includes.
MapMgr::~MapMgr() = default;

// Uses the layers given to SetLayers, so those must be set first: without a canvas there is no
// balloon, result window or skill overlay.
void MapMgr::OnBoardBuilt() {
  if (m_goUICanvas) {
    m_UIBalloon = UIBalloon::Create(m_goUICanvas);
    m_ResultWindows = std::make_unique<ResultWindows>(
        m_goUICanvas, m_goUICanvasTips,
        ResultWindows::Hooks{[this] { AdvanceToNextEnemy(); }, [this] { GameOver(); }, [this] { Save(); }});
  }
  m_ActMode.Init(eMode::Init);
  if (m_goUICanvas)
    m_SkillPrompt.BuildOverlays(m_goUICanvas, m_Screen.boardElement()->parent()->WorldPosition());
  if (m_goTitle) {
    m_UITitle = m_goTitle->GetBehaviour<UITitle>();
    // Hidden until Load finds no record and shows it.
    m_goTitle->SetActive(false);
  }
}

void MapMgr::CreateCombo(int32_t a_combo) {
  if (m_goUICanvas) UICombo::Create(m_goUICanvas, a_combo);
}
