/*
 * Runs the windowed game until it asks to quit or the window closes. Each turn waits for events or
 * the next due moment, acts on the switches the events set, advances the game, pumps the sound and
 * draws if needed. Events arrive inside the wait, through onEvent, so the input's flags are read
 * just after it.
 */
#include "PlayLoop.h"

#include <SDL.h>

#include <algorithm>

#include "AudioOutput.h"
#include "DisplayList.h"
#include "DesktopSettings.h"
#include "FastMark.h"
#include "FrameCapture.h"
#include "FramePacer.h"
#include "Frontend.h"
#include "InputRouter.h"
#include "Window.h"
#include "game/GameHost.h"

int Play(GameHost& a_host, AudioOutput& a_audio, Frontend& a_frontend, Window& a_window,
         DesktopSettings& a_settings) {
  InputRouter input(a_host, a_window);
  FramePacer pacer;
  FrameCapture capture;
  auto onEvent = [&](const SDL_Event& a_event) {
    // After a reset the renderer's textures or their contents are lost, so cached ones can't be
    // drawn again.
    if (a_event.type == SDL_RENDER_DEVICE_RESET || a_event.type == SDL_RENDER_TARGETS_RESET) a_frontend.ForgetTextures();
    input.Handle(a_event);
  };
  a_host.SetConfirmQuit(true);
  FastMark fastMark;
  a_host.SetSpeed(a_settings.values().fast ? GameHost::kFastSpeed : 1);
  fastMark.Set(a_host, a_settings.values().fast);
  a_audio.SetVolume(static_cast<float>(a_settings.values().volume) / Settings::kMaxVolume);
  // The keyboard's choice lights up as the mouse's button does, and is ringed.
  auto looks = [&] {
    ButtonLooks l = PointerLooks(a_host.scene(), input.mouse());
    // The keyboard's mark replaces whatever the mouse had lit.
    if (const engine::Element* marked = input.keyboard().Marked()) l.lit = l.marked = marked;
    return l;
  };
  // A frame of no time, drawn regardless, puts a picture up before the first wait.
  a_host.Frame(0, 0);
  a_frontend.DrawIfChanged(a_host, true, capture, looks());
  while (!a_host.WantsQuit()) {
    // A clip still rendering must start as soon as it is ready.
    const double idle = a_audio.NeedsPump() ? 0 : std::min(a_host.SecondsUntilDue(), a_audio.SecondsUntilDue());
    const float dt = pacer.WaitForNextFrame(onEvent, idle);
    // Leaves before another game frame runs; the save below the loop still happens.
    if (input.quit()) break;
    if (input.TakeFullscreenToggle()) {
      a_window.ToggleFullscreen();
      a_settings.Save(a_window);
    }
    if (input.TakeFastToggle()) {
      a_settings.values().fast = !a_settings.values().fast;
      a_host.SetSpeed(a_settings.values().fast ? GameHost::kFastSpeed : 1);
      fastMark.Set(a_host, a_settings.values().fast);
      a_settings.Save(a_window);
    }
    a_host.Frame(dt, pacer.Realtime());
    a_audio.Pump();
    a_frontend.DrawIfChanged(a_host, input.TakeRedraw(), capture, looks());
  }
  a_settings.Save(a_window);
  return 0;
}
