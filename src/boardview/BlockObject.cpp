/*
 * Shows one panel's kind and number on its child elements and keeps both values in m_Param. Attach
 * looks up and checks the children before any other method uses them. SetType and SetNum then
 * update the values and the display together, and SetParam and AddNum go through them.
 */
#include "boardview/BlockObject.h"

#include <string>

#include "core/Log.h"
#include "core/Saturate.h"
#include "core/Util.h"
#include "engine/ElementSearch.h"
#include "save/ParamCalc.h"
#include "save/SaveData.h"
#include "ui/ResMgr.h"

// Indexed by eAnim's value in SetAnim, so the order here must match the enum.
const std::array<std::string, static_cast<size_t>(BlockObject::eAnim::Num)> BlockObject::kSetAnimName = {
    "stay", "small", "inn", "fix", "delete", "group", "ten", "tenfinish"};

std::shared_ptr<BlockObject> BlockObject::Attach(engine::Element& a_panel, engine::Element* a_sword, bool a_next) {
  // The parts are looked up once here: the rules redraw panels many times a move.
  engine::Element& set = engine::FindChildStrict(&a_panel, "set");
  engine::Element& bg = engine::FindChildStrict(&a_panel, "bg");
  engine::Element& max = engine::FindChildStrict(&a_panel, "max");
  engine::Element& text = engine::FindChildStrict(&a_panel, "text");
  engine::Element& num = engine::FindChildStrict(&a_panel, "num");
  // Checked before the behaviour is added, because the methods use these pointers without testing
  // them. a_sword may be null and is tested where it is used.
  if (!set.animator() || !bg.image() || !max.image() || !text.text() || !num.text())
    throw engine::ElementNotFound(engine::PathOf(&a_panel) + ": a panel needs an animated \"set\", images \"bg\" and \"max\", and texts \"text\" and \"num\"");

  auto block = a_panel.AddBehaviour<BlockObject>();
  block->m_goSet = &set;
  block->m_Anm = set.animator();
  block->m_goBg = &bg;
  block->m_Image = bg.image();
  block->m_goMax = &max;
  block->m_ImageMax = max.image();
  block->m_goText = &text;
  block->m_HighNum = text.text();
  block->m_goLowNum = &num;
  block->m_LowNum = num.text();
  block->m_goSword = a_sword;
  block->m_NextFlag = a_next;
  return block;
}

int32_t BlockObject::GetNumMax() { return ParamCalc::GetRebornVal(RebornType::PaneCount); }

void BlockObject::SetType(int32_t a_type) {
  if (!ParamDefine::IsKind(a_type)) {
    Log::Write("BlockObject.SetType: unknown kind " + std::to_string(a_type) + " ignored");
    return;
  }
  const ResMgr* res = ResMgr::GetInstance();
  // Setting the same kind again does not restart the animation, but the code after this block
  // still refreshes the number display.
  if (a_type != m_Param.m_BlockId) {
    m_Param.m_BlockId = a_type;
    if (res) m_Image->sprite = res->GetNum(a_type);
    SetAnim(eAnim::Stay);
    if (m_goSword) m_goSword->SetActive(ParamDefine::IsColor(a_type));
  }
  // A blank hides both number texts while m_Param keeps its number. It returns before the maximum
  // image is given a sprite.
  if (a_type == ParamDefine::ToInt(ParamDefine::Block::Blank)) {
    ShowNumbers(false);
    return;
  }
  ShowNumbers(true);
  if (res) m_ImageMax->sprite = res->GetNumMax(a_type);
}

bool BlockObject::SetNum(int32_t a_id) {
  const SaveData& save = SaveData::Instance();
  const int32_t max = GetNumMax();
  // The stored number is the clamped one, and the digits and the returned flag are taken from it.
  Util::Clamp(m_Param.m_Num, a_id, 0, max);
  // A plain 1 is the face of every new panel; it only shows its digit on request.
  const bool hideUnits = (a_id == 1 && !save.m_IsOnePaneDisp) || m_NextFlag;
  // The low text holds the units and the high text all the rest: 7 shows as "7" alone, 123 as "12"
  // and "3". A next-row panel leaves out only the units.
  m_LowNum->text = hideUnits ? std::string() : std::to_string(m_Param.m_Num % 10);
  m_HighNum->text = m_Param.m_Num < 10 ? std::string() : std::to_string(m_Param.m_Num / 10);
  const bool atMax = m_Param.m_Num == max;
  SetMax(atMax);
  return atMax;
}

void BlockObject::AddNum(int32_t a_num) {
  // Saturating first matters: a sum that wrapped to a negative would be clamped to 0 instead of
  // the maximum.
  SetNum(SatAdd(m_Param.m_Num, a_num));
}

void BlockObject::SetParam(const Param& a_param) {
  SetNum(a_param.m_Num);
  SetType(a_param.m_BlockId);
}

void BlockObject::SetParam(const std::optional<Param>& a_param) {
  // No value leaves the panel as it is.
  if (a_param) SetParam(*a_param);
}

void BlockObject::SetAnim(eAnim a_anim) {
  m_AnimId = a_anim;
  m_Anm->Play(kSetAnimName[static_cast<size_t>(a_anim)]);
}

void BlockObject::SetMax(bool a_sw) { m_goMax->SetActive(a_sw); }

void BlockObject::ShowNumbers(bool a_sw) {
  // Switches the elements on or off without touching their text, so the digits set by SetNum
  // reappear when they are shown again.
  m_goText->SetActive(a_sw);
  m_goLowNum->SetActive(a_sw);
}
