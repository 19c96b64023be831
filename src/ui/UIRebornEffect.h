#pragma once
// The wipe that carries the player from a reincarnation back to stage 1. It
// plays its animation once and says when that is over.

#include <memory>

#include "engine/Behaviour.h"
#include "engine/Element.h"

class UIRebornEffect : public engine::Behaviour {
 public:
  // Attaches the effect to a_holder and builds its picture under it.
  static std::shared_ptr<UIRebornEffect> Create(engine::Element* a_holder);

  bool IsEnd() const { return m_IsEnd; }

  void Start() override;
  void Update() override;

  bool m_IsEnd = false;
  engine::Animator* m_Anim = nullptr;

 private:
  engine::ElementRef m_goEffect;
};
