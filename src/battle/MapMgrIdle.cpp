// When the battle flow next needs a frame. A window program may sleep for that
// long instead of stepping a game that only waits for the player, so every
// mode that waits on the player (a tap, a press held on the board, a window's
// button) says so here, with the moment its own countdown runs out; every
// other mode acts each frame.

#include <algorithm>

#include "battle/MapMgr.h"
#include "platform/VideoAdsScript.h"
#include "save/SaveData.h"
#include "ui/ResultWindows.h"
#include "ui/UITitle.h"

namespace {

constexpr float kNoWake = engine::Behaviour::kNoWake;
// Seconds between two looks at a video service that might stop being ready.
constexpr float kVideoPoll = 0.5f;

// Waiting for a result window the player closes; awake once it has gone.
float WhileWindowOpen(const std::unique_ptr<ResultWindows>& a_windows) {
  return a_windows && a_windows->m_Result ? kNoWake : 0;
}

}  // namespace

bool MapMgr::PlayersTurn() const {
  return GetMode() == eMode::TouchWait && m_Pointer.IsOpen() && !m_Pointer.PendingTap() && !TouchWaitNext(true);
}

float MapMgr::WakeAfter() const {
  // The back key counts once per press: the frame after one is handled clears
  // the mark, and must come before the next press is read.
  if (m_EscInput) return 0;
  // A mode that has named the mode it goes on to is left on the next frame.
  if (m_Next) return 0;
  float flow = 0;
  switch (GetMode()) {
    case eMode::Load:
      // The title shows until it is tapped.
      if (m_Cnt00 == 1) {
        const UITitle* title = m_UITitle.get();
        flow = title && !title->IsEnd() ? kNoWake : 0;
      }
      break;
    case eMode::TouchWait:
      if (!WaitsForTouch() || m_Pointer.PendingTap() || m_MoveExecFlag || TouchWaitNext(true)) break;
      // A press held on a group shows its sum after a while.
      flow = m_Pointer.UntilHeldSum();
      break;
    case eMode::Skill:
      // Waiting for the skill's target: every tap, press and move of the
      // pointer wakes the game, and the slider's row follows it then.
      if (m_SkillId != eSkill::None && !m_Pointer.PendingTap()) flow = kNoWake;
      break;
    // The options menu and a records window wait for the player.
    case eMode::ConfigMenu:
      if (ShowsWindow() && m_Windows.MenuOpen()) flow = kNoWake;
      break;
    case eMode::RecodeMenu:
      if (ShowsWindow() && m_Windows.RecordsOpen()) flow = kNoWake;
      break;
    // The picture is given half a second before the share.
    case eMode::Share:
      if (m_Cnt00 == 0) flow = std::max(0.0f, m_Wait00);
      break;
    // A bronze chest's window waits for the player; a silver one's must also
    // see the video service go, so it looks now and then.
    case eMode::AdsQA:
      if (ShowsWindow() && m_Windows.chest())
        flow = SaveData::Instance().IsTypeAdsBoxSilver() ? kVideoPoll : kNoWake;
      break;
    // A video playing: its answer wakes the game through the video adapter.
    case eMode::AdsDisp:
    case eMode::AdsDispEscape:
      if (m_Wait.PlaysVideo() && !VideoAdsScript::s_AdsStatFlagEnd) flow = kNoWake;
      break;
    case eMode::Tips:
      // The tips window waits for its reader; once it is closed the wait comes back.
      flow = m_Tips.window() ? kNoWake : 0;
      break;
    case eMode::PlayerDead:
      if (m_Cnt00 == 0) flow = std::max(0.0f, m_Wait00);
      else if (ShowsWindow()) flow = WhileWindowOpen(m_ResultWindows);
      break;
    // A result window, after a fall or an escape, waits for the player.
    case eMode::Result:
    case eMode::EscapeBossResult:
    case eMode::EscapeSatan:
      if (ShowsWindow()) flow = WhileWindowOpen(m_ResultWindows);
      break;
    default:
      break;
  }
  // The header's hit-point bar drains on its own time after a blow.
  return std::min(flow, m_Hud.WakeAfter());
}
