/*
 * Shows one tip a page at a time. Open builds the window from its template, lets SetTips choose
 * the tip and fill in the first page, then binds three buttons to the opener's callback. From
 * there the callback has control: it calls Next to turn the page and closes the window itself,
 * since a false result from Next closes nothing. ShowPage draws whatever m_ParamTips and m_SubId
 * point at, so SetTips has to run first.
 */
#include "ui/UITips.h"

#include "engine/UtilSearch.h"
#include "sound/SoundMgr.h"
#include "tables/ParamTips.h"
#include "text/TextMgr.h"
#include "text/TextObj.h"
#include "ui/ScreenTemplate.h"

using ID = TextData::eID;

std::shared_ptr<UITips> UITips::Create(engine::Element* a_holder) {
  auto self = a_holder->AddBehaviour<UITips>();
  engine::Element* content =
      self->BuildContent(ResMgr::eUIPrefab::Tips, a_holder, self->m_UIInfo);
  self->m_TextMain = Util::SearchChild<engine::Text>(content, "text_main");
  self->m_TextTitle = TextObj::CreateWithFind(content, "text_title");
  if (self->m_TextTitle) self->m_TextTitle->SetData(ID::ZAM_TIPS_WINDOW_000);
  self->m_TextHead = TextObj::CreateWithFind(content, "text_head1");
  self->m_TextBtn = TextObj::CreateWithFind(content, "text_btn");
  self->m_Image = Util::SearchChild<engine::Image>(content, "icon");
  return self;
}

std::shared_ptr<UITips> UITips::Open(engine::Element* a_layer, int32_t a_position,
                                     std::function<void(bool a_page)> a_tap) {
  auto window = Create(ScreenTemplate::NewWindowHolder(a_layer, ResMgr::eUIPrefab::Tips));
  window->SetTips(a_position);
  // The handlers look the window up through this reference at each tap, so a tap after the window
  // has gone does nothing.
  engine::BehaviourRef<UITips> ref = window;
  for (auto [name, page] : {std::pair{"btn_close", false}, std::pair{"bg", false}, std::pair{"btn_ok", true}}) {
    if (engine::Button* button = Util::SearchChild<engine::Button>(window->m_UIInfo.get(), name))
      button->onClick = [ref, a_tap, page = page](const engine::PointerEvent&) {
        if (UITips* shown = ref.get(); shown && !shown->IsClosing()) a_tap(page);
      };
  }
  return window;
}

void UITips::SetTips(int32_t a_position) {
  m_TipsId = a_position;
  m_SubId = 0;
  m_ParamTips = &ParamTips::Get(a_position);
  // Filled before the window is first drawn: its template's own picture and
  // empty texts are never seen.
  ShowPage();
}

bool UITips::Next() {
  // The index moves before the check: on a tip of three pages the third call leaves m_SubId at 3
  // and returns false, with neither sound nor redraw.
  ++m_SubId;
  if (!m_ParamTips || m_SubId >= static_cast<int32_t>(m_ParamTips->m_Mes.size())) return false;
  SoundMgr::PlaySE(SoundID::SE::ZAM_SE_BUTTONTAP);
  ShowPage();
  return true;
}

void UITips::ShowPage() {
  // Past the last page (closing) the window keeps showing that page.
  if (!m_ParamTips || m_SubId < 0 || m_SubId >= static_cast<int32_t>(m_ParamTips->m_Mes.size())) return;
  const ParamTips::Mess& page = m_ParamTips->m_Mes[static_cast<size_t>(m_SubId)];
  // The page texts carry their own emphasis and no placeholders.
  if (m_TextMain) m_TextMain->text = TextMgr::GetText(page.mess_id);
  if (m_Image) m_Image->sprite = ScreenTemplate::Catalogue().GetTipsImage(page.img_id);
  if (m_TextHead) m_TextHead->SetData(m_ParamTips->m_TitleId);
  // With three pages, index 2 is the last (2 + 1 >= 3); a tip of one page has its closing label
  // from the start.
  const bool last = m_SubId + 1 >= static_cast<int32_t>(m_ParamTips->m_Mes.size());
  if (m_TextBtn) m_TextBtn->SetData(last ? ID::ZAM_TIPS_HINT_BUTTON_001 : ID::ZAM_TIPS_HINT_BUTTON_000);
}

void UITips::Start() {
  SoundMgr::PlaySE(SoundID::SE::ZAM_SE_TIPSAPPEAR);
}
