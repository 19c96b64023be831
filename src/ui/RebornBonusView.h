#pragma once
// What shows one reincarnation bonus (a row of the status page, the outcome
// of a roll): which bonus it is, its table row, and its icon.

#include "engine/Behaviour.h"
#include "engine/Components.h"
#include "tables/ParamReborn.h"
#include "ui/ScreenTemplate.h"

class RebornBonusView : public engine::Behaviour {
 public:
  engine::Image* m_ImgIcon = nullptr;
  ParamReborn::eType m_Type = ParamReborn::eType::PaneCount;
  const ParamReborn* m_DefParam = nullptr;

 protected:
  // Shows a_type: its table row is kept and its icon goes up on m_ImgIcon.
  void ShowBonus(ParamReborn::eType a_type) {
    m_Type = a_type;
    m_DefParam = &ParamReborn::GetParam(a_type);
    if (m_ImgIcon) m_ImgIcon->sprite = ScreenTemplate::Catalogue().GetRebornIcon(static_cast<int32_t>(a_type));
  }
};
