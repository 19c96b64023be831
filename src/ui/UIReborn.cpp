/*
 * Runs the reincarnation window as a chain of pages: Init, Status, Info, Slot, Result and Close.
 * m_ActMode calls ActExec with a page and an act: Init sets a page up, Exec advances m_Act00,
 * Check requests the next page once that step is kStepDone, and Exit removes the panel a page
 * opened. The button only raises m_BtnClick, which the Status and Info pages act on. m_Session
 * carries the reincarnation from Create through Commit and Redo, and Result can lead back to Slot
 * before the window closes.
 */
#include "ui/UIReborn.h"

#include <algorithm>
#include <string>

#include "tables/ParamEnemy.h"
#include "engine/Time.h"
#include "engine/UtilSearch.h"
#include "save/ParamCalc.h"
#include "platform/AnalyticsScript.h"
#include "save/SaveData.h"
#include "sound/SoundMgr.h"
#include "text/TextObj.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIRebornList.h"
#include "ui/UIRebornResult.h"
#include "ui/UIRebornSlot.h"
#include "ui/WindowCycle.h"

using eActID = ActModeBase::eActID;
using ID = TextData::eID;
using SE = SoundID::SE;

namespace {

// Steps of the modes: a negative step hands over to the next mode.
constexpr int32_t kStepDone = -1;
constexpr int32_t kCloseWaiting = 1;
constexpr int32_t kCloseOut = 2;
constexpr int32_t kCloseEnded = 3;

std::shared_ptr<TextObj> Widget(engine::Element* a_parent, const char* a_name, ID a_id) {
  auto obj = TextObj::CreateWithFind(a_parent, a_name);
  if (obj) obj->SetData(a_id);
  return obj;
}

// The panel a_id on a holder of its own over the window: the page keeps both
// and removes them when it is left.
template <class Panel>
std::shared_ptr<Panel> OpenPanel(engine::Element* a_window, ResMgr::eUIPrefab a_id,
                                 engine::ElementRef& a_holder, engine::BehaviourRef<Panel>& a_panel) {
  engine::Element* holder = ScreenTemplate::NewWindowHolder(a_window, a_id);
  a_holder = holder;
  std::shared_ptr<Panel> panel = Panel::Create(holder);
  a_panel = panel;
  return panel;
}

}  // namespace

UIReborn::UIReborn() : m_ActMode([this](eMode a_mode, eActID a_act) { ActExec(a_mode, a_act); }) {}

std::shared_ptr<UIReborn> UIReborn::Create(engine::Element* a_holder) {
  auto self = a_holder->AddBehaviour<UIReborn>();
  self->m_Session = RebornSession::Take();
  const SaveData& save = SaveData::Instance();

  engine::Element* window = ScreenTemplate::Instantiate(ResMgr::eUIPrefab::Reborn, a_holder);
  self->m_goUIReborn = window;
  self->m_Anim = window->animator();
  self->m_TextTitle = Widget(window, "text_title", ID::ZAM_REBORN_WINDOW_000);
  self->m_TextUnlockInfo = Widget(window, "text_cost", ID::ZAM_REBORN_UNLOCK_000);
  if (self->m_TextUnlockInfo) self->m_TextUnlockInfo->gameObject()->SetActive(!ParamCalc::IsRebornOpen());
  Widget(window, "text_stage", ID::ZAM_REBORN_STAGE_000);
  if (auto stage = Widget(window, "text_stagenum", ID::ZAM_REBORN_PARAM_000)) {
    // Against Satan the text shows the name where the stage number would stand; both fill the same
    // tag.
    if (save.m_EnemySatan)
      stage->AddTag("[0]", ParamEnemy::GetName(ParamEnemy::eMonster::Satan));
    else
      stage->AddTag("[0]", int64_t{save.m_NowStageLevel});
  }
  self->m_TextBtnOk = Widget(window, "text_btn", ID::ZAM_REBORN_BUTTON_003);
  if (engine::Element* gauge = Util::FindChild(window, "gauge")) {
    // The share of the way to kRebornTotalStageMax, cut to 0 .. 1 so a later stage cannot stretch
    // the bar past its full width: with a maximum of 100, stage 150 would give 1.5 and shows as 1.
    const float reached =
        static_cast<float>(save.m_NowStageLevel) / static_cast<float>(ParamCalc::kRebornTotalStageMax);
    gauge->localScale.x = std::clamp(reached, 0.0f, 1.0f);
  }
  self->m_goBtn = Util::FindChild(window, "btn_ok");
  self->m_ActMode.Init(eMode::Init);
  return self;
}

void UIReborn::Start() {
  SoundMgr::PlaySE(SE::ZAM_SE_BUTTONTAP);
  // Set before the two calls below that read it: ShowButton for the "off" overlay, BuildStatusPage
  // for the gain.
  m_Btn = RebornSession::CanReincarnate();
  ShowButton();
  engine::BehaviourRef<UIReborn> ref = element()->GetBehaviour<UIReborn>();
  if (engine::Element* btn = m_goBtn.get())
    if (engine::Button* button = btn->button())
      button->onClick = [ref](const engine::PointerEvent&) {
        if (UIReborn* self = ref.get()) self->OnPointerClickDelegateBtn();
      };
  BuildStatusPage();
}

