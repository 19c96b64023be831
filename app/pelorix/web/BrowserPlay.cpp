#include "BrowserPlay.h"

#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "AppSession.h"
#include "DisplayList.h"
#include "FrameCapture.h"
#include "FramePacer.h"
#include "InputRouter.h"
#include "PageTouch.h"
#include "core/FrameRate.h"

namespace {

constexpr int kFallbackFrameRate = 60;

class BrowserLoop {
 public:
  explicit BrowserLoop(std::unique_ptr<AppSession> a_session)
      : m_Session(std::move(a_session)), m_Input(*m_Session->host, *m_Session->window) {}

  void Begin() {
    GameHost& host = *m_Session->host;
    host.SetConfirmQuit(true);
    host.SetSpeed(m_Session->settings.values().fast ? GameHost::kFastSpeed : 1);
    m_Session->audio.SetVolume(static_cast<float>(m_Session->settings.values().volume) / Settings::kMaxVolume);
    host.Frame(0, 0);
    Draw();
    m_LastFrame = emscripten_get_now();
    m_Start = m_LastFrame;
  }

  // Called by the browser on every display frame while the loop runs.
  void Tick() {
    const double now = emscripten_get_now();
    if (m_Slept) {
      // The first call after a sleep is the sleep's own frame: the game is
      // brought up to now before the event that woke it is handed over, so a
      // tap after a pause is not aged by the pause.
      m_Slept = false;
      Step(now, SleptDelta(now));
      return;
    }
    SDL_Event event;
    bool input = false;
    while (SDL_PollEvent(&event)) {
      if (event.type == SDL_RENDER_DEVICE_RESET) m_Session->frontend->ForgetTextures();
      m_Input.Handle(event);
      input = true;
    }
    const double period = 1000.0 / (FrameRate::targetFrameRate() > 0 ? FrameRate::targetFrameRate() : kFallbackFrameRate);
    // Within a couple of milliseconds of the beat counts as on it, or a 60 Hz
    // display would drop every other frame of a 60 Hz game.
    if (!input && now - m_LastFrame < period - 2) return;
    Step(now, std::min<double>((now - m_LastFrame) / 1000.0, FramePacer::kMaxDelta));
  }

  // An input event arrived while the loop slept.
  void Wake() {
    if (!m_Sleeping) return;
    m_Sleeping = false;
    emscripten_set_main_loop_timing(EM_TIMING_RAF, 1);
    emscripten_resume_main_loop();
  }

 private:
  void Step(double a_now, double a_dt) {
    GameHost& host = *m_Session->host;
    if (m_Input.TakeFullscreenToggle()) {
      m_Session->window->ToggleFullscreen();
      SaveSettings();
    }
    if (m_Input.TakeFastToggle()) {
      Settings& values = m_Session->settings.values();
      values.fast = !values.fast;
      host.SetSpeed(values.fast ? GameHost::kFastSpeed : 1);
      SaveSettings();
    }
    m_LastFrame = a_now;
    host.Frame(static_cast<float>(a_dt), (a_now - m_Start) / 1000.0);
    m_Session->audio.Pump();
    Draw();
    if (host.WantsQuit() || m_Input.quit()) {
      SaveSettings();
      emscripten_cancel_main_loop();
      EM_ASM(Module.pelorixEnded());
      return;
    }
    SleepIfIdle();
  }

  void Draw() {
    m_Session->frontend->DrawIfChanged(*m_Session->host, m_Input.TakeRedraw(), m_Capture, Looks());
  }

  ButtonLooks Looks() {
    ButtonLooks l = PointerLooks(m_Session->host->scene(), m_Input.mouse());
    if (const engine::Element* marked = m_Input.keyboard().Marked()) l.lit = l.marked = marked;
    return l;
  }

  void SaveSettings() {
    m_Session->settings.Save(*m_Session->window);
  }

  // With nothing to do for longer than a frame, the browser stops calling
  // until the game is due or, while it only waits for input, until an event.
  void SleepIfIdle() {
    const AudioOutput& audio = m_Session->audio;
    m_Idle = audio.NeedsPump() ? 0 : std::min(m_Session->host->SecondsUntilDue(), audio.SecondsUntilDue());
    const double period = 1.0 / (FrameRate::targetFrameRate() > 0 ? FrameRate::targetFrameRate() : kFallbackFrameRate);
    // An event that came during the sleep's own frame is still to be handed over.
    if (m_Idle <= period || SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) return;
    m_Sleeping = m_Slept = true;
    if (std::isinf(m_Idle)) {
      emscripten_pause_main_loop();
    } else {
      emscripten_set_main_loop_timing(EM_TIMING_SETTIMEOUT, static_cast<int>(std::ceil(m_Idle * 1000)));
    }
  }

  // What the sleep's own frame reports: a countdown that ran out reports the
  // time it slept; nothing counts time across a wait for input.
  double SleptDelta(double a_now) {
    if (m_Sleeping) {
      // Woken by the timer, not by an event.
      m_Sleeping = false;
      emscripten_set_main_loop_timing(EM_TIMING_RAF, 1);
    }
    const double most = std::isinf(m_Idle) ? FramePacer::kMaxDelta : std::max<double>(FramePacer::kMaxDelta, m_Idle);
    return std::min((a_now - m_LastFrame) / 1000.0, most);
  }

  std::unique_ptr<AppSession> m_Session;
  InputRouter m_Input;
  FrameCapture m_Capture;
  double m_Start = 0;
  double m_LastFrame = 0;
  double m_Idle = 0;
  bool m_Sleeping = false;  // the browser is not calling until woken or the timer is up
  bool m_Slept = false;     // the next call is a sleep's own frame
};

BrowserLoop* g_Loop = nullptr;

}  // namespace

// Called by the page on every input event (pre.js).
extern "C" EMSCRIPTEN_KEEPALIVE void pelorix_page_wake() {
  if (g_Loop) g_Loop->Wake();
}

int PlayInBrowser(std::unique_ptr<AppSession> a_session) {
  PageTouch::Attach();
  g_Loop = new BrowserLoop(std::move(a_session));  // lives as long as the page
  g_Loop->Begin();
  emscripten_set_main_loop_arg([](void* a_loop) { static_cast<BrowserLoop*>(a_loop)->Tick(); }, g_Loop, 0, 0);
  EM_ASM(Module.pelorixStarted());
  return 0;
}
