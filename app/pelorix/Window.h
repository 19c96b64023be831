#pragma once
// The portrait game window and its renderer, drawn at the real pixel size on
// high-density screens, or an off-screen picture of the canvas for captures.

#include <SDL.h>

#include <memory>
#include <string>

#include "CanvasLayout.h"
#include "WindowPlacement.h"

class Window {
 public:
  // Names the program's windows for the desktop (the X11 class and the
  // Wayland app id), which is how a dock finds its menu entry and icon. Must
  // come before SDL starts its video; a name set in the environment wins.
  static void NameForDesktop();

  // A visible, resizable window at a_wanted's size and place when they still
  // fit the desktop, else sized to fit the first display and centred. Null,
  // with a_error set, when no window can be made.
  static std::unique_ptr<Window> Open(const WindowPlacement& a_wanted, std::string& a_error);
  // A canvas-sized picture drawn by the software renderer: needs no display.
  static std::unique_ptr<Window> OpenOffscreen(std::string& a_error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  SDL_Renderer* renderer() const { return m_Renderer; }
  const CanvasLayout& layout() const { return m_Layout; }
  // Fits the canvas to the drawable size again (after a resize).
  void Refit();
  // Window coordinates (mouse events) to drawable pixels.
  engine::Vec2 WindowToPixel(float a_x, float a_y) const;
  // A fraction of the window (touch events) to drawable pixels.
  engine::Vec2 FractionToPixel(float a_x, float a_y) const;
  int pixelWidth() const { return m_PixelWidth; }
  int pixelHeight() const { return m_PixelHeight; }

  // Fills the display, or goes back to the window it was.
  void ToggleFullscreen();
  bool fullscreen() const;
  // What to open with next time: the windowed size and place (the ones from
  // before fullscreen, while fullscreen) and whether it is fullscreen.
  WindowPlacement Placement() const;

 private:
  Window() = default;

  SDL_Window* m_Window = nullptr;
  SDL_Surface* m_Surface = nullptr;  // the off-screen picture
  SDL_Renderer* m_Renderer = nullptr;
  WindowPlacement m_Windowed;  // while fullscreen: the window to go back to
  CanvasLayout m_Layout;
  int m_PixelWidth = 0;
  int m_PixelHeight = 0;
};
