/*
 * Builds one row of the upgrade window, fills it from the current offer and turns a tap on it into
 * a purchase. SetData finds the row's elements once and ends in UpdateParam, which asks for the
 * offer again at each call and redraws from it. A purchase that goes through is saved, then this
 * row and the whole window are redrawn; one that is refused changes nothing here.
 */
#include "ui/UIUpgradeList.h"

#include <string>

#include "engine/UtilSearch.h"
#include "fight/Upgrades.h"
#include "save/SaveData.h"
#include "sound/SoundMgr.h"
#include "text/TextObj.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIUpgrade.h"

using SE = SoundID::SE;

std::shared_ptr<UIUpgradeList> UIUpgradeList::Create(engine::Element* a_list, ParamUpgrade::eType a_type,
                                                     UIUpgrade& a_uiupg) {
  engine::Element* row = ScreenTemplate::Instantiate(UIUpgrade::kRowTemplate, a_list);
  row->SetName(std::to_string(static_cast<int32_t>(a_type)));
  auto self = row->AddBehaviour<UIUpgradeList>();
  self->SetData(a_type, a_uiupg);
  return self;
}

void UIUpgradeList::SetData(ParamUpgrade::eType a_type, UIUpgrade& a_uiupg) {
  engine::Element* row = element();
  m_Type = a_type;
  m_DefParam = &ParamUpgrade::GetParam(a_type);
  // Kept as a reference taken from the window's element, so each use has to test what get()
  // returns.
  m_UIUpgrade = a_uiupg.element()->GetBehaviour<UIUpgrade>();
  m_TextTitle = TextObj::CreateWithFind(row, "text_title");
  m_TextMain = TextObj::CreateWithFind(row, "text_main");
  m_TextNum = TextObj::CreateWithFind(row, "text_num");
  m_TextCoin = Util::SearchChild<engine::Text>(row, "text_coin");
  m_ImgIcon = Util::SearchChild<engine::Image>(row, "icon");
  m_goBtn = Util::FindChild(row, "btn");
  m_Btn = false;
  if (engine::Button* btn = Util::SearchChild<engine::Button>(row, "btn")) {
    // The handler looks the row up through this reference at each tap and does nothing once it
    // yields null.
    engine::BehaviourRef<UIUpgradeList> self = row->GetBehaviour<UIUpgradeList>();
    btn->onClick = [self](const engine::PointerEvent&) {
      if (UIUpgradeList* r = self.get()) r->OnPointerClickDelegateUpgrade();
    };
  }
  // Comes last because it dereferences m_DefParam unchecked and fills the texts found above.
  UpdateParam();
}

void UIUpgradeList::UpdateParam() {
  const ParamUpgrade& p = *m_DefParam;
  const UIUpgrade* window = m_UIUpgrade.get();
  // Without a window the row counts as being away from a step battle.
  const fight::UpgradeOffer offer = fight::OfferOf(SaveData::Instance(), m_Type, window && window->IsStepBattle());
  const ResMgr& res = ScreenTemplate::Catalogue();

  if (m_ImgIcon) m_ImgIcon->sprite = offer.available ? res.GetUpgIcon(p.GetIconId()) : res.GetUpgStat(0);
  m_Btn = offer.buyable;

  if (m_TextTitle) m_TextTitle->SetData(p.m_ID);
  if (m_TextMain) {
    m_TextMain->SetData(p.m_IDUnitAdd);
    m_TextMain->AddTag("[0]", int64_t{p.m_ValUpg});
  }
  m_CoinNum = offer.price;
  if (m_TextCoin) m_TextCoin->text = std::to_string(m_CoinNum);
  if (m_TextNum) {
    m_TextNum->SetData(p.m_IDUnitNow);
    m_TextNum->AddTag("[0]", int64_t{p.GetParam(offer.level)});
    m_TextNum->gameObject()->SetActive(!p.IsStepOnly());
  }
  ShowButton();
}

void UIUpgradeList::ShowButton() {
  if (engine::Element* btn = m_goBtn.get())
    if (engine::Element* off = Util::FindChild(btn, "off")) off->SetActive(!m_Btn);
}

void UIUpgradeList::OnPointerClickDelegateUpgrade() {
  UIUpgrade* window = m_UIUpgrade.get();
  if (!window || window->IsClosing()) return;
  SaveData& save = SaveData::Instance();
  // The purchase is decided anew here; m_Btn only holds the answer of the last redraw.
  if (!fight::BuyUpgrade(save, m_Type, window->IsStepBattle()).bought) {
    SoundMgr::PlaySE(SE::ZAM_SE_NG);
    return;
  }
  SoundMgr::PlaySE(SE::ZAM_SE_UPGRADE);
  save.Save();
  UpdateParam();
  window->UpdateParamAll();
}
