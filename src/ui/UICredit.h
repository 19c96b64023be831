#pragma once
// The credits window of the options menu: a title and one block of rich text
// naming who made the game. It pops in, stays until its close button or its
// background is tapped, plays "out" and removes itself.

#include <memory>

#include "engine/Animation.h"
#include "engine/Element.h"
#include "ui/WindowCycle.h"

class TextObj;

class UICredit : public WindowCycle {
 public:
  // Attaches the window to a_holder and builds its content under it. The
  // window destroys a_holder when it has closed.
  static std::shared_ptr<UICredit> Create(engine::Element* a_holder);

  UICredit() : WindowCycle({eCountdown::OnceClosed, eOnEnd::Remove, SoundID::SE::ZAM_SE_BUTTONCLOSE}, 0) {}

  // Closes the window from its next frame on; taps after the first change nothing.
  void OnPointerClickDelegateClose();

  void Start() override;

  engine::ElementRef m_UICredit;
  std::shared_ptr<TextObj> m_TextTitle;
  std::shared_ptr<TextObj> m_TextMain;
};
