#pragma once
// The battle's tips on screen: a tip told at once in the tips window, or with
// a notification that opens the window when tapped within five seconds. One
// window and one notification at a time, on the tips layer.

#include <cstdint>

#include "engine/Behaviour.h"
#include "engine/Element.h"

class UIInfoWindow;
class UITips;

class BattleTips {
 public:
  // How long a notification waits for its tap.
  static constexpr float kNotifyTime = 5;

  // The layer the tips go on; without one (a bare board) none is shown.
  void SetLayer(engine::Element* a_layer) { m_Layer = a_layer; }

  // The tip at a_position of the tips table: in the window at once where the
  // table says so, else with a notification.
  void Tell(int32_t a_position);
  void Notify(int32_t a_position);
  // The window with the tip, in the place of one already open.
  void Open(int32_t a_position);
  // The window's page button (a_end false) turns its page and closes it after
  // the last; its close button and background (a_end true) close it at once.
  void Close(bool a_end);

  // The window and the notification on screen; null once closed.
  UITips* window() const { return m_Window.get(); }
  UIInfoWindow* notice() const { return m_Notice.get(); }

 private:
  engine::Element* m_Layer = nullptr;
  engine::BehaviourRef<UITips> m_Window;
  engine::BehaviourRef<UIInfoWindow> m_Notice;
};
