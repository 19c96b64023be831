#pragma once
// One row of the upgrade window: what the upgrade does per level, what it is
// worth now, and the button that buys the next level at the price it shows.
// A row that cannot be bought (locked, at its highest level, too dear, or the
// boss-step row away from a boss) keeps its price line and answers a touch
// with the refusal sound only.

#include <cstdint>
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Element.h"
#include "tables/ParamUpgrade.h"

class TextObj;
class UIUpgrade;

class UIUpgradeList : public engine::Behaviour {
 public:
  // A row built from its template under a_list, named by its type number, so
  // scripts reach it as "list/0/btn".
  static std::shared_ptr<UIUpgradeList> Create(engine::Element* a_list, ParamUpgrade::eType a_type,
                                               UIUpgrade& a_uiupg);

  void SetData(ParamUpgrade::eType a_type, UIUpgrade& a_uiupg);
  void UpdateParam();
  void OnPointerClickDelegateUpgrade();

  // The button can buy now.
  bool IsBuyable() const { return m_Btn; }

  std::shared_ptr<TextObj> m_TextTitle;
  std::shared_ptr<TextObj> m_TextMain;
  engine::Text* m_TextCoin = nullptr;
  std::shared_ptr<TextObj> m_TextNum;
  ParamUpgrade::eType m_Type = ParamUpgrade::eType::PaneRed;
  const ParamUpgrade* m_DefParam = nullptr;
  engine::ElementRef m_goBtn;
  bool m_Btn = false;
  engine::Image* m_ImgIcon = nullptr;
  int32_t m_CoinNum = 0;
  engine::BehaviourRef<UIUpgrade> m_UIUpgrade;

 private:
  // The button's look follows m_Btn: its "off" cover shows while it cannot buy.
  void ShowButton();
};
