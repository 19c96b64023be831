/*
 * Runs the gallery either live in a window or as one off-screen picture. RunGallery prepares the
 * data folder, SDL, the window, the fonts, the renderer and the audio in that order, because the
 * later ones build on the earlier. In the live loop SDL events reach GalleryInput, which turns
 * them into scrolls and taps on the Gallery; the gallery then advances and its scene becomes a
 * display list, drawn when it differs from the last one drawn or a redraw is pending. A capture
 * takes no input, runs a fixed number of frames and saves the result.
 */
#include "SdlSession.h"
#include "GalleryApp.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>
#include <cstdio>
#include <memory>

#include "AudioOutput.h"
#include "DataDir.h"
#include "DisplayList.h"
#include "FontLocator.h"
#include "FramePacer.h"
#include "Gallery.h"
#include "Renderer.h"
#include "Screenshot.h"
#include "SpriteCache.h"
#include "TextRenderer.h"
#include "Window.h"
#include "save/SaveLocation.h"
#include "sound/RecordingAudioBackend.h"

namespace {

// A press that moves less than this (canvas units) is a tap, not a drag.
constexpr float kTapSlop = 12;
// Canvas units one notch of the mouse wheel scrolls.
constexpr float kWheelStep = 90;

int Fail(const std::string& a_message) {
  std::fprintf(stderr, "pelorix: %s\n", a_message.c_str());
  return 1;
}


// The one pointer (left button or first finger): a short press is a tap, a
// longer way drags the page along with it.
class GalleryInput {
 public:
  GalleryInput(Gallery& a_gallery, Window& a_window) : m_Gallery(a_gallery), m_Window(a_window) {}

  bool quit() const { return m_Quit; }
  bool TakeRedraw() {
    const bool redraw = m_Redraw;
    m_Redraw = false;
    return redraw;
  }

  void Handle(const SDL_Event& a_event) {
    switch (a_event.type) {
      case SDL_QUIT:
        m_Quit = true;
        break;
      case SDL_KEYDOWN:
        Key(a_event.key.keysym.scancode);
        break;
      case SDL_MOUSEWHEEL:
        // SDL gives -1 for a notch towards the user, so ScrollBy gets +90 and the page moves up to
        // show what lies further down.
        m_Gallery.ScrollBy(-a_event.wheel.preciseY * kWheelStep);
        break;
      // Touches also arrive as mouse events; the finger events handle them.
      case SDL_MOUSEBUTTONDOWN:
        if (a_event.button.which != SDL_TOUCH_MOUSEID && a_event.button.button == SDL_BUTTON_LEFT)
          Down(Mouse(a_event.button.x, a_event.button.y));
        break;
      case SDL_MOUSEMOTION:
        if (a_event.motion.which != SDL_TOUCH_MOUSEID) Move(Mouse(a_event.motion.x, a_event.motion.y));
        break;
      case SDL_MOUSEBUTTONUP:
        if (a_event.button.which != SDL_TOUCH_MOUSEID && a_event.button.button == SDL_BUTTON_LEFT)
          Up(Mouse(a_event.button.x, a_event.button.y));
        break;
      case SDL_FINGERDOWN:
        // A second finger, or one landing during a mouse press, is ignored; its id never gets into
        // m_Finger, so its motion and lift are dropped below as well.
        if (!m_Down) {
          m_Finger = a_event.tfinger.fingerId;
          Down(Finger(a_event.tfinger));
        }
        break;
      case SDL_FINGERMOTION:
        if (a_event.tfinger.fingerId == m_Finger) Move(Finger(a_event.tfinger));
        break;
      case SDL_FINGERUP:
        if (a_event.tfinger.fingerId == m_Finger) Up(Finger(a_event.tfinger));
        break;
      case SDL_WINDOWEVENT:
        // Drawing and pointer mapping both read the window's layout, so it has to be refitted
        // before either uses the new size.
        if (a_event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) m_Window.Refit();
        m_Redraw = true;
        break;
      default:
        break;
    }
  }

 private:
  engine::Vec2 Mouse(int a_x, int a_y) const {
    return m_Window.layout().ToCanvas(m_Window.WindowToPixel(static_cast<float>(a_x), static_cast<float>(a_y)));
  }
  engine::Vec2 Finger(const SDL_TouchFingerEvent& a_finger) const {
    return m_Window.layout().ToCanvas(m_Window.FractionToPixel(a_finger.x, a_finger.y));
  }

  void Key(SDL_Scancode a_key) {
    switch (a_key) {
      case SDL_SCANCODE_ESCAPE:
      case SDL_SCANCODE_AC_BACK:
        m_Quit = true;
        break;
      case SDL_SCANCODE_PAGEDOWN:
        m_Gallery.ScrollBy(800);
        break;
      case SDL_SCANCODE_PAGEUP:
        m_Gallery.ScrollBy(-800);
        break;
      case SDL_SCANCODE_HOME:
        // A step of the whole page height reaches the end from any position, since ScrollBy stops
        // at the page's bounds.
        m_Gallery.ScrollBy(-m_Gallery.pageHeight());
        break;
      case SDL_SCANCODE_END:
        m_Gallery.ScrollBy(m_Gallery.pageHeight());
        break;
      default:
        break;
    }
  }

