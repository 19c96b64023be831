/*
 * Flattens the scene into a display list and compares it with the last one drawn, so an unchanged
 * picture is neither drawn nor presented again.
 */
#include "Frontend.h"

#include <utility>

#include "game/GameHost.h"

Frontend::Frontend(Window& a_window, const FontChoice& a_fonts)
    : m_Window(a_window),
      m_Sprites(a_window.renderer()),
      m_Texts(a_window.renderer(), a_fonts),
      m_Renderer(a_window.renderer(), m_Sprites, m_Texts) {}

void Frontend::Draw(GameHost& a_host) {
  BuildDisplayList(a_host.scene(), m_Shown, PointerLooks(a_host.scene(), std::nullopt));
  m_Renderer.Draw(m_Shown, m_Window.layout());
}

void Frontend::DrawIfChanged(GameHost& a_host, bool a_force, FrameCapture& a_capture, const ButtonLooks& a_looks) {
  BuildDisplayList(a_host.scene(), m_Next, a_looks);
  // A waiting capture needs freshly drawn pixels, so it forces a draw even when the lists match.
  if (!a_force && !a_capture.pending() && m_Next == m_Shown) return;
  m_Renderer.DrawChanges(m_Next, m_Window.layout());
  a_capture.WriteIfPending(m_Window.renderer());
  SDL_RenderPresent(m_Window.renderer());
  // The list just drawn becomes the next comparison's base, without copying its items.
  std::swap(m_Shown, m_Next);
}

void Frontend::ForgetTextures() {
  m_Renderer.Forget();
  m_Sprites.Clear();
  m_Texts.Clear();
}
