/*
 * Creates the SDL window and renderer, or a surface with a software renderer, and translates
 * between window coordinates, drawable pixels and the canvas layout. Both ways of opening end in
 * Refit, which stores the pixel size the conversions rely on; it has to be called again whenever
 * the drawable size changes. A null m_Window marks the off-screen case, in which the fullscreen
 * and placement methods do nothing or return defaults.
 */
#include "Window.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <vector>

#include "art/SpriteArt.h"
#include "game/GameHost.h"

namespace {

// The icon a window manager shows in its title bar and task switcher: the same
// picture the menu entry's icon files hold.
void SetIcon(SDL_Window* a_window) {
  constexpr int kSide = 64;
  const std::optional<art::Image> icon = art::RenderSprite("icon/app", kSide, kSide);
  if (!icon) return;
  // The surface borrows the image's pixels instead of copying them, so icon must outlive it;
  // freeing the surface leaves them alone. A row is 64 * 4 = 256 bytes.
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

std::unique_ptr<Window> Window::Open(const WindowPlacement& a_wanted, std::string& a_error) {
  std::vector<ScreenRect> usable;
  for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
    SDL_Rect r;
    // Displays that report no usable area are left out, so the first entry is the first display
    // that answered, and the list may be empty.
    if (SDL_GetDisplayUsableBounds(i, &r) == 0 && r.w > 0 && r.h > 0) usable.push_back({r.x, r.y, r.w, r.h});
  }
  const WindowSpot spot = PlaceWindow(a_wanted, usable);
  const int x = spot.centred ? SDL_WINDOWPOS_CENTERED : spot.rect.x;
  const int y = spot.centred ? SDL_WINDOWPOS_CENTERED : spot.rect.y;
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (a_wanted.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  // Owned from the start, so each early return below also destroys whatever was already created.
  std::unique_ptr<Window> window(new Window());
  window->m_Window = SDL_CreateWindow("Pelorix", x, y, spot.rect.w, spot.rect.h, flags);
  if (!window->m_Window) {
    a_error = std::string("cannot open a window: ") + SDL_GetError();
    return nullptr;
  }
  // Remembered even when opening fullscreen, because Placement reports this one while the window
  // fills the display. A centred window has no x and y, so next time it is centred again.
  window->m_Windowed = {spot.rect.w, spot.rect.h, spot.centred ? std::nullopt : std::optional<int>(spot.rect.x),
                        spot.centred ? std::nullopt : std::optional<int>(spot.rect.y), false};
  // No vertical sync: the frame pacer sets the rate the rules ask for.
  window->m_Renderer = SDL_CreateRenderer(window->m_Window, -1, SDL_RENDERER_ACCELERATED);
  // Falls back to drawing with the CPU when no accelerated renderer can be made.
  if (!window->m_Renderer) window->m_Renderer = SDL_CreateRenderer(window->m_Window, -1, SDL_RENDERER_SOFTWARE);
  if (!window->m_Renderer) {
    a_error = std::string("cannot draw into the window: ") + SDL_GetError();
    return nullptr;
  }
  // After the renderer, which may make the window again for its own kind of
  // drawing: what was told to the first one would not reach the window
  // manager.
  const ScreenRect minimum = MinimumWindowSize(usable.empty() ? ScreenRect{} : usable.front());
  SDL_SetWindowMinimumSize(window->m_Window, minimum.w, minimum.h);
  SetIcon(window->m_Window);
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

// The renderer goes first, since it draws into the surface or the window freed after it.
Window::~Window() {
  if (m_Renderer) SDL_DestroyRenderer(m_Renderer);
  if (m_Surface) SDL_FreeSurface(m_Surface);
  if (m_Window) SDL_DestroyWindow(m_Window);
}

// Asks the renderer and not the window, as a high-density screen has more pixels than window
// units. If the size cannot be read, the canvas size stands in.
void Window::Refit() {
  if (SDL_GetRendererOutputSize(m_Renderer, &m_PixelWidth, &m_PixelHeight) != 0) {
    m_PixelWidth = static_cast<int>(GameHost::kCanvasWidth);
    m_PixelHeight = static_cast<int>(GameHost::kCanvasHeight);
  }
  m_Layout.Fit(m_PixelWidth, m_PixelHeight);
}

bool Window::fullscreen() const {
  // The desktop fullscreen flag is made of several bits, one of them shared with plain fullscreen,
  // so the whole mask is compared.
  return m_Window && (SDL_GetWindowFlags(m_Window) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void Window::ToggleFullscreen() {
  if (!m_Window) return;
  const bool leaving = fullscreen();
  // Must be read before the switch: once fullscreen, Placement would only hand back the old
  // m_Windowed.
  if (!leaving) m_Windowed = Placement();
  SDL_SetWindowFullscreen(m_Window, leaving ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

WindowPlacement Window::Placement() const {
  if (!m_Window) return {};
  if (fullscreen()) {
    WindowPlacement p = m_Windowed;
    p.fullscreen = true;
    return p;
  }
  int w = 0, h = 0, x = 0, y = 0;
  SDL_GetWindowSize(m_Window, &w, &h);
  SDL_GetWindowPosition(m_Window, &x, &y);
  // A window is placed by its frame, and reports where its inside is: the
  // frame's corner is what opens it at the same place next time.
  int top = 0, left = 0;
  // With the inside at (102, 130), a left border of 2 and a top one of 30, the frame's corner is
  // (100, 100). If the borders are unknown, the inside's position is kept.
  if (SDL_GetWindowBordersSize(m_Window, &top, &left, nullptr, nullptr) == 0) {
    x -= left;
    y -= top;
  }
  return {w, h, x, y, false};
}

// On a window 400 units wide with 800 pixels, x = 100 becomes 200. Off screen the two sizes are
// equal and nothing changes; the lower bound of 1 avoids dividing by zero.
engine::Vec2 Window::WindowToPixel(float a_x, float a_y) const {
  int w = m_PixelWidth, h = m_PixelHeight;
  if (m_Window) SDL_GetWindowSize(m_Window, &w, &h);
  return {a_x * m_PixelWidth / std::max(w, 1), a_y * m_PixelHeight / std::max(h, 1)};
}

engine::Vec2 Window::FractionToPixel(float a_x, float a_y) const {
  return {a_x * m_PixelWidth, a_y * m_PixelHeight};
}
