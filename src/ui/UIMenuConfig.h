#pragma once
// The options menu of the battle screen: the game's title and version, the
// switches for music, sound effects and the digit on panels of 1 (each written
// to the save file as soon as it is flipped), the two data buttons, which do
// nothing in this version and say so, and the buttons that open windows
// inside the menu. Its background, its close button and the back key remove
// it at once, with whatever window is open in it.
//
// The windows a button opens are listed in one table in UIMenuConfig.cpp:
// button name, label and handler. A button of the template with no row there
// has nothing to open and stays hidden, and the panel ends below the last
// button shown. Adding a window is one row and a handler that calls Open.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Components.h"
#include "engine/Element.h"

class UIMenuConfig : public engine::Behaviour {
 public:
  // A window open inside the menu. The menu asks `ended` every frame and
  // removes the window once it says so (a window that removed itself is
  // simply forgotten); the back key calls `close`, which must lead to `ended`.
  struct SubWindow {
    engine::ElementRef element;
    std::function<bool()> ended;
    std::function<void()> close;
  };

  // Attaches the menu to a_holder and builds the panel under it.
  static std::shared_ptr<UIMenuConfig> Create(engine::Element* a_holder);

  // Plays the close sound and removes the menu now.
  void OnPointerClickDelegateClose();
  // 0 music, 1 sound effects, 2 the digit 1 on panels.
  void OnPointerClickDelegateSwitch(int32_t a_id);
  void OnPointerClickDelegateCredit();
  void OnPointerClickDelegateRecode();
  // The tips viewer (every listed tip in turn) and the list of tips told.
  void OnPointerClickDelegateTips();
  void OnPointerClickDelegateTipsList();

  // A window that ends once IsEnd() says so and closes by its own
  // OnPointerClickDelegateClose(), as the credits and the records do.
  template <class W>
  static SubWindow Watch(const std::shared_ptr<W>& a_window) {
    engine::BehaviourRef<W> window = a_window;
    return {a_window->element(),
            [window] {
              W* w = window.get();
              return !w || w->IsEnd();
            },
            [window] {
              if (W* w = window.get()) w->OnPointerClickDelegateClose();
            }};
  }

  // Opens a window made by a_make under the menu. One at a time: it covers the
  // menu, whose buttons wait until it has gone.
  void Open(const std::function<SubWindow(engine::Element* a_menu)>& a_make);
  // True while a window open in the menu covers it; one that has ended is
  // dropped first, so a tap never waits for the frame that would drop it.
  bool Covered();
  // The back key: closes the window open in the menu as its own close button
  // would; false when none is open.
  bool CloseSubWindow();

  void Start() override;
  void Update() override;
  // The menu acts on taps alone: the frame a tap brings removes a dismissed
  // window, and one that removed itself is dropped at the next tap.
  float WakeAfter() const override { return kNoWake; }

  // The version shown: the program's own.
  int32_t m_VersonMajor = 1;
  int32_t m_VersonMinor = 0;
  int32_t m_VersonRevision = 0;
  std::string m_goUIMenuLeftPrefab;
  engine::ElementRef m_goUIMenuLeft;
  engine::Image* m_BgmImage = nullptr;
  engine::Image* m_SeImage = nullptr;
  engine::Image* m_OneDispImage = nullptr;

 private:
  void ShowSwitches();
  // Drops the windows that have ended, removing those still there.
  void ReleaseEnded();
  std::vector<SubWindow> m_SubWindows;
};
