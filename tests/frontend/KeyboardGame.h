#pragma once
// A new game played from the keyboard: every input is a key event handed to
// the window program's input layer. The game runs the way the window runs it,
// asleep whenever it says it only waits: on a clock that jumps over the sleeps
// (fast, for whole stages), or live on the window's own frame pacer with its
// real sleeps, the keys and clicks arriving from another thread at real moments.

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FreshGame.h"
#include "InputRouter.h"
#include "SleepingDriver.h"
#include "Window.h"
#include "battle/MapMgr.h"
#include "game/GameHost.h"

namespace testsupport {

using eMode = MapMgr::eMode;

class KeyboardGame : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A key pressed and let go, the game running meanwhile as the window would.
  void Tap(SDL_Keycode a_key, Uint16 a_mod = KMOD_NONE) {
    Down(a_key, a_mod);
    Up(a_key);
  }
  void Down(SDL_Keycode a_key, Uint16 a_mod = KMOD_NONE) { Send(SDL_KEYDOWN, a_key, a_mod); }
  void Up(SDL_Keycode a_key) { Send(SDL_KEYUP, a_key, KMOD_NONE); }
  void Wait(double a_seconds) { m_Driver.RunUntil(m_Driver.now() + a_seconds); }

  MapMgr& Map() { return *m_Host.mapMgr(); }
  eMode Mode() { return Map().GetMode(); }
  // Runs until a_mode, at most a_seconds of game; false if it never came.
  bool WaitFor(eMode a_mode, double a_seconds = 30);
  // A new player is told the first tips as the fight begins; each is closed
  // with its first button, as a player who knows the game already would.
  void CloseTheFirstTips();
  // Enter on the title, into the fight, its first tips closed; false if the
  // fight never came.
  bool StartTheFight() {
    Tap(SDLK_RETURN);
    if (!WaitFor(eMode::TouchWait)) return false;
    CloseTheFirstTips();
    return true;
  }
  // Walks the cursor to (a_column, a_row) with the arrow keys.
  void MoveCursorTo(int a_column, int a_row);
  // ... and taps there.
  void TapCell(int a_column, int a_row) {
    MoveCursorTo(a_column, a_row);
    Tap(SDLK_RETURN);
  }

  // An event of the window, a_at real seconds after a Live run begins.
  struct Timed {
    double at;
    SDL_Event event;
  };
  static SDL_Event KeyEvent(Uint32 a_type, SDL_Keycode a_key, Uint16 a_mod = KMOD_NONE);
  // The left mouse button going down or up over a canvas point.
  SDL_Event ButtonEvent(Uint32 a_type, engine::Vec2 a_canvas) const;
  // Runs a_seconds of real time on the window's frame pacer, which sleeps
  // while the game only waits, and hands it a_events at their moments, as a
  // player's hands would.
  void Live(double a_seconds, const std::vector<Timed>& a_events);

  FreshGame m_Game;
  std::unique_ptr<Window> m_Window;
  GameHost m_Host;
  SleepingDriver m_Driver{m_Host};
  std::unique_ptr<InputRouter> m_Input;

 private:
  void Send(Uint32 a_type, SDL_Keycode a_key, Uint16 a_mod) {
    m_Driver.CatchUp();
    m_Input->Handle(KeyEvent(a_type, a_key, a_mod));
    m_Driver.Frame();  // the window runs a frame for every input
  }
};

}  // namespace testsupport
