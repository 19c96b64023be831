/*
 * Fills a template window with one row per statistic, copying the values from the save record
 * while the window is built, so later changes do not show. Closing sets m_IsEnd and plays a sound,
 * nothing more; whoever polls IsEnd takes the window away.
 */
#include "ui/UIMenuRecode.h"

#include <algorithm>
#include <string>

#include "engine/UtilSearch.h"
#include "save/SaveData.h"
#include "sound/SoundMgr.h"
#include "text/TextObj.h"
#include "ui/ScreenTemplate.h"

std::shared_ptr<UIMenuRecode> UIMenuRecode::Create(engine::Element* a_holder) {
  using ID = TextData::eID;
  auto self = a_holder->AddBehaviour<UIMenuRecode>();
  self->m_goUIMenuRecPrefab = ScreenTemplate::Name(ResMgr::eUIPrefab::Recode);
  engine::Element* window = ScreenTemplate::Instantiate(self->m_goUIMenuRecPrefab, a_holder);
  self->m_goUIMenuRec = window;
  if (auto title = TextObj::CreateWithFind(window, "text_title")) title->SetData(ID::ZAM_RECORD_WINDOW_000);
  self->m_goUIListRoot = Util::FindChild(window, "list");

  const SaveData& save = SaveData::Instance();
  // The order of these calls is the order of the rows, since Add places each one below the last.
  // m_goUIListRoot has to be found first.
  self->Add(ID::ZAM_RECORD_TITLE_000, save.m_ClickTotalCount);
  self->Add(ID::ZAM_RECORD_TITLE_001, save.m_RecodeTotalDamage);
  self->Add(ID::ZAM_RECORD_TITLE_002, save.m_RecodeCoinTotal);
  self->Add(ID::ZAM_RECORD_TITLE_003, save.m_RecodeTenEraseTotal);
  self->Add(ID::ZAM_RECORD_TITLE_004, save.m_RecodeTenDamageTotal);
  self->Add(ID::ZAM_RECORD_TITLE_005, save.m_EnmeyDeadCnt);
  self->Add(ID::ZAM_RECORD_TITLE_006, save.m_EnemySatanDeadCnt);
  self->Add(ID::ZAM_RECORD_TITLE_007, save.m_RecodePaneNumMax);
  self->Add(ID::ZAM_RECORD_TITLE_008, save.m_RecodeDamageMax);
  self->Add(ID::ZAM_RECORD_TITLE_009, save.m_RecodeTenComboMax);
  // The stage being played has been reached, also on a first run, whose record
  // is only raised from the next stage on.
  self->Add(ID::ZAM_RECORD_TITLE_010, std::max<int64_t>(save.m_RecodeStageMax, save.m_NowStageLevel));

  engine::BehaviourRef<UIMenuRecode> ref = self;
  for (const char* name : {"bg", "btn_close"})
    if (engine::Button* button = Util::SearchChild<engine::Button>(window, name))
      button->onClick = [ref](const engine::PointerEvent&) {
        if (UIMenuRecode* recode = ref.get()) recode->OnPointerClickDelegateClose();
      };
  self->m_IsEnd = false;
  return self;
}

void UIMenuRecode::Add(TextData::eID a_id, int64_t a_val) {
  engine::Element* list = m_goUIListRoot.get();
  // Without a list no row is made and m_RowCount stays put.
  if (!list) return;
  engine::Element* row = ScreenTemplate::Instantiate(m_goUIMenuRecListPrefab, list);
  // The half puts the row's centre in the middle of its slot. In a list 770 high, row 0 stands at
  // 385 - 35 = 350, row 1 at 280 and row 10 at -350.
  row->localPosition.y = list->size.y / 2 - kRowPitch * (static_cast<float>(m_RowCount) + 0.5f);
  ++m_RowCount;
  if (auto label = TextObj::CreateWithFind(row, "text_0")) label->SetData(a_id);
  if (engine::Text* value = Util::SearchChild<engine::Text>(row, "text_1")) value->text = std::to_string(a_val);
}

void UIMenuRecode::OnPointerClickDelegateClose() {
  // A second tap before the window is removed neither replays the sound nor changes the state.
  if (m_IsEnd) return;
  m_IsEnd = true;
  SoundMgr::PlaySE(SoundID::SE::ZAM_SE_BUTTONCLOSE);
}

void UIMenuRecode::Start() { SoundMgr::PlaySE(SoundID::SE::ZAM_SE_BUTTONTAP); }
