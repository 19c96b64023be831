/*
 * Follows one chest at a time through a small state machine. A successful tap in OnTouchWait moves
 * it from Idle to Opening, and Step, run every frame, then clicks the window's button. A bronze
 * chest is checked straight after that click, a silver one only after its video.
 */
#include "game/BotChests.h"

#include "battle/MapMgr.h"
#include "engine/UtilSearch.h"
#include "game/GameHost.h"
#include "game/HeadlessInput.h"
#include "platform/FakeVideoAds.h"
#include "save/SaveData.h"
#include "ui/UIAds.h"

BotChests::BotChests(GameHost& a_host) : m_Host(a_host) {
  if (FakeVideoAds* video = a_host.fakeVideoAds()) {
    video->SetReady(true);
    video->SetAnswer(VideoAdsProvider::eResult::Finished);
  }
}

bool BotChests::OnTouchWait(MapMgr& a_map) {
  engine::Element* button = a_map.hud().chestButton();
  // Click answers with an empty string on success and a reason otherwise, so a refused tap leaves
  // the stage at Idle and the turn free for a move.
  if (!button || !button->activeInHierarchy() || !HeadlessInput::Click(*button).empty()) return false;
  m_Stage = eStage::Opening;
  return true;
}

std::string BotChests::Step(MapMgr& a_map) {
  const SaveData& save = SaveData::Instance();
  const MapMgr::eMode mode = a_map.GetMode();
  switch (m_Stage) {
    case eStage::Idle:
      break;
    case eStage::Opening: {
      UIAds* window = a_map.windows().chest();
      if (!window) {
        // The wait did not take the tap, or the window went on its own.
        if (a_map.WaitsForTouch()) m_Stage = eStage::Idle;
        break;
      }
      if (!a_map.ShowsWindow() || window->IsClosing()) break;
      engine::Element* ok = Util::FindChild(window->m_goUIAds.get(), "btn_ok");
      if (!ok) return "the chest's window has no button to take it";
      // The chest's type and the open count are read before the click, because save refers to the
      // live record and the click may change both.
      const bool silver = save.m_AdsBoxType == SaveData::kAdsBoxSilver;
      m_WatchedBefore = save.m_AdsOpenCount;
      if (std::string why = HeadlessInput::Click(*ok); !why.empty()) return "taking the chest: " + why;
      if (silver) {
        m_Stage = eStage::Watching;
        m_VideoSeen = false;
        break;
      }
      // The stage is reset before the check, so a broken rule does not leave the bot busy.
      m_Stage = eStage::Idle;
      if (save.m_AdsBoxType != SaveData::kAdsBoxNone) return "a bronze chest taken is still on offer";
      ++m_Bronze;
      break;
    }
    case eStage::Watching:
      // The wait comes back once before the video and once after it.
      if (mode == MapMgr::eMode::AdsDisp) m_VideoSeen = true;
      if (!m_VideoSeen || mode != MapMgr::eMode::TouchWait) break;
      m_Stage = eStage::Idle;
      // One video must count exactly once: from 4 opened before the click to 5 now, with no chest
      // left on offer.
      if (save.m_AdsOpenCount != m_WatchedBefore + 1 || save.m_AdsBoxType != SaveData::kAdsBoxNone)
        return "a silver chest's video was watched to the end without paying the chest";
      ++m_Silver;
      break;
  }
  return {};
}
