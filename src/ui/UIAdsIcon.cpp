/*
 * Keeps the chest button in step with the current offer. The constructor finds the button's parts
 * and makes both chest pictures once; the setters then only switch, swap or rewrite them. Each
 * setter compares before it writes, so repeating a call with the same values changes nothing.
 */
#include "ui/UIAdsIcon.h"

#include <string>

#include "engine/UtilSearch.h"
#include "text/TextObj.h"
#include "ui/ScreenTemplate.h"

UIAdsIcon::UIAdsIcon(engine::Element* a_btn) : m_Btn(a_btn) {
  m_goRim = Util::FindChild(a_btn, "rim");
  m_ImgRim = Util::SearchChild<engine::Image>(a_btn, "rim");
  if (engine::Element* tbox = Util::FindChild(a_btn, "tbox")) {
    const ResMgr& res = ScreenTemplate::Catalogue();
    // Catalogue icons 1 and 2 go to slots 0 and 1. Without a "tbox" both slots stay empty and
    // SetVislbeSilver does nothing.
    m_goBoxIcon[0] = ScreenTemplate::Instantiate(res.GetAdsBoxIcon(1), tbox);
    m_goBoxIcon[1] = ScreenTemplate::Instantiate(res.GetAdsBoxIcon(2), tbox);
  }
  m_Text = TextObj::CreateWithFind(a_btn, "text_00");
  if (m_Text) m_Text->SetData(TextData::eID::ZAM_MAIN_TREASURE_000);
  m_TextNum = Util::FindChild(a_btn, "text_num");
}

void UIAdsIcon::SetVislbeSilver(bool a_sw) {
  if (engine::Element* silver = m_goBoxIcon[0].get(); silver && silver->activeSelf() != a_sw) silver->SetActive(a_sw);
  // The bronze test is the reverse of the silver one: with a_sw true, a bronze chest that is
  // active is in the wrong state and gets hidden.
  if (engine::Element* bronze = m_goBoxIcon[1].get(); bronze && bronze->activeSelf() == a_sw) bronze->SetActive(!a_sw);
}

void UIAdsIcon::SetItemIcon(ResMgr::eAdsItem a_item) {
  const std::string& icon = ScreenTemplate::Catalogue().GetAdsItemIcon(a_item);
  if (m_ImgRim && m_ImgRim->sprite != icon) m_ImgRim->sprite = icon;
}

void UIAdsIcon::Update(int32_t a_num) {
  // Zero and negative counts are treated alike: the number is emptied, both labels are hidden and
  // the button is disabled. A count of 3 shows "3" and enables it.
  const bool left = a_num > 0;
  engine::Element* num = m_TextNum.get();
  if (engine::Text* text = num ? num->text() : nullptr) {
    const std::string shown = left ? std::to_string(a_num) : std::string();
    if (text->text != shown) text->text = shown;
  }
  for (engine::Element* label : {m_Text ? m_Text->gameObject() : nullptr, num})
    if (label && label->activeSelf() != left) label->SetActive(left);
  if (engine::Element* btn = m_Btn.get())
    if (engine::Button* button = btn->button(); button && button->interactable != left) button->interactable = left;
}
