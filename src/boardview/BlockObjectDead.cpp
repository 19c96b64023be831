/*
 * Flies a copy of a panel to a target and keeps the shared count of copies in flight. CreateObject
 * builds the copy, fixes its step and counts it in; Update moves it until it lands, then counts it
 * out and destroys it.
 */
#include "boardview/BlockObjectDead.h"

#include <cmath>

#include "engine/TemplateLibrary.h"
#include "engine/Time.h"

std::shared_ptr<BlockObjectDead> BlockObjectDead::CreateObject(engine::Element& a_go, engine::Vec2 a_pos,
                                                               engine::Vec2 a_tgt_pos,
                                                               const std::string& a_template) {
  engine::ElementPtr copy = engine::TemplateLibrary::Instance().Instantiate(a_template, a_go.parent());
  copy->SetName(a_go.name() + "_dead");
  // The copy only flies; a tap on it must not reach the board below.
  if (engine::Button* button = copy->button()) button->interactable = false;
  copy->SetWorldPosition(a_pos);
  std::shared_ptr<BlockObject> block = BlockObject::Attach(*copy);
  if (auto source = a_go.GetBehaviour<BlockObject>()) block->SetParam(source->GetParam());
  block->SetVisible(true);

  auto dead = copy->AddBehaviour<BlockObjectDead>();
  dead->m_Pos = a_pos;
  dead->m_TgtPos = a_tgt_pos;
  dead->m_MyBlock = block;
  dead->m_Num = block->GetNum();
  const engine::Vec2 way = a_tgt_pos - a_pos;
  const float len = std::hypot(way.x, way.y);
  // For a way of (300, 400) the length is 500 and the step (24, 32), which is 40 long. The zero
  // check avoids a division by zero.
  dead->m_StepVec = len > 0 ? way * (kStep / len) : engine::Vec2{};
  dead->CountIn();
  return dead;
}

BlockObjectDead::~BlockObjectDead() { CountOut(); }

void BlockObjectDead::CountIn() {
  if (m_Counted) return;
  m_Counted = true;
  ++m_PaneNum;
}

void BlockObjectDead::CountOut() {
  // Landing and the destructor both come here; the flag lets a copy lower the count only once.
  if (!m_Counted) return;
  m_Counted = false;
  if (m_PaneNum > 0) --m_PaneNum;
}

void BlockObjectDead::Start() { m_MoveTime = 0; }

void BlockObjectDead::Update() {
  if (!m_Counted) return;  // landed; the element goes at the end of this frame
  engine::Element& e = *element();
  const engine::Vec2 now = e.WorldPosition();
  const engine::Vec2 left = m_TgtPos - now;
  const float d = std::hypot(left.x, left.y);
  m_MoveTime += engine::Time::deltaTime();
  e.SetWorldPosition(now + m_StepVec);
  e.localScale = e.localScale * kShrink;
  // The distance predates this frame's step. A 40 step cannot jump the zone 30 either side of the
  // target: from 35 away it passes to 5 beyond and lands next frame.
  if (d <= kLandDistance) {
    CountOut();
    e.Destroy();
  }
}
