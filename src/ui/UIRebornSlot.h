#pragma once
// The slot reel of a reincarnation. The bonus it lands on is drawn when the
// reel is given its entries; the spin that follows only shows that outcome:
// it slows down, then creeps on until the winning entry sits on the centre
// line, and the reel leaves.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Element.h"
#include "engine/Math.h"
#include "tables/ParamReborn.h"

class UIRebornSlot : public engine::Behaviour {
 public:
  // Distance between two entries, and the speed the reel creeps at.
  static constexpr float kHeight = 128;
  static constexpr float kSpeedCheck = 10;
  static constexpr float kSpinSpeed = 128;
  static constexpr float kSpinSlowDown = 0.9f;

  // Attaches the reel to a_holder, builds its picture and starts its sound.
  static std::shared_ptr<UIRebornSlot> Create(engine::Element* a_holder);
  ~UIRebornSlot() override;

  // The candidates, in order: each occurs equally often among the entries,
  // and the winning entry is drawn now.
  void SetData(const std::vector<ParamReborn::eType>& a_types);
  ParamReborn::eType GetSelectVal() const { return m_ArrayList.at(static_cast<size_t>(m_SelectId)); }
  bool IsEnd() const { return m_IsEnd; }

  // Where each entry rests now, along the reel (positive upward).
  float EntryPos(int32_t a_index) const { return m_WorkPos.at(static_cast<size_t>(a_index)).y; }
  int32_t EntryNum() const { return m_Num; }
  int32_t SelectId() const { return m_SelectId; }

  void Start() override;
  void Update() override;

  engine::ElementRef m_goUISlot;
  std::vector<engine::ElementRef> m_goUIRoll;
  engine::ElementRef m_goListTop;
  std::vector<engine::Vec2> m_DefaultPos;
  std::vector<engine::Vec2> m_WorkPos;
  float m_Height = kHeight;
  int32_t m_Num = 0;
  int32_t m_Act00 = 0;
  float m_Speed = 100;
  float m_SpeedCheck = kSpeedCheck;
  int32_t m_SelectId = 0;
  std::vector<ParamReborn::eType> m_ArrayList;
  bool m_IsEnd = false;
  bool m_IsSetData = false;
  engine::Animator* m_Anim = nullptr;
  int m_SeId = -1;

 private:
  void StopSound();
  void Place();
};
