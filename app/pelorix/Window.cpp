#include "Window.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "art/SpriteArt.h"
#include "game/GameHost.h"

namespace {

// The default height on a roomy display; smaller displays get a window that
// fits their usable height.
constexpr int kDefaultHeight = 800;

void DefaultWindowSize(int& a_width, int& a_height) {
  int height = kDefaultHeight;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0)
    height = std::min(height, static_cast<int>(usable.h * 0.9f));
  height = std::max(height, 320);
  a_height = height;
  a_width = static_cast<int>(std::lround(height * GameHost::kCanvasWidth / GameHost::kCanvasHeight));
}

// The icon a window manager shows in its title bar and task switcher: the same
// picture the menu entry's icon files hold.
void SetIcon(SDL_Window* a_window) {
  constexpr int kSide = 64;
  const std::optional<art::Image> icon = art::RenderSprite("icon/app", kSide, kSide);
  if (!icon) return;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(icon->pixels.data()), kSide, kSide,
                                                            32, kSide * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return;
  SDL_SetWindowIcon(a_window, surface);
  SDL_FreeSurface(surface);
}

}  // namespace

void Window::NameForDesktop() {
  setenv("SDL_VIDEO_X11_WMCLASS", "pelorix", 0);
  setenv("SDL_VIDEO_WAYLAND_WMCLASS", PELORIX_APP_ID, 0);
}

std::unique_ptr<Window> Window::Open(std::string& a_error) {
  int width = 0, height = 0;
  DefaultWindowSize(width, height);
  std::unique_ptr<Window> window(new Window());
  window->m_Window = SDL_CreateWindow("Pelorix", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window->m_Window) {
    a_error = std::string("cannot open a window: ") + SDL_GetError();
    return nullptr;
  }
  SDL_SetWindowMinimumSize(window->m_Window, 160, 284);
  SetIcon(window->m_Window);
  // No vertical sync: the frame pacer sets the rate the rules ask for.
  window->m_Renderer = SDL_CreateRenderer(window->m_Window, -1, SDL_RENDERER_ACCELERATED);
  if (!window->m_Renderer) window->m_Renderer = SDL_CreateRenderer(window->m_Window, -1, SDL_RENDERER_SOFTWARE);
  if (!window->m_Renderer) {
    a_error = std::string("cannot draw into the window: ") + SDL_GetError();
    return nullptr;
  }
  window->Refit();
  return window;
}

std::unique_ptr<Window> Window::OpenOffscreen(std::string& a_error) {
  std::unique_ptr<Window> window(new Window());
  window->m_Surface =
      SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(GameHost::kCanvasWidth),
                                     static_cast<int>(GameHost::kCanvasHeight), 32, SDL_PIXELFORMAT_ARGB8888);
  if (window->m_Surface) window->m_Renderer = SDL_CreateSoftwareRenderer(window->m_Surface);
  if (!window->m_Renderer) {
    a_error = std::string("cannot draw off screen: ") + SDL_GetError();
    return nullptr;
  }
  window->Refit();
  return window;
}

Window::~Window() {
  if (m_Renderer) SDL_DestroyRenderer(m_Renderer);
  if (m_Surface) SDL_FreeSurface(m_Surface);
  if (m_Window) SDL_DestroyWindow(m_Window);
}

void Window::Refit() {
  if (SDL_GetRendererOutputSize(m_Renderer, &m_PixelWidth, &m_PixelHeight) != 0) {
    m_PixelWidth = static_cast<int>(GameHost::kCanvasWidth);
    m_PixelHeight = static_cast<int>(GameHost::kCanvasHeight);
  }
  m_Layout.Fit(m_PixelWidth, m_PixelHeight);
}

engine::Vec2 Window::WindowToPixel(float a_x, float a_y) const {
  int w = m_PixelWidth, h = m_PixelHeight;
  if (m_Window) SDL_GetWindowSize(m_Window, &w, &h);
  return {a_x * m_PixelWidth / std::max(w, 1), a_y * m_PixelHeight / std::max(h, 1)};
}

engine::Vec2 Window::FractionToPixel(float a_x, float a_y) const {
  return {a_x * m_PixelWidth, a_y * m_PixelHeight};
}
