#pragma once
// The game from the keyboard alone. The arrow keys move a cursor over the
// board, and Enter or Space press the cell under it as a finger would (held,
// it shows the group's sum); 1, 2 and 3 press the skill gauges; Tab and
// Shift+Tab choose among the buttons a finger could reach now (those of the
// topmost open window, or the footer's when none is open) and Enter presses
// the chosen one; T opens the tip a notification announces. With the slider
// armed, Left and Right take the cursor's row and push it a cell to that side
// (the other way brings it back), Enter drops it there and any other key puts
// it back. The cursor shows once a key is used and hides when the mouse
// moves. Every press goes through the scene's pointer, exactly where a finger
// would land, so the game cannot tell a key from a tap.

#include <SDL.h>

#include <vector>

#include "engine/Element.h"
#include "engine/Math.h"

class GameHost;

class KeyboardPlay {
 public:
  explicit KeyboardPlay(GameHost& a_host) : m_Host(a_host) {}

  // A key went down or up; true when it is one of the keys above.
  bool Handle(const SDL_KeyboardEvent& a_key);
  // The mouse moved: the keyboard's marks hide until the next key.
  void MouseMoved();

  // What the keyboard's mark is on now (the cursor's panel or the chosen
  // button), or nothing while it is hidden. Asked when drawing, so it follows
  // panels that fall and windows that close.
  const engine::Element* Marked();

  int column() const { return m_Column; }
  int row() const { return m_Row; }

 private:
  // Buttons a finger could press now and that do something, in reading order:
  // top row first, left to right. A button covering the whole screen (a window's background, the
  // title) counts only when there is nothing else to press.
  std::vector<engine::Element*> ReachableButtons();
  // The panel under the cursor, when a finger could reach it.
  engine::Element* CursorPanel();
  void MoveCursor(int a_dx, int a_dy);
  void Choose(int a_step);
  void Press(engine::Vec2 a_at);
  void Release();
  void PressGauge(int a_index);
  // Taps the tips notification, when one is up.
  void PressTipsNotice();
  // The slider is armed and the cursor on a row: a_dx pushes that row.
  bool Slide(int a_dx);
  // The pushed row is let go where it is (a_drop) or where it was.
  void EndSlide(bool a_drop);

  GameHost& m_Host;
  bool m_CursorShown = false;
  int m_Column = 0;
  int m_Row = 0;
  engine::ElementRef m_Chosen;  // a button chosen with Tab, or nothing
  bool m_Pressing = false;      // Enter or Space is down on something
  SDL_Keycode m_PressKey = 0;
  engine::Vec2 m_PressAt;
  bool m_Sliding = false;  // a row is held by the slider
  int m_SlideCells = 0;    // how far it is pushed: -1, 0 or 1
};
