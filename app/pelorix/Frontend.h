#pragma once
// What the window shows: the game's scene drawn into the window, only when the
// picture would change, and then only where it changes.

#include <string>

#include "DisplayList.h"
#include "FontLocator.h"
#include "FrameCapture.h"
#include "Renderer.h"
#include "SpriteCache.h"
#include "TextRenderer.h"
#include "Window.h"

class GameHost;

class Frontend {
 public:
  Frontend(Window& a_window, const FontChoice& a_fonts);

  // The fonts opened; else why not.
  bool ok() const { return m_Texts.ok(); }
  const std::string& error() const { return m_Texts.error(); }

  // Draws the scene into the renderer without showing it (captures).
  void Draw(GameHost& a_host);
  // Draws only when the picture would differ from the one on screen, or when
  // a capture waits for a fresh picture; a_force shows the picture again even
  // if nothing changed (the window was uncovered or resized). a_looks: the
  // buttons the mouse and the keyboard are on.
  void DrawIfChanged(GameHost& a_host, bool a_force, FrameCapture& a_capture, const ButtonLooks& a_looks);
  // The renderer lost its textures (a device reset) or what its target
  // textures held (a targets reset): make them again.
  void ForgetTextures();

 private:
  Window& m_Window;
  SpriteCache m_Sprites;
  TextRenderer m_Texts;
  Renderer m_Renderer;
  DisplayList m_Shown;
  DisplayList m_Next;
};
