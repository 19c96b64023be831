/*
 * Builds the panel that compares a rolled bonus before and after, and records the player's answer
 * to it. Create finds the widgets and wires the buttons; SetData then fills both sides in one loop
 * over a shared index. The click handlers only set flags and do not close the panel, so its opener
 * has to watch IsEnd and then read IsRetry.
 */
#include "ui/UIRebornResult.h"

#include <array>

#include "engine/UtilSearch.h"
#include "save/ParamCalc.h"
#include "save/SaveData.h"
#include "sound/SoundMgr.h"
#include "text/TextObj.h"
#include "ui/ScreenTemplate.h"

using ID = TextData::eID;
using SE = SoundID::SE;

namespace {

// A path that yields no text gives null, which callers either ignore or store and test before use.
std::shared_ptr<TextObj> Widget(engine::Element* a_parent, const char* a_path, ID a_id) {
  auto obj = TextObj::Create(engine::SearchPath(a_parent, a_path));
  if (obj) obj->SetData(a_id);
  return obj;
}

// One side of the panel: the bonus before the roll or after it. The panel
// maximum is a number; the other bonuses are percentages.
struct Side {
  const char* level;
  const char* value;
  ID levelText;
  ID plainText;
  ID percentText;
};
// Entry 0 is the state before the roll and entry 1 the state after it. m_TextLv, m_TextNum and the
// levels in SetData share this index, so the order must stay.
constexpr std::array<Side, 2> kSides = {{
    {"text_lva", "text_numa", ID::ZAM_REBORN_RESLUTLV_000, ID::ZAM_REBORN_RESULTPARAM_002,
     ID::ZAM_REBORN_RESULTPARAM_004},
    {"text_lvb", "text_numb", ID::ZAM_REBORN_RESLUTLV_001, ID::ZAM_REBORN_RESULTPARAM_003,
     ID::ZAM_REBORN_RESULTPARAM_005},
}};

}  // namespace

std::shared_ptr<UIRebornResult> UIRebornResult::Create(engine::Element* a_holder) {
  auto self = a_holder->AddBehaviour<UIRebornResult>();
  engine::Element* panel = ScreenTemplate::Instantiate(ResMgr::eUIPrefab::RebornResult, a_holder);
  self->m_goUIRebornResult = panel;
  self->m_TextItem = TextObj::CreateWithFind(panel, "text_item");
  for (size_t i = 0; i < kSides.size(); ++i) {
    self->m_TextLv[i] = TextObj::CreateWithFind(panel, kSides[i].level);
    self->m_TextNum[i] = TextObj::CreateWithFind(panel, kSides[i].value);
  }
  self->m_TextCost = Widget(panel, "text_cost", ID::ZAM_REBORN_PARAM_000);
  self->m_TextCoin = Widget(panel, "coin/text_num", ID::ZAM_REBORN_PARAM_000);
  Widget(panel, "btn_ok/text_btn", ID::ZAM_REBORN_BUTTON_001);
  Widget(panel, "btn_no/text_btn", ID::ZAM_REBORN_BUTTON_002);
  self->m_ImgIcon = Util::SearchChild<engine::Image>(panel, "icon");

  // The buttons test this reference on each tap, so a tap that comes after the panel has gone does
  // nothing.
  engine::BehaviourRef<UIRebornResult> ref = self;
  if (engine::Button* ok = Util::SearchChild<engine::Button>(panel, "btn_ok"))
    ok->onClick = [ref](const engine::PointerEvent&) {
      if (UIRebornResult* r = ref.get()) r->OnPointerClickDelegateOk();
    };
  if (engine::Button* no = Util::SearchChild<engine::Button>(panel, "btn_no"))
    no->onClick = [ref](const engine::PointerEvent&) {
      if (UIRebornResult* r = ref.get()) r->OnPointerClickDelegateRetry();
    };
  return self;
}

void UIRebornResult::SetData(ParamReborn::eType a_type, bool a_disp_retry, int32_t a_cost, int32_t a_coin,
                             int32_t a_lvold) {
  ShowBonus(a_type);
  m_DispRetry = a_disp_retry;
  if (m_TextCost) m_TextCost->AddTag("[0]", int64_t{a_cost});
  if (m_TextCoin) m_TextCoin->AddTag("[0]", int64_t{a_coin});
  if (m_TextItem) m_TextItem->SetData(m_DefParam->m_ID);
  // The save already holds the new level, so the old one has to be passed in: after a rise from 4
  // to 5, a_lvold is 4 and GetRebornCount gives 5.
  const int32_t levels[kSides.size()] = {a_lvold, SaveData::Instance().GetRebornCount(a_type)};
  const bool plain = a_type == ParamReborn::eType::PaneCount;
  for (size_t i = 0; i < kSides.size(); ++i) {
    if (m_TextLv[i]) {
      m_TextLv[i]->SetData(kSides[i].levelText);
      m_TextLv[i]->AddTag("[0]", int64_t{levels[i]});
    }
    if (m_TextNum[i]) {
      m_TextNum[i]->SetData(plain ? kSides[i].plainText : kSides[i].percentText);
      m_TextNum[i]->AddTag("[0]", int64_t{ParamCalc::GetRebornValWithLv(a_type, levels[i])});
    }
  }
  // A redo that cannot be had keeps its button, greyed, and refuses a touch.
  if (engine::Element* off = engine::SearchPath(m_goUIRebornResult.get(), "btn_no/off")) off->SetActive(!a_disp_retry);
}

void UIRebornResult::Start() { SoundMgr::PlaySE(SE::ZAM_SE_BUTTONTAP); }

void UIRebornResult::OnPointerClickDelegateOk() {
  // The first accepted answer stands; a later tap on either button changes nothing.
  if (m_IsEnd) return;
  m_IsRetry = false;
  m_IsEnd = true;
}

void UIRebornResult::OnPointerClickDelegateRetry() {
  if (m_IsEnd) return;
  if (!m_DispRetry) {
    // A refused tap leaves m_IsEnd false, so OK can still be chosen.
    SoundMgr::PlaySE(SE::ZAM_SE_NG);
    return;
  }
  m_IsRetry = true;
  m_IsEnd = true;
}