void UIReborn::BuildStatusPage() {
  engine::Element* list = Util::FindChild(m_goUIReborn.get(), "list");
  if (!list) return;
  const float top = list->size.y / 2;
  // When the button is off the rows get -1 in place of a level count.
  const int32_t gain = m_Btn ? m_Session.m_RebornAddLvUpNum : -1;
  for (int32_t t = 0; t < ParamReborn::kNum; ++t) {
    auto row = UIRebornList::Create(list, static_cast<ParamReborn::eType>(t), *this, gain);
    row->element()->localPosition.y = top - kRowPitch * (static_cast<float>(t) + 0.5f);
    m_UIUpgradeList.push_back(row);
  }
  const ID kInfo[] = {ID::ZAM_REBORN_TEXT_000, ID::ZAM_REBORN_TEXT_001, ID::ZAM_REBORN_TEXT_002};
  // The texts share the list's height evenly: with a height of 600 the pitch is 200 and the
  // centres stand at 200, 0 and -200.
  const float pitch = list->size.y / static_cast<float>(std::size(kInfo));
  for (size_t i = 0; i < std::size(kInfo); ++i) {
    engine::Element* info = ScreenTemplate::Instantiate(kInfoTemplate, list);
    info->SetName("info" + std::to_string(i));
    info->localPosition.y = top - pitch * (static_cast<float>(i) + 0.5f);
    if (auto text = TextObj::Create(info)) text->SetData(kInfo[i]);
    info->SetActive(false);
    m_UIInfoList.emplace_back(info);
  }
}

void UIReborn::ShowButton() {
  if (engine::Element* off = engine::SearchPath(m_goBtn.get(), "off")) off->SetActive(!m_Btn);
}

void UIReborn::OnPointerClickDelegateBtn() {
  if (!m_Btn) {
    SoundMgr::PlaySE(SE::ZAM_SE_NG);
    return;
  }
  SoundMgr::PlaySE(SE::ZAM_SE_BUTTONTAP);
  // Stays set until a button page starts, so the press is acted on in the page's next Exec and not
  // in the pointer event.
  m_BtnClick = true;
}

void UIReborn::StatusVisible(bool a_sw) {
  for (const auto& ref : m_UIUpgradeList)
    if (UIRebornList* row = ref.get()) row->element()->SetActive(a_sw);
  for (const engine::ElementRef& ref : m_UIInfoList)
    if (engine::Element* info = ref.get()) info->SetActive(!a_sw);
}

void UIReborn::Update() { m_ActMode.Exec(); }

void UIReborn::ActExec(eMode a_mode, eActID a_act) {
  // A window told to close goes at once from every page before its end.
  if (m_Close && a_mode != eMode::Close) {
    if (a_act == eActID::Check) m_ActMode.ChangeReq(eMode::Close);
    // Just Exec is cut off. Exit still reaches the page, and it is what removes a Slot or Result
    // panel.
    if (a_act == eActID::Exec) return;
  }
  // A page whose step is done hands over to the page after it.
  if (a_act == eActID::Check && a_mode != eMode::Close && m_Act00 == kStepDone) {
    m_ActMode.ChangeReq(NextPage(a_mode));
    return;
  }
  switch (a_mode) {
    case eMode::Init: ActExec_Init(a_act); break;
    case eMode::Status: ActExec_Status(a_act); break;
    case eMode::Info: ActExec_Info(a_act); break;
    case eMode::Slot: ActExec_Slot(a_act); break;
    case eMode::Result: ActExec_Result(a_act); break;
    case eMode::Close: ActExec_Close(a_act); break;
    default: break;
  }
}

UIReborn::eMode UIReborn::NextPage(eMode a_mode) const {
  switch (a_mode) {
    case eMode::Init:
      return eMode::Status;
    case eMode::Status:
      return eMode::Info;
    case eMode::Info:
      return eMode::Slot;
    case eMode::Slot:
      return eMode::Result;
    case eMode::Result:
      // Written by ActExec_Result in the same Exec that sets kStepDone: Slot after a successful
      // redo, otherwise Close.
      return m_Next;
    default:
      return eMode::Close;
  }
}

void UIReborn::ActExec_Init(eActID a_act) {
  switch (a_act) {
    case eActID::Init: m_Act00 = 0; break;
    case eActID::Exec:
      // An opening animation still running holds the page here; an m_BtnClick raised meanwhile is
      // cleared when the Status page starts.
      if (m_Act00 == 0 && WindowCycle::AnimEnded(m_Anim)) {
        if (m_Anim) m_Anim->Play("stay");
        m_Act00 = kStepDone;
      }
      break;
    default: break;
  }
}

void UIReborn::ActExec_Status(eActID a_act) {
  ActExec_ButtonPage(a_act, ID::ZAM_REBORN_BUTTON_003, true);
}

