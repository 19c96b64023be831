/*
 * Builds the effect's picture, takes its animator in Start and raises m_IsEnd once the animation
 * has ended; nothing here lowers the flag again.
 */
#include "ui/UIRebornEffect.h"

#include "ui/ScreenTemplate.h"
#include "ui/WindowCycle.h"

std::shared_ptr<UIRebornEffect> UIRebornEffect::Create(engine::Element* a_holder) {
  auto self = a_holder->AddBehaviour<UIRebornEffect>();
  self->m_goEffect = ScreenTemplate::Instantiate(ResMgr::eUIPrefab::RebornEffect, a_holder);
  return self;
}

void UIRebornEffect::Start() {
  if (engine::Element* effect = m_goEffect.get()) m_Anim = effect->animator();
}

void UIRebornEffect::Update() {
  if (!m_IsEnd && WindowCycle::AnimEnded(m_Anim)) m_IsEnd = true;
}
