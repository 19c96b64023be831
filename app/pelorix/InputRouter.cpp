/*
 * Sorts SDL events into pointer calls on the game's scene, keys, and flags that the owner of the
 * window collects. Mouse and finger share one pointer: whichever presses first holds it until it
 * lifts, and presses from the other are dropped meanwhile. The toggle and redraw flags stay set
 * until their Take method reads them, so Handle can run for many events between two reads.
 */
#include "InputRouter.h"

void InputRouter::Handle(const SDL_Event& a_event) {
  switch (a_event.type) {
    case SDL_QUIT:
      m_Quit = true;
      break;
    case SDL_KEYUP:
      m_Keys.Handle(a_event.key);
      break;
    case SDL_KEYDOWN:
      // The game's keys have first claim, and a key they take goes no further. Auto-repeat is
      // dropped for the rest, so holding F11 switches once.
      if (m_Keys.Handle(a_event.key) || a_event.key.repeat != 0) break;
      if (a_event.key.keysym.scancode == SDL_SCANCODE_ESCAPE || a_event.key.keysym.scancode == SDL_SCANCODE_AC_BACK)
        m_Host.BackKey();
      else if (a_event.key.keysym.sym == SDLK_F11)
        m_ToggleFullscreen = true;
      else if (a_event.key.keysym.sym == SDLK_f && (a_event.key.keysym.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) == 0)
        m_ToggleFast = true;
      break;
    // SDL also reports touches as mouse events; those come through the finger
    // events instead, or every tap would count twice.
    case SDL_MOUSEBUTTONDOWN:
      if (a_event.button.which == SDL_TOUCH_MOUSEID || a_event.button.button != SDL_BUTTON_LEFT || m_FingerDown) break;
      m_MouseDown = true;
      Down(m_Window.WindowToPixel(static_cast<float>(a_event.button.x), static_cast<float>(a_event.button.y)));
      break;
    case SDL_MOUSEMOTION: {
      if (a_event.motion.which == SDL_TOUCH_MOUSEID) break;
      const engine::Vec2 pixel =
          m_Window.WindowToPixel(static_cast<float>(a_event.motion.x), static_cast<float>(a_event.motion.y));
      // Followed with no button down too, since it tells where the mouse hovers; the scene hears
      // of a move only during a press.
      m_Mouse = m_Window.layout().ToCanvas(pixel);
      m_Keys.MouseMoved();
      if (m_MouseDown) Move(pixel);
      break;
    }
    case SDL_MOUSEBUTTONUP:
      // A release whose press was refused, because a finger held the pointer, must not reach the
      // scene as a PointerUp without its PointerDown.
      if (a_event.button.which == SDL_TOUCH_MOUSEID || a_event.button.button != SDL_BUTTON_LEFT || !m_MouseDown) break;
      m_MouseDown = false;
      Up(m_Window.WindowToPixel(static_cast<float>(a_event.button.x), static_cast<float>(a_event.button.y)));
      break;
    case SDL_FINGERDOWN:
      m_Mouse.reset();  // a finger hovers over nothing
      if (m_FingerDown || m_MouseDown) break;  // one pointer: later fingers are ignored
      m_FingerDown = true;
      m_Finger = a_event.tfinger.fingerId;
      Down(m_Window.FractionToPixel(a_event.tfinger.x, a_event.tfinger.y));
      break;
    case SDL_FINGERMOTION:
      // The flag is tested as well as the id, because m_Finger keeps its old value after the
      // finger lifts.
      if (!m_FingerDown || a_event.tfinger.fingerId != m_Finger) break;
      Move(m_Window.FractionToPixel(a_event.tfinger.x, a_event.tfinger.y));
      break;
    case SDL_FINGERUP:
      if (!m_FingerDown || a_event.tfinger.fingerId != m_Finger) break;
      m_FingerDown = false;
      Up(m_Window.FractionToPixel(a_event.tfinger.x, a_event.tfinger.y));
      break;
    case SDL_WINDOWEVENT:
      switch (a_event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
          m_Window.Refit();
          m_Redraw = true;
          break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
          m_Redraw = true;
          break;
        case SDL_WINDOWEVENT_LEAVE:
          m_Mouse.reset();
          break;
        default:
          break;
      }
      break;
    // SDL sends these when the contents of render targets or the whole device were lost, so the
    // picture has to be drawn again even if the game stands still.
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      m_Redraw = true;
      break;
    default:
      break;
  }
}

// A flag, not a count: two presses before one read give a single toggle.
bool InputRouter::TakeFullscreenToggle() {
  const bool toggle = m_ToggleFullscreen;
  m_ToggleFullscreen = false;
  return toggle;
}

bool InputRouter::TakeFastToggle() {
  const bool toggle = m_ToggleFast;
  m_ToggleFast = false;
  return toggle;
}

bool InputRouter::TakeRedraw() {
  const bool redraw = m_Redraw;
  m_Redraw = false;
  return redraw;
}

// All three convert with the layout of the moment, so a press that spans a resize continues in the
// new layout's canvas units.
void InputRouter::Down(engine::Vec2 a_pixel) { m_Host.scene().PointerDown(m_Window.layout().ToCanvas(a_pixel)); }
void InputRouter::Move(engine::Vec2 a_pixel) { m_Host.scene().PointerMove(m_Window.layout().ToCanvas(a_pixel)); }
void InputRouter::Up(engine::Vec2 a_pixel) { m_Host.scene().PointerUp(m_Window.layout().ToCanvas(a_pixel)); }
