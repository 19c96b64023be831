#pragma once
// A flying copy of a merged or erased panel. The panel action waits until
// every copy has landed before the board falls, so the count of copies in the
// air is shared.

#include <cstdint>
#include <memory>
#include <string>

#include "boardview/BlockObject.h"
#include "core/PerGame.h"
#include "engine/Behaviour.h"
#include "engine/Element.h"
#include "engine/Math.h"

class BlockObjectDead : public engine::Behaviour {
 public:
  // Copies move this far every frame, however long the frame, and land once
  // they are this close to their target.
  static constexpr float kStep = 40;
  static constexpr float kLandDistance = 30;
  static constexpr float kShrink = 0.999f;

  // A copy of the panel a_go (shown, with its number and kind) under the same
  // parent, at a_pos, flying to a_tgt_pos. Positions are world positions.
  // a_template names the panel template the board was built from.
  static std::shared_ptr<BlockObjectDead> CreateObject(engine::Element& a_go, engine::Vec2 a_pos,
                                                       engine::Vec2 a_tgt_pos, const std::string& a_template);

  ~BlockObjectDead() override;

  void Start() override;
  void Update() override;

  engine::Vec2 m_Pos;
  engine::Vec2 m_TgtPos;
  float m_MoveTime = 0;
  engine::BehaviourRef<BlockObject> m_TgtBlock;
  engine::BehaviourRef<BlockObject> m_MyBlock;
  int32_t m_Num = 0;

  // Copies alive now in this game.
  static inline PerGame<struct FlyingCopies, int32_t> m_PaneNum{0};

 private:
  // Counted from its creation rather than its first frame: the panel action
  // may look before a copy made in this frame has run, and must still wait.
  void CountIn();
  void CountOut();
  bool m_Counted = false;
  engine::Vec2 m_StepVec;
};
