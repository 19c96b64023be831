// The advert chests: every so many settled moves the footer's chest button
// offers a bronze chest, opened with a touch, or a silver one, opened by
// watching a video to the end, for a number of moves. Its window shows what
// the chest holds before it is taken. Also the modes that wait for that window
// and for a video, the silver chest's and the boss's extra steps'.

#include "battle/MapMgr.h"
#include "fight/ChestOffer.h"
#include "core/Log.h"
#include "platform/VideoAdsScript.h"
#include "save/SaveData.h"
#include "ui/ResMgr.h"

using eActID = ActModeBase::eActID;
using Item = ResMgr::eAdsItem;

static_assert(SaveData::kAdsItemCoin == static_cast<int32_t>(Item::Coin));
static_assert(SaveData::kAdsItemCombo == static_cast<int32_t>(Item::Combo));
static_assert(SaveData::kAdsItemLife == static_cast<int32_t>(Item::Life));
static_assert(SaveData::kAdsItemSkillR == static_cast<int32_t>(Item::SkillR));

namespace {

// A video service that is not ready within a second is given up on.
constexpr float kVideoReadyWait = 1;

bool VideoReady() {
  const VideoAdsScript* ads = VideoAdsScript::GetInstance();
  return ads && ads->IsReady();
}

bool SilverOnOffer() { return SaveData::Instance().m_AdsBoxType == SaveData::kAdsBoxSilver; }

Item OfferItem() { return static_cast<Item>(SaveData::Instance().m_AdsBoxItemType); }

}  // namespace

void MapMgr::AdsBoxExec() {
  switch (m_Hud.ShowChestOffer(SaveData::Instance(), VideoReady())) {
    case BattleHud::Chest::Bronze: RaiseTip(ParamTipsData::eTips::ID12); break;
    case BattleHud::Chest::Silver: RaiseTip(ParamTipsData::eTips::ID20); break;
    case BattleHud::Chest::None: break;
  }
}

void MapMgr::OnPointerClickDelegateAds() {
  if (!m_Pointer.IsOpen() || !m_goUICanvas) return;
  m_Windows.OpenChest(SilverOnOffer(), OfferItem(), fight::OfferedAmount(SaveData::Instance()));
  m_AdsCkeck = false;
}

void MapMgr::TakeOfferedChest() {
  // The wait for a touch goes on into a silver chest's video; a bronze one is paid.
  m_AdsCkeck = SilverOnOffer();
  if (!m_AdsCkeck) AdsBoxGet();
}

void MapMgr::AdsBoxGet() {
  Log::Write(std::string("MapMgr.AdsBoxGet: ") + (SilverOnOffer() ? "silver" : "bronze"));
  if (const std::optional<fight::TreasurePaid> paid = fight::TakeOfferedChest(SaveData::Instance(), RandomDraw()))
    ShowTreasure(*paid);
  AdsBoxExec();
}

void MapMgr::ActExec_AdsQA(eActID a_act) {
  // A silver chest's window goes once no video could open it.
  if (a_act == eActID::Exec && m_Wait.ShowsWindow())
    if (m_Windows.chest() && SilverOnOffer() && !VideoReady()) m_Windows.CloseChest();
  WaitForWindow(a_act, m_Windows.chest() != nullptr);
}

// The silver chest's video (a_chest) and the boss's extra steps' share their
// steps in m_Cnt00: wait up to a second for the service, ask for the video and
// count it, wait for its answer. A video watched to the end pays and the record
// is written at once; a skipped or failed one changes nothing more.
void MapMgr::ActExecVideo(eActID a_act, bool a_chest) {
  SaveData& save = SaveData::Instance();
  VideoAdsScript* ads = VideoAdsScript::GetInstance();
  switch (a_act) {
    case eActID::Init:
      m_Wait00 = kVideoReadyWait;
      if (a_chest) m_AdsCkeck = false;
      VideoAdsScript::s_AdsStatFlag = false;
      break;
    case eActID::Exec:
      if (m_Cnt00 == 0) {
        if (ads && ads->IsReady()) {
          m_Cnt00 = 1;
        } else if (WaitElapsed()) {
          m_Next = eMode::TouchWait;
        }
      } else if (m_Cnt00 == 1) {
        fight::VideoShown(save);
        ads->ShowAd();
        m_Cnt00 = 2;
        m_Wait = fight::Wait::ForVideo();
      } else if (m_Wait.PlaysVideo() && VideoAdsScript::s_AdsStatFlagEnd) {
        if (VideoAdsScript::s_AdsStatFlag) {
          if (a_chest) {
            fight::ChestVideoWatched(save);
            AdsBoxGet();
          } else {
            save.AddBattleTurnCount();
          }
          save.Save();
        }
        m_Wait = m_Wait.Closed();
        m_Next = eMode::TouchWait;
      }
      break;
    default:
      break;
  }
}
