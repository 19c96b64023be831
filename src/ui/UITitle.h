#pragma once
// The title screen: shown when no saved game could be resumed; a tap after its
// first half second lets the game go on to the first stage.

#include <memory>

#include "engine/Behaviour.h"
#include "engine/Element.h"

class TextObj;

class UITitle : public engine::Behaviour {
 public:
  // Attaches the screen to the title element, which has the texts "text_00"
  // and "text_01" and covers the screen so any tap reaches it.
  static std::shared_ptr<UITitle> Create(engine::Element* a_title);

  bool IsEnd() const { return m_IsEnd; }
  // Makes the screen ready to be shown again.
  void Restart();

  void Update() override;
  // Due when taps start to count.
  float WakeAfter() const override { return m_Wait > 0 ? m_Wait : kNoWake; }

  float m_Wait = 0.5f;

 private:
  std::shared_ptr<TextObj> m_TextInc;
  std::shared_ptr<TextObj> m_TextTitle;
  bool m_IsEnd = false;
};
