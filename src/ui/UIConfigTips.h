#pragma once
// The tips viewer of the options menu: every listed tip in table order, told
// or not, one window after the other. OK on a tip's last page goes on to the
// next listed tip, and after the last back to the first; the close button or
// the background ends the viewer.

#include <cstdint>
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Element.h"

class UITips;

class UIConfigTips : public engine::Behaviour {
 public:
  // Attaches the viewer to a_holder; its tips windows open under it.
  static std::shared_ptr<UIConfigTips> Create(engine::Element* a_holder);

  // The viewer's window was closed and has gone.
  bool IsEnd() const { return m_IsEnd; }
  // Closes the window on show, which ends the viewer.
  void OnPointerClickDelegateClose();
  // Turns the page, or on the last page goes on to the next listed tip.
  void OnPointerClickDelegateNext();

  void Start() override;
  void Update() override;
  // Watches a closed window go; otherwise its windows keep their own time.
  float WakeAfter() const override { return m_Closed && !m_IsEnd ? 0 : kNoWake; }

  engine::BehaviourRef<UITips> m_UITips;
  bool m_IsEnd = false;
  int32_t m_TipsId = 0;

 private:
  void Open(int32_t a_position);
  // Closes the window on show and forgets it.
  void CloseWindow();

  // The last window closed; the viewer ends once it has gone.
  engine::BehaviourRef<UITips> m_Closing;
  bool m_Closed = false;
};
