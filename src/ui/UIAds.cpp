/*
 * Fills the advert window's template with an offer. Create builds the content and looks up the
 * icon and texts by name; then SetBossEscape or SetBox writes one offer into them. Both setters
 * test each part before using it, so a template may leave some out.
 */
#include "ui/UIAds.h"

#include "engine/UtilSearch.h"
#include "sound/SoundMgr.h"
#include "text/TextObj.h"
#include "ui/ScreenTemplate.h"

std::shared_ptr<UIAds> UIAds::Create(engine::Element* a_holder) {
  auto self = a_holder->AddBehaviour<UIAds>();
  engine::Element* content = self->BuildContent(ResMgr::eUIPrefab::Ads, a_holder, self->m_goUIAds);
  self->m_ImageIcon = Util::SearchChild<engine::Image>(content, "icon");
  self->m_TextTitle = TextObj::CreateWithFind(content, "text_title");
  self->m_TextMain = TextObj::CreateWithFind(content, "text_main");
  self->m_TextItem = TextObj::CreateWithFind(content, "text_item");
  self->m_TextBtn = TextObj::CreateWithFind(content, "text_btn");
  return self;
}

void UIAds::SetBossEscape() {
  // The steps-left icon of the upgrade table stands for the extra steps.
  if (m_ImageIcon) m_ImageIcon->sprite = ScreenTemplate::Catalogue().GetUpgIcon(9);
  if (m_TextTitle) m_TextTitle->SetData(TextData::eID::ZAM_RESULT_WINDOW_004);
  if (m_TextMain) m_TextMain->SetData(TextData::eID::ZAM_RESULT_HINT_002);
  if (m_TextBtn) m_TextBtn->SetData(TextData::eID::ZAM_RESULT_BUTTON_004);
  if (m_TextItem) {
    m_TextItem->SetData(TextData::eID::ZAM_TIPS_AD_TRESURE_006);
    // The number handed to the text comes from kEscapeAddTurn, here 30, so the offer follows any
    // change to that constant.
    m_TextItem->AddTag("[0]", int64_t{kEscapeAddTurn});
  }
}

// For example, a silver box of 50 coins takes ZAM_TIPS_AD_000, the button text
// ZAM_TIPS_AD_BUTTON_000, and ZAM_TIPS_AD_TRESURE_000 with "[0]" set to 50.
void UIAds::SetBox(bool a_silver, ResMgr::eAdsItem a_item, int32_t a_amount) {
  using ID = TextData::eID;
  using Item = ResMgr::eAdsItem;
  if (m_ImageIcon) m_ImageIcon->sprite = ScreenTemplate::Catalogue().GetAdsItemIcon(a_item);
  if (m_TextTitle) m_TextTitle->SetData(ID::ZAM_TIPS_AD_TITLE_000);
  if (m_TextMain) m_TextMain->SetData(a_silver ? ID::ZAM_TIPS_AD_000 : ID::ZAM_TIPS_AD_001);
  if (m_TextBtn) m_TextBtn->SetData(a_silver ? ID::ZAM_TIPS_AD_BUTTON_000 : ID::ZAM_TIPS_AD_BUTTON_001);
  if (!m_TextItem) return;
  // The numbers of the texts do not run in step with these cases (Combo is 005, Life 001), so each
  // item names its own.
  switch (a_item) {
    case Item::Coin: m_TextItem->SetData(ID::ZAM_TIPS_AD_TRESURE_000); break;
    case Item::Combo: m_TextItem->SetData(ID::ZAM_TIPS_AD_TRESURE_005); break;
    case Item::Life: m_TextItem->SetData(ID::ZAM_TIPS_AD_TRESURE_001); break;
    case Item::SkillR: m_TextItem->SetData(ID::ZAM_TIPS_AD_TRESURE_002); break;
    case Item::SkillB: m_TextItem->SetData(ID::ZAM_TIPS_AD_TRESURE_003); break;
    case Item::SkillG: m_TextItem->SetData(ID::ZAM_TIPS_AD_TRESURE_004); break;
    case Item::Num: break;
  }
  m_TextItem->AddTag("[0]", int64_t{a_amount});
}

void UIAds::Start() {
  SoundMgr::PlaySE(SoundID::SE::ZAM_SE_BUTTONTAP);
}
