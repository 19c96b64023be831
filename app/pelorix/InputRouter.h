#pragma once
// Turns window events into the game's input: the left mouse button or the
// first finger as the one pointer, in canvas units; the game's keys (see
// KeyboardPlay); Escape and the Android back key as the back key; F11 and F
// for the window's own switches; closing the window as quitting.

#include <SDL.h>

#include <optional>

#include "KeyboardPlay.h"
#include "Window.h"
#include "game/GameHost.h"

class InputRouter {
 public:
  InputRouter(GameHost& a_host, Window& a_window) : m_Host(a_host), m_Window(a_window), m_Keys(a_host) {}

  void Handle(const SDL_Event& a_event);

  // The window was resized, shown again or uncovered: draw the next frame even
  // if nothing in the game changed. Reading clears it.
  bool TakeRedraw();
  // The window was closed.
  bool quit() const { return m_Quit; }
  // F11 was pressed: fullscreen, or back to the window. Reading clears it.
  bool TakeFullscreenToggle();
  // F was pressed: the fast pace on or off. Reading clears it.
  bool TakeFastToggle();
  // The game's keys; what they have chosen lights up in the picture.
  KeyboardPlay& keyboard() { return m_Keys; }
  // Where the mouse is over the canvas, in canvas units; nothing once it has
  // left the window or a finger has touched.
  std::optional<engine::Vec2> mouse() const { return m_Mouse; }

 private:
  void Down(engine::Vec2 a_pixel);
  void Move(engine::Vec2 a_pixel);
  void Up(engine::Vec2 a_pixel);

  GameHost& m_Host;
  Window& m_Window;
  KeyboardPlay m_Keys;
  bool m_MouseDown = false;
  bool m_FingerDown = false;
  SDL_FingerID m_Finger = 0;
  bool m_Redraw = true;
  bool m_Quit = false;
  bool m_ToggleFullscreen = false;
  bool m_ToggleFast = false;
  std::optional<engine::Vec2> m_Mouse;
};
