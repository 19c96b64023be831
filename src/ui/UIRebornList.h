#pragma once
// One bonus on the reincarnation window's status page: its level out of 90,
// its value, and how many levels a reincarnation now would add to it.

#include <cstdint>
#include <memory>

#include "engine/Element.h"
#include "tables/ParamReborn.h"
#include "ui/RebornBonusView.h"

class TextObj;
class UIReborn;

class UIRebornList : public RebornBonusView {
 public:
  static constexpr const char* kRowTemplate = "RebornList";

  // A row built from its template under a_list, named by its type number.
  static std::shared_ptr<UIRebornList> Create(engine::Element* a_list, ParamReborn::eType a_type,
                                              UIReborn& a_uireborn, int32_t a_lvup);

  // a_lvup: the levels a reincarnation would gain, or 0 or less when the
  // player cannot reincarnate now (the gain is then not shown).
  void SetData(ParamReborn::eType a_type, UIReborn& a_uireborn, int32_t a_lvup);

  std::shared_ptr<TextObj> m_TextTitle;
  std::shared_ptr<TextObj> m_TextLv;
  std::shared_ptr<TextObj> m_TextNum;
  std::shared_ptr<TextObj> m_TextPlus;
  engine::BehaviourRef<UIReborn> m_UIReborn;
};
