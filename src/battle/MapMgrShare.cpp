// Sharing from the battle screen: the share button writes a line about the
// fight in progress and asks for a picture of the screen; the Share mode hands
// both to the share service half a second later, once the picture is written.

#include <string>

#include "battle/MapMgr.h"
#include "platform/ScreenCapture.h"
#include "platform/ShareScript.h"
#include "save/SaveData.h"
#include "tables/ParamEnemy.h"
#include "text/TagReplace.h"
#include "text/TextMgr.h"
#include "ui/UIResult.h"

using eActID = ActModeBase::eActID;

namespace {

// Seconds the capture is given before the share.
constexpr float kCaptureWait = 0.5f;

}  // namespace

std::string MapMgr::BattleShareText() const {
  using ID = TextData::eID;
  const SaveData& save = SaveData::Instance();
  if (save.m_EnemySatan)
    return TagReplace::Apply(TextMgr::GetText(ID::ZAM_MAIN_TWEET_001),
                             {{"[0]", std::to_string(int64_t{save.m_EnemySatanDeadCnt} + 1)},
                              {"[1]", std::to_string(int64_t{save.m_EnemySatanEscapeCnt} + 1)}});
  return TagReplace::Apply(TextMgr::GetText(ID::ZAM_MAIN_TWEET_000),
                           {{"[0]", std::to_string(int64_t{save.m_EnmeyDeadCnt} + 1)},
                            {"[1]", m_ParamEnemy ? m_ParamEnemy->GetName() : std::string()}});
}

void MapMgr::OnPointerClickDelegateSns() {
  if (!m_Pointer.IsOpen()) return;
  m_ShareText = BattleShareText();
  ScreenCapture::Capture();
  m_ShareExec = true;
}

void MapMgr::ActExec_Share(eActID a_act) {
  switch (a_act) {
    case eActID::Init:
      m_Wait00 = kCaptureWait;
      m_ShareExec = false;
      break;
    case eActID::Exec:
      if (m_Cnt00 == 0) {
        if (WaitElapsed()) m_Cnt00 = 1;
      } else if (m_Cnt00 == 1) {
        ShareScript::Share(m_ShareText, UIResult::imagePath());
        m_Next = eMode::TouchWait;
      }
      break;
    default:
      break;
  }
}
