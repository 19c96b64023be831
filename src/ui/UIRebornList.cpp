/*
 * Fills one row of the status page with a bonus: its icon, title, current level and value, and the
 * gain a reincarnation would add. Create makes the row and passes everything to SetData, which
 * reads the level from the save record once, so the row does not follow later changes. Widgets the
 * template lacks are skipped.
 */
#include "ui/UIRebornList.h"

#include <algorithm>
#include <string>

#include "engine/UtilSearch.h"
#include "save/ParamCalc.h"
#include "save/SaveData.h"
#include "text/TextObj.h"
#include "ui/ScreenTemplate.h"
#include "ui/UIReborn.h"

using ID = TextData::eID;

std::shared_ptr<UIRebornList> UIRebornList::Create(engine::Element* a_list, ParamReborn::eType a_type,
                                                   UIReborn& a_uireborn, int32_t a_lvup) {
  engine::Element* row = ScreenTemplate::Instantiate(kRowTemplate, a_list);
  row->SetName(std::to_string(static_cast<int32_t>(a_type)));
  auto self = row->AddBehaviour<UIRebornList>();
  self->SetData(a_type, a_uireborn, a_lvup);
  return self;
}

void UIRebornList::SetData(ParamReborn::eType a_type, UIReborn& a_uireborn, int32_t a_lvup) {
  engine::Element* row = element();
  m_UIReborn = a_uireborn.element()->GetBehaviour<UIReborn>();
  const int32_t level = SaveData::Instance().GetRebornCount(a_type);

  m_ImgIcon = Util::SearchChild<engine::Image>(row, "icon");
  ShowBonus(a_type);
  if ((m_TextTitle = TextObj::CreateWithFind(row, "text_title"))) m_TextTitle->SetData(m_DefParam->m_ID);
  if ((m_TextLv = TextObj::CreateWithFind(row, "text_lv"))) {
    m_TextLv->SetData(ID::ZAM_REBORN_LEVEL_000);
    m_TextLv->AddTag("[0]", int64_t{level});
    m_TextLv->AddTag("[1]", int64_t{ParamCalc::kRebornLvMax});
  }
  if ((m_TextNum = TextObj::CreateWithFind(row, "text_num"))) {
    m_TextNum->SetData(m_DefParam->m_IDParam);
    m_TextNum->AddTag("[0]", int64_t{ParamCalc::GetRebornValWithLv(a_type, level)});
  }
  if ((m_TextPlus = TextObj::CreateWithFind(row, "text_plus"))) {
    // If the maximum were 100, level 97 with a gain of 2 would show the gain, while a gain of 3
    // would reach 100 and show the fixed text instead. The sum is taken in 64 bits so it cannot
    // overflow.
    if (int64_t{level} + a_lvup < ParamCalc::kRebornLvMax) {
      m_TextPlus->SetData(ID::ZAM_REBORN_PARAM_002);
      m_TextPlus->AddTag("[0]", int64_t{a_lvup});
    } else {
      m_TextPlus->SetData(ID::ZAM_REBORN_PARAM_003);
    }
  }
  if (engine::Element* plus = Util::FindChild(row, "plus")) plus->SetActive(a_lvup > 0);
  if (engine::Element* gauge = Util::FindChild(row, "gauge")) {
    // Without the casts this would be an integer division, giving 0 for every level below the
    // maximum.
    const float fill = static_cast<float>(level) / static_cast<float>(ParamCalc::kRebornLvMax);
    gauge->localScale.x = std::clamp(fill, 0.0f, 1.0f);
  }
}
