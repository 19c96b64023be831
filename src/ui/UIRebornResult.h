#pragma once
// The outcome of a roll: the bonus that rose, its level and value before and
// after, and the choice between taking it (OK) and paying for another roll
// among the other bonuses (REDO), which is only offered when it can be paid.

#include <array>
#include <cstdint>
#include <memory>

#include "engine/Element.h"
#include "tables/ParamReborn.h"
#include "ui/RebornBonusView.h"

class TextObj;

class UIRebornResult : public RebornBonusView {
 public:
  // Attaches the panel to a_holder and builds it under it.
  static std::shared_ptr<UIRebornResult> Create(engine::Element* a_holder);

  // a_type won the roll and now has its new level; a_disp_retry offers the
  // redo at a_cost from the window's a_coin; a_lvold is the bonus's level
  // before the window opened.
  void SetData(ParamReborn::eType a_type, bool a_disp_retry, int32_t a_cost, int32_t a_coin, int32_t a_lvold);
  bool IsEnd() const { return m_IsEnd; }
  bool IsRetry() const { return m_IsRetry; }
  bool IsRetryOffered() const { return m_DispRetry; }

  void OnPointerClickDelegateOk();
  void OnPointerClickDelegateRetry();

  void Start() override;

  engine::ElementRef m_goUIRebornResult;
  std::shared_ptr<TextObj> m_TextItem;
  // The bonus's level and value before the roll ([0]) and after it ([1]).
  std::array<std::shared_ptr<TextObj>, 2> m_TextLv;
  std::array<std::shared_ptr<TextObj>, 2> m_TextNum;
  std::shared_ptr<TextObj> m_TextCost;
  std::shared_ptr<TextObj> m_TextCoin;
  bool m_IsEnd = false;
  bool m_IsRetry = false;
  bool m_DispRetry = false;
};