  // m_Press stays put to measure the tap slop against, while m_Last follows the pointer so that
  // each move scrolls only by its own step.
  void Down(engine::Vec2 a_pos) {
    m_Down = true;
    m_Dragging = false;
    m_Press = m_Last = a_pos;
  }
  void Move(engine::Vec2 a_pos) {
    if (!m_Down) return;
    // Once set, this holds until the next press, even if the pointer returns to where it started.
    // Pressed at y 500, a move to 510 is within the slop and scrolls nothing; a further move to
    // 520 is 20 away, starts the drag and scrolls by 10, the step since the last move.
    if (std::hypot(a_pos.x - m_Press.x, a_pos.y - m_Press.y) > kTapSlop) m_Dragging = true;
    // Canvas y grows upwards: dragging up shows what lies further down.
    if (m_Dragging) m_Gallery.ScrollBy(a_pos.y - m_Last.y);
    m_Last = a_pos;
  }
  void Up(engine::Vec2 a_pos) {
    if (!m_Down) return;
    // The release position counts as a last move, so a press that jumps beyond the slop just as it
    // lifts ends as a drag and not as a tap.
    Move(a_pos);
    if (!m_Dragging) m_Gallery.Tap(a_pos);
    m_Down = false;
    m_Finger = -1;
  }

  Gallery& m_Gallery;
  Window& m_Window;
  bool m_Down = false;
  bool m_Dragging = false;
  SDL_FingerID m_Finger = -1;
  engine::Vec2 m_Press;
  engine::Vec2 m_Last;
  bool m_Redraw = true;
  bool m_Quit = false;
};

}  // namespace

int RunGallery(const Options& a_options) {
  const bool capture = !a_options.screenshot.empty();
  std::string error;
  // The panels read the panel maximum from the save record; the gallery never
  // writes it.
  const auto dataDir = PrepareDataDir(a_options.dataDir, error);
  if (!dataDir) return Fail(error);
  // Has to come before the Gallery is built, as its panels look for the save record in this
  // folder.
  SaveLocation::SetDataDir(*dataDir);

  // SDL reads this hint when a texture is created, so it is set before the caches below can make
  // one.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  // A capture leaves the video subsystem out and so needs no display.
  SdlSession sdl(capture ? 0 : SDL_INIT_VIDEO);
  if (!sdl.ok) return Fail(std::string("cannot start SDL: ") + SDL_GetError());
  std::unique_ptr<Window> window = capture ? Window::OpenOffscreen(error) : Window::Open({}, error);
  if (!window) return Fail(error);
  if (!capture) SDL_SetWindowTitle(SDL_RenderGetWindow(window->renderer()), "Pelorix gallery");

  const auto fonts = LocateFonts();
  if (!fonts) return Fail(kNoJapaneseFontMessage);
  if (fonts->symbolsMissing) std::fprintf(stderr, "pelorix: %s\n", kNoFallbackFontMessage);
  // Declared after the window, so that these are destroyed before it and its SDL renderer.
  SpriteCache sprites(window->renderer());
  TextRenderer texts(window->renderer(), *fonts);
  if (!texts.ok()) return Fail(texts.error());
  Renderer renderer(window->renderer(), sprites, texts);

  AudioOutput output;
  std::unique_ptr<AudioBackend> audio =
      capture ? std::make_unique<RecordingAudioBackend>([](AudioClipId) { return 0.0f; }) : output.Open();
  Gallery gallery(*audio);
  DisplayList shown, next;

  if (capture) {
    // Fixed steps make a capture independent of the machine's speed: with 60 frames the last one
    // gets a realtime of 1.0 second.
    for (int i = 0; i < a_options.frames; ++i) gallery.Frame(1.0f / 60, (i + 1) / 60.0);
    BuildDisplayList(gallery.scene(), shown);
    renderer.Draw(shown, window->layout());
    if (!SaveScreenshot(window->renderer(), a_options.screenshot, error)) return Fail(error);
    return 0;
  }

  GalleryInput input(gallery, *window);
  FramePacer pacer;
  while (!input.quit()) {
    const float dt = pacer.WaitForNextFrame([&](const SDL_Event& a_event) { input.Handle(a_event); });
    gallery.Frame(dt, pacer.Realtime());
    output.Pump();
    BuildDisplayList(gallery.scene(), next);
    // TakeRedraw is asked only when the lists match, so a request that arrives along with a
    // changed picture stays pending until the next unchanged frame.
    if (next == shown && !input.TakeRedraw()) continue;
    renderer.Draw(next, window->layout());
    SDL_RenderPresent(window->renderer());
    // Swapped only after drawing: shown has to stay the list that is on the screen, and a skipped
    // frame leaves it alone.
    std::swap(shown, next);
  }
  return 0;
}
