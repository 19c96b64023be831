/*
 * Plays a game by handing made-up SDL events to the window's input router. SetUp opens the window
 * and starts the host before it builds the router from both, then runs the first second. The
 * stepping helpers move and measure time on m_Driver's clock, while Live runs frames on the
 * pacer's real time and lets a second thread push the events.
 */
#include "KeyboardGame.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "FramePacer.h"
#include "boardview/BlockObject.h"
#include "text/SystemLanguage.h"
#include "text/TextMgr.h"

namespace testsupport {

void KeyboardGame::SetUp() {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
  std::string error;
  m_Window = Window::OpenOffscreen(error);
  ASSERT_NE(m_Window, nullptr) << error;
  SystemLanguage::Set("en");
  m_Host.Start();
  m_Input = std::make_unique<InputRouter>(m_Host, *m_Window);
  m_Driver.RunUntil(1);
}

void KeyboardGame::TearDown() {
  SystemLanguage::Reset();
  TextMgr::Reset();
  SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

bool KeyboardGame::WaitFor(eMode a_mode, double a_seconds) {
  // The mode is tested before the time, so one already reached returns true without a step, and
  // one reached in the last step still counts.
  for (double end = m_Driver.now() + a_seconds; Mode() != a_mode; Wait(0.05))
    if (m_Driver.now() > end) return false;
  return true;
}

// Looks every half second, at most 20 times. An open tip comes first: Tab marks its button and
// Return presses it. Only a fight that waits with no tip open ends the loop.
void KeyboardGame::CloseTheFirstTips() {
  for (int i = 0; i < 20; ++i) {
    Wait(0.5);
    if (Map().tips().window()) {
      Tap(SDLK_TAB);
      Tap(SDLK_RETURN);
    } else if (Map().WaitsForTouch()) {
      return;
    }
  }
  FAIL() << "the fight never waited without a tip";
}

// The cursor must be able to reach the cell, as the loops end only there: from (2, 3) to (4, 1)
// takes two Rights, then two Ups.
void KeyboardGame::MoveCursorTo(int a_column, int a_row) {
  KeyboardPlay& keys = m_Input->keyboard();
  // The first arrow shows the cursor where it is.
  if (keys.Marked() != Map().panels().Block(keys.column(), keys.row()).element()) Tap(SDLK_LEFT);
  while (keys.column() < a_column) Tap(SDLK_RIGHT);
  while (keys.column() > a_column) Tap(SDLK_LEFT);
  while (keys.row() < a_row) Tap(SDLK_DOWN);
  while (keys.row() > a_row) Tap(SDLK_UP);
  ASSERT_EQ(keys.Marked(), Map().panels().Block(a_column, a_row).element());
}

SDL_Event KeyboardGame::KeyEvent(Uint32 a_type, SDL_Keycode a_key, Uint16 a_mod) {
  SDL_Event event{};
  event.type = a_type;
  event.key.type = a_type;
  event.key.state = a_type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  event.key.keysym.sym = a_key;
  // Without a display SDL has no key map; the back key goes by its scancode.
  event.key.keysym.scancode =
      a_key == SDLK_ESCAPE ? SDL_SCANCODE_ESCAPE : SDL_GetScancodeFromKey(a_key);
  event.key.keysym.mod = a_mod;
  return event;
}

SDL_Event KeyboardGame::ButtonEvent(Uint32 a_type, engine::Vec2 a_canvas) const {
  // The off-screen window's coordinates are its pixels.
  const engine::Vec2 pixel = m_Window->layout().ToPixel(a_canvas);
  SDL_Event event{};
  event.type = a_type;
  event.button.type = a_type;
  event.button.button = SDL_BUTTON_LEFT;
  event.button.state = a_type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  event.button.clicks = 1;
  event.button.x = static_cast<Sint32>(pixel.x);
  event.button.y = static_cast<Sint32>(pixel.y);
  return event;
}

void KeyboardGame::Live(double a_seconds, const std::vector<Timed>& a_events) {
  FramePacer pacer;
  // The game's real time goes on from where the jumping clock left it.
  const double since = m_Driver.now();
  std::thread hands([&a_events] {
    const auto start = std::chrono::steady_clock::now();
    // Moments count from one start, so delays don't add up. The events must be in order of time:
    // one listed after a later one is pushed late.
    for (const Timed& timed : a_events) {
      std::this_thread::sleep_until(start + std::chrono::duration<double>(timed.at));
      SDL_Event event = timed.event;
      SDL_PushEvent(&event);
    }
  });
  const auto onEvent = [&](const SDL_Event& a_event) { m_Input->Handle(a_event); };
  // As the window's loop, with the run's end as one more moment to wake at.
  while (pacer.Realtime() < a_seconds) {
    // A game that only waits may report an infinite time; the cap still ends the run, as 2.2 s
    // into a run of 3 leaves at most 0.8 to sleep.
    const double idle = std::min(m_Host.SecondsUntilDue(), a_seconds - pacer.Realtime());
    const float dt = pacer.WaitForNextFrame(onEvent, idle);
    m_Host.Frame(dt, since + pacer.Realtime());
  }
  // The thread reads a_events by reference, so it must finish before the caller's list can go.
  hands.join();
}

}  // namespace testsupport
