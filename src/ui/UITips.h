#pragma once
// The tips window: one tip of the tips table, a page at a time, each page a
// picture above its text. The button reads NEXT until the last page and OK
// on it; whoever opened the window decides what the button, the close button
// and the background do (turn the page, close, go on to another tip). It pops
// in, stays until told to close, plays "out" and removes itself.

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/Animation.h"
#include "engine/Components.h"
#include "engine/Element.h"
#include "ui/WindowCycle.h"

class ParamTips;
class TextObj;

class UITips : public WindowCycle {
 public:
  // Attaches the window to a_holder and builds its content under it. The
  // window destroys a_holder when it has closed.
  static std::shared_ptr<UITips> Create(engine::Element* a_holder);
  // A window for the tip at a_position in a new holder on a_layer, its buttons
  // bound to a_tap: the page button ("btn_ok") with a_page true, the close
  // button and the background with false. A window already closing takes no tap.
  static std::shared_ptr<UITips> Open(engine::Element* a_layer, int32_t a_position,
                                      std::function<void(bool a_page)> a_tap);
  // The same for a window a behaviour opens on its own element: the page
  // button calls a_page of a_owner, the close button and the background
  // a_close, for as long as a_owner is there.
  template <class T>
  static std::shared_ptr<UITips> OpenFor(T& a_owner, int32_t a_position, void (T::*a_page)(),
                                         void (T::*a_close)()) {
    engine::BehaviourRef<T> ref = a_owner.element()->template GetBehaviour<T>();
    return Open(a_owner.element(), a_position, [ref, a_page, a_close](bool a_isPage) {
      if (T* owner = ref.get()) (owner->*(a_isPage ? a_page : a_close))();
    });
  }

  UITips() : WindowCycle({eCountdown::OnceClosed, eOnEnd::Remove, SoundID::SE::ZAM_SE_BUTTONCLOSE}, 0) {}

  // The tip at table position a_position, from its first page.
  void SetTips(int32_t a_position);
  // Turns to the next page and shows it; false on the last page, where the
  // page index stays past the end.
  bool Next();

  void Start() override;

  engine::ElementRef m_UIInfo;
  int32_t m_TipsId = 0;
  int32_t m_SubId = 0;
  std::shared_ptr<TextObj> m_TextTitle;
  std::shared_ptr<TextObj> m_TextHead;
  std::shared_ptr<TextObj> m_TextBtn;
  engine::Text* m_TextMain = nullptr;
  engine::Image* m_Image = nullptr;
  const ParamTips* m_ParamTips = nullptr;

 private:
  void ShowPage();
};