// ActExec_ButtonPage returns true in just the one Exec that takes the press, so Begin runs once
// per visit to the page.
void UIReborn::ActExec_Info(eActID a_act) {
  // The press on the explanation starts the reincarnation: it counts from here.
  if (ActExec_ButtonPage(a_act, ID::ZAM_REBORN_BUTTON_000, false))
    RebornSession::Begin(SaveData::Instance());
}

bool UIReborn::ActExec_ButtonPage(eActID a_act, ID a_label, bool a_status) {
  switch (a_act) {
    case eActID::Init:
      m_Act00 = 0;
      // Without this, a press made during the opening, or the one that ended the Status page,
      // would carry straight through the page being set up.
      m_BtnClick = false;
      if (m_TextBtnOk) m_TextBtnOk->SetData(a_label);
      StatusVisible(a_status);
      break;
    case eActID::Exec:
      if (m_Act00 == 0 && m_BtnClick) {
        m_Act00 = kStepDone;
        return true;
      }
      break;
    default: break;
  }
  return false;
}

void UIReborn::ActExec_Slot(eActID a_act) {
  switch (a_act) {
    case eActID::Init: {
      m_Act00 = 0;
      if (engine::Element* window = m_goUIReborn.get()) window->SetActive(false);
      auto slot = OpenPanel(element(), ResMgr::eUIPrefab::RebornSlot, m_goRebornSlot, m_RebornSlot);
      // The bonus is drawn here; the reel only shows it.
      slot->SetData(m_Session.m_RebornTypeList);
      m_SlotSelectType = slot->GetSelectVal();
      SaveData& save = SaveData::Instance();
      // m_RebornOk is still false on the first draw alone; the Slot page also runs after a redo,
      // which sends nothing more.
      if (!m_RebornOk) AnalyticsScript::Send(AnalyticsScript::kReborn);
      // Committed before the reel is watched, so a window told to close during the Slot page has
      // already applied the bonus.
      m_Session.Commit(save, m_SlotSelectType);
      m_RebornOk = true;
      break;
    }
    case eActID::Exec:
      // A panel that no longer exists counts as finished; otherwise the page would wait for ever.
      if (UIRebornSlot* slot = m_RebornSlot.get(); !slot || slot->IsEnd()) m_Act00 = kStepDone;
      break;
    case eActID::Exit:
      Util::SafeDestroy(m_goRebornSlot, m_RebornSlot);
      break;
    default: break;
  }
}

void UIReborn::ActExec_Result(eActID a_act) {
  switch (a_act) {
    case eActID::Init: {
      m_Act00 = 0;
      auto panel = OpenPanel(element(), ResMgr::eUIPrefab::RebornResult, m_goUIRebornResult, m_UIRebornResult);
      const SaveData& save = SaveData::Instance();
      // m_RebornOldLv is indexed by the type just drawn, so m_SlotSelectType must come from the
      // Slot page first.
      panel->SetData(m_SlotSelectType, m_Session.IsRedoOffered(save), m_Session.m_RebornStartCost,
                     m_Session.m_CoinNow, m_Session.m_RebornOldLv[static_cast<size_t>(m_SlotSelectType)]);
      break;
    }
    case eActID::Exec: {
      if (m_Act00 != 0) break;
      UIRebornResult* panel = m_UIRebornResult.get();
      if (panel && !panel->IsEnd()) break;
      // Redo is tried only when the panel ended with a retry. If it returns false the window
      // finishes as if no retry had been asked for; if true, the Slot page draws and commits
      // again.
      if (panel && panel->IsRetry() && m_Session.Redo(SaveData::Instance(), m_SlotSelectType)) {
        m_Next = eMode::Slot;
      } else {
        // The end is reported here, before the closing animation; the Close page still waits for
        // m_Close.
        m_IsEnd = true;
        m_Next = eMode::Close;
      }
      m_Act00 = kStepDone;
      break;
    }
    case eActID::Exit:
      Util::SafeDestroy(m_goUIRebornResult, m_UIRebornResult);
      break;
    default: break;
  }
}

void UIReborn::ActExec_Close(eActID a_act) {
  switch (a_act) {
    case eActID::Init: m_Act00 = kCloseWaiting; break;
    case eActID::Exec:
      if (m_Act00 == kCloseWaiting && m_Close) {
        // The delay runs only while m_Close is set. The test is strictly below zero, so even a
        // delay of 0 lasts until a frame that takes time.
        m_DeadTime -= engine::Time::deltaTime();
        if (m_DeadTime < 0) {
          if (m_Anim) m_Anim->Play("out");
          SoundMgr::PlaySE(SE::ZAM_SE_BUTTONCLOSE);
          // The animation is first asked about on the next Exec, because the branch below is an
          // else.
          m_Act00 = kCloseOut;
        }
      } else if (m_Act00 == kCloseOut && WindowCycle::AnimEnded(m_Anim)) {
        m_IsEnd = true;
        m_Act00 = kCloseEnded;
      }
      break;
    default: break;
  }
}
