/*
 * Lists the tips the player has been told and runs one tip window at a time over that list. Create
 * passes each listed tip to Add, which drops the untold ones and lays out the rows again after
 * each new one. A row tap hides the list and opens its tip; while m_UITips is set, row taps are
 * ignored and Back closes the tip instead of the list. Closing the list only sets m_Closing, and
 * Update then counts down the delay and destroys the element.
 */
#include "ui/UITipsList.h"

#include <string>

#include "engine/ElementSearch.h"
#include "engine/Time.h"
#include "engine/UtilSearch.h"
#include "save/SaveData.h"
#include "sound/SoundMgr.h"
#include "tables/ParamTips.h"
#include "text/TextObj.h"
#include "ui/ScreenTemplate.h"
#include "ui/UITips.h"

using SE = SoundID::SE;

namespace {

// A tap on a_name under a_root calls a_handler while the list is there and
// not closing.
void Bind(engine::Element* a_root, const char* a_name, const engine::BehaviourRef<UITipsList>& a_list,
          void (*a_handler)(UITipsList&)) {
  if (engine::Button* button = Util::SearchChild<engine::Button>(a_root, a_name))
    button->onClick = [a_list, a_handler](const engine::PointerEvent&) {
      if (UITipsList* list = a_list.get()) a_handler(*list);
    };
}

}  // namespace

std::shared_ptr<UITipsList> UITipsList::Create(engine::Element* a_holder) {
  auto self = a_holder->AddBehaviour<UITipsList>();
  self->m_goUIMenuRecPrefab = kTemplate;
  self->m_goUIMenuRecListPrefab = kRowTemplate;
  engine::Element* window = ScreenTemplate::Instantiate(self->m_goUIMenuRecPrefab, a_holder);
  self->m_goUIMenuRec = window;
  // Must be set before the loop below: without it Add returns before making a row.
  self->m_goUIListRoot = Util::FindChild(window, "list");
  if (auto title = TextObj::CreateWithFind(window, "text_title")) title->SetData(TextData::eID::ZAM_TIPS_WINDOW_001);
  engine::BehaviourRef<UITipsList> ref = self;
  Bind(window, "bg", ref, [](UITipsList& a_list) { a_list.OnPointerClickDelegateClose(); });
  Bind(window, "btn_close", ref, [](UITipsList& a_list) { a_list.OnPointerClickDelegateClose(); });
  for (int32_t position = 0; position < ParamTips::GetTipsNum(); ++position) {
    const ParamTips& tip = ParamTips::Get(position);
    if (tip.m_ListEntry) self->Add(tip.m_TitleId, position);
  }
  return self;
}

void UITipsList::Add(TextData::eID a_title, int32_t a_position) {
  if (!SaveData::Instance().IsTipsLook(a_position)) return;
  engine::Element* list = m_goUIListRoot.get();
  if (!list) return;
  engine::Element* row = ScreenTemplate::Instantiate(m_goUIMenuRecListPrefab, list);
  // Named after the tip's table position, so scripts reach "TipsList/list/13/btn".
  row->SetName(std::to_string(a_position));
  ++m_RowCount;
  // Every row is placed again, not just the new one, because the thirteenth row switches to two
  // columns and narrows the twelve before it.
  LayOutRows();
  if (auto title = TextObj::CreateWithFind(row, "text_title")) title->SetData(a_title);
  engine::BehaviourRef<UITipsList> ref = element()->GetBehaviour<UITipsList>();
  if (engine::Button* button = Util::SearchChild<engine::Button>(row, "btn"))
    button->onClick = [ref, a_position](const engine::PointerEvent&) {
      UITipsList* self = ref.get();
      if (self && !self->m_Closing && !self->m_UITips) self->OpenTips(a_position);
    };
}

void UITipsList::LayOutRows() {
  engine::Element* list = m_goUIListRoot.get();
  if (!list) return;
  const bool twoColumns = m_RowCount > kRowsPerColumn;
  const float width = twoColumns ? (list->size.x - kColumnGap) / 2 : list->size.x;
  for (int32_t i = 0; i < static_cast<int32_t>(list->childCount()); ++i) {
    engine::Element* row = list->child(static_cast<size_t>(i));
    // The row, its button and its title take the column's width; the title
    // keeps its margins.
    const float grow = width - row->size.x;
    // The growth is taken from the old width before this overwrites it. On a later pass at the
    // same width it is 0, so the button and title are not stretched twice.
    row->size.x = width;
    for (const char* path : {"btn", "btn/text_title"})
      if (engine::Element* part = engine::SearchPath(row, path)) part->size.x += grow;
    // Down the left column first, then the right.
    const int32_t column = twoColumns ? i / kRowsPerColumn : 0;
    const int32_t line = twoColumns ? i % kRowsPerColumn : i;
    const float x = twoColumns ? (column == 0 ? -0.5f : 0.5f) * (width + kColumnGap) : 0;
    row->localPosition = {x, -row->size.y / 2 - line * kRowPitch};
  }
}

void UITipsList::OpenTips(int32_t a_position) {
  // Only the list's own window is hidden. The tip is opened on this behaviour's element, outside
  // that window, so it stays visible.
  if (engine::Element* window = m_goUIMenuRec.get()) window->SetActive(false);
  m_UITips = UITips::OpenFor(*this, a_position, &UITipsList::NextTips, &UITipsList::CloseTips);
}

void UITipsList::NextTips() {
  UITips* tips = m_UITips.get();
  // False from Next means the tap came on the last page, so the same button that turns pages also
  // leads back to the list.
  if (tips && !tips->Next()) CloseTips();
}

void UITipsList::CloseTips() {
  if (UITips* tips = m_UITips.get()) tips->Close(0);
  // The reference is dropped at once, without waiting for the tip to finish closing, so the rows
  // accept taps as soon as the list shows again.
  m_UITips.reset();
  if (engine::Element* window = m_goUIMenuRec.get()) window->SetActive(true);
}

void UITipsList::OnPointerClickDelegateClose() {
  // A second tap during the delay must not play the sound again.
  if (m_Closing) return;
  // A tip open over the list goes with it.
  if (UITips* tips = m_UITips.get()) tips->Close(0);
  m_UITips.reset();
  SoundMgr::PlaySE(SE::ZAM_SE_BUTTONCLOSE);
  m_Closing = true;
}

void UITipsList::Back() {
  if (m_UITips) CloseTips();
  else OnPointerClickDelegateClose();
}

void UITipsList::Start() { SoundMgr::PlaySE(SE::ZAM_SE_BUTTONTAP); }

void UITipsList::Update() {
  if (!m_Closing || m_IsEnd) return;
  m_RemoveTime -= engine::Time::deltaTime();
  if (m_RemoveTime >= 0) return;
  // Set along with the removal, so that a further Update returns early and does not destroy the
  // element twice.
  m_IsEnd = true;
  element()->Destroy();
}
