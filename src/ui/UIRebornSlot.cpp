/*
 * Draws the winner among the entries, then plays a reel that stops on it. SetData lays out the
 * entries and picks m_SelectId, Start sets the spin speed, and Update steps m_Act00 from slowing
 * down (0) through creeping (1) and landing (2) to the exit animation (3). Movement happens in
 * m_WorkPos and Place copies it to the elements, so the two lists must keep the same length.
 */
#include "ui/UIRebornSlot.h"

#include <string>

#include "engine/Random.h"
#include "engine/UtilSearch.h"
#include "sound/SoundMgr.h"
#include "text/TextObj.h"
#include "ui/ScreenTemplate.h"
#include "ui/WindowCycle.h"

using SE = SoundID::SE;

namespace {

// The picture of each bonus on the reel, one template per type.
std::string EntryTemplate(ParamReborn::eType a_type) {
  return "RebornSlotItem" + std::to_string(static_cast<int32_t>(a_type));
}

// Three candidates fill six entries so each shows twice; one, two or four fill four.
int32_t EntryCount(size_t a_candidates) { return a_candidates == 3 ? 6 : 4; }

}  // namespace

std::shared_ptr<UIRebornSlot> UIRebornSlot::Create(engine::Element* a_holder) {
  auto self = a_holder->AddBehaviour<UIRebornSlot>();
  engine::Element* reel = ScreenTemplate::Instantiate(ResMgr::eUIPrefab::RebornSlot, a_holder);
  self->m_goUISlot = reel;
  self->m_Anim = reel->animator();
  self->m_goListTop = Util::FindChild(reel, "null");
  self->m_SeId = SoundMgr::PlaySE(SE::ZAM_SE_REBORNSLOT, true);
  return self;
}

UIRebornSlot::~UIRebornSlot() { StopSound(); }

void UIRebornSlot::StopSound() {
  SoundMgr::StopSE(m_SeId);
  // StopSound runs at the landing and again from the destructor; the reset keeps the second call
  // from naming a sound already stopped.
  m_SeId = -1;
}

void UIRebornSlot::SetData(const std::vector<ParamReborn::eType>& a_types) {
  m_ArrayList.clear();
  m_goUIRoll.clear();
  m_DefaultPos.clear();
  engine::Element* top = m_goListTop.get();
  if (a_types.empty() || !top) return;
  m_Num = EntryCount(a_types.size());
  for (int32_t i = 0; i < m_Num; ++i) {
    // Three candidates A, B, C give the entries A B C A B C.
    const ParamReborn::eType type = a_types[static_cast<size_t>(i) % a_types.size()];
    engine::Element* entry = ScreenTemplate::Instantiate(EntryTemplate(type), top);
    entry->SetName(std::to_string(i));
    if (auto title = TextObj::CreateWithFind(entry, "text_title")) title->SetData(ParamReborn::GetParam(type).m_ID);
    m_ArrayList.push_back(type);
    m_goUIRoll.emplace_back(entry);
    // Entry 2 rests at its template's own position: four entries get the offsets -256, -128, 0 and
    // 128.
    m_DefaultPos.push_back(entry->localPosition + engine::Vec2{0, static_cast<float>(i - 2) * m_Height});
  }
  m_WorkPos = m_DefaultPos;
  m_SelectId = engine::Random::Range(0, m_Num);
  m_IsSetData = true;
  Place();
}

void UIRebornSlot::Start() {
  m_Speed = kSpinSpeed;
  m_WorkPos = m_DefaultPos;
  for (const engine::ElementRef& ref : m_goUIRoll)
    if (engine::Element* e = ref.get()) e->SetActive(true);
  Place();
  if (m_Anim) m_Anim->Play("stay");
}

void UIRebornSlot::Place() {
  for (size_t i = 0; i < m_goUIRoll.size(); ++i)
    if (engine::Element* e = m_goUIRoll[i].get()) e->localPosition = m_WorkPos[i];
}

void UIRebornSlot::Update() {
  if (!m_IsSetData || m_IsEnd) return;
  auto moveAll = [&](float a_by) {
    for (engine::Vec2& p : m_WorkPos) p.y -= a_by;
  };
  switch (m_Act00) {
    case 0:
      // The speed falls per frame, not by time: from 128 the 25th step is about 9.2, below the
      // creep speed of 10, so the creep begins.
      m_Speed *= kSpinSlowDown;
      moveAll(m_Speed);
      if (m_Speed < m_SpeedCheck) {
        m_Speed = m_SpeedCheck;
        m_Act00 = 1;
      }
      break;
    case 1: {
      // Creep on until the winner crosses the centre line, and stop it there.
      const float before = m_WorkPos[static_cast<size_t>(m_SelectId)].y;
      moveAll(m_SpeedCheck);
      const float after = m_WorkPos[static_cast<size_t>(m_SelectId)].y;
      // At 10 a frame, a move from 24 to 14 goes on and one from 14 to 4 stops. Both positions are
      // read before the wrap below, so a jump back to the top cannot pass for a crossing.
      if (static_cast<int32_t>(before) >= 0 && static_cast<int32_t>(after) <= 10 && after >= -0.4f * m_Height &&
          after <= 0.6f * m_Height)
        m_Act00 = 2;
      break;
    }
    case 2:
      m_Act00 = 3;
      if (m_Anim) m_Anim->Play("out");
      StopSound();
      SoundMgr::PlaySE(SE::ZAM_SE_REBORNDECIDE);
      break;
    case 3:
      // First asked one frame after "out" was started, since case 2 ends with a break.
      if (WindowCycle::AnimEnded(m_Anim)) m_IsEnd = true;
      break;
    default:
      break;
  }
  // The reel wraps: what leaves at the bottom comes back at the top.
  for (engine::Vec2& p : m_WorkPos)
    if (p.y < -2 * m_Height) p.y += m_Height * static_cast<float>(m_Num);
  // Placed after the wrap, so of four entries one that reached -260 is drawn at 252.
  Place();
}
