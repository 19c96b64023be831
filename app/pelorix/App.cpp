#include "App.h"
#include "AppSession.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <openssl/crypto.h>
#include <unistd.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <cstdio>
#include <memory>
#include <optional>
#include <utility>

#include "DataDir.h"
#include "DesktopDisplay.h"
#include "FontLocator.h"
#include "MessageBoxText.h"
#include "PlayLoop.h"
#include "Screenshot.h"
#include "SponsorBreak.h"
#include "engine/TemplateLibrary.h"
#include "game/GameHost.h"
#include "game/HeadlessRunner.h"
#include "game/HeadlessScript.h"
#include "game/ScriptFile.h"
#include "save/DataFolderLock.h"
#include "save/SaveLocation.h"
#include "text/SystemLanguage.h"

#if defined(__EMSCRIPTEN__)
#include "web/BrowserPlay.h"
#include "web/BrowserShare.h"
using PlatformShare = BrowserShare;
#else
#include "DesktopShare.h"
using PlatformShare = DesktopShare;
#endif

namespace {

// 1 for a failure of the run, 2 for a folder or option that cannot be used.
int Fail(const std::string& a_message, int a_exit = 1) {
  std::fprintf(stderr, "pelorix: %s\n", a_message.c_str());
  return a_exit;
}

// A game started from the desktop's menu has no terminal to print to: the
// reason it cannot start is shown in a message box too, in short lines, after
// the whole line has gone to standard error.
int FailOnDesktop(const std::string& a_message, const std::string& a_boxText = {}) {
  const int exit = Fail(a_message);
  if (!isatty(STDERR_FILENO)) {
    const std::string text = a_boxText.empty() ? MessageBoxText::Wrapped(a_message) : a_boxText;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Pelorix", text.c_str(), nullptr);
  }
  return exit;
}

// "ja_JP" from the desktop's first preferred locale, or nothing.
std::string PreferredLocale() {
  std::string locale;
  if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
    if (locales[0].language) {
      locale = locales[0].language;
      if (locales[0].country) locale += std::string("_") + locales[0].country;
    }
    SDL_free(locales);
  }
  return locale;
}


int Capture(GameHost& a_host, Frontend& a_frontend, Window& a_window, const Options& a_options,
            HeadlessScript::Parsed a_script) {
  // The script and then the frames run on the headless driver's fixed clock, so
  // the same arguments give the same picture, as they would without a window.
  HeadlessScript::Command frames;
  frames.kind = HeadlessScript::Command::eKind::Frames;
  frames.count = a_options.frames;
  a_script.lines.push_back({0, frames});
  if (const std::string failure = HeadlessRunner(a_host).Run(a_script.lines); !failure.empty())
    return Fail(a_options.script + ": " + failure);
  a_frontend.Draw(a_host);
  std::string error;
  if (!SaveScreenshot(a_window.renderer(), a_options.screenshot, error)) return Fail(error);
  return 0;
}

}  // namespace

int RunApp(const Options& a_options) {
#if defined(__GLIBC__)
  // Big scratch buffers (a music track being rendered, a picture being drawn)
  // go straight back to the system when freed. Left to itself the allocator
  // raises this bar after the first such buffer and then keeps megabytes of
  // freed memory on the worker's heap for the rest of the run.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
  // The save's cipher is OpenSSL's built-in AES; the system's OpenSSL
  // configuration has nothing to add to it, and reading it would load and
  // set up parts of the library the game never uses.
  OPENSSL_init_crypto(OPENSSL_INIT_NO_LOAD_CONFIG, nullptr);
  const bool capture = !a_options.screenshot.empty();
  std::string error;
  // A --data-dir whose path leaves no room for the save's file names is a
  // value the program cannot use.
  if (const auto tooLong = SaveLocation::CheckPathRoom(a_options.dataDir)) return Fail(*tooLong, 2);
#if !defined(__EMSCRIPTEN__)
  // A game nobody can see would hold the data folder for nothing.
  if (!capture) {
    if (const auto noDisplay = DesktopDisplay::Missing()) return Fail(*noDisplay);
  }
#endif
  const auto dataDir = PrepareDataDir(a_options.dataDir, error);
  if (!dataDir) return capture ? Fail(error) : FailOnDesktop(error);
  auto session = std::make_unique<AppSession>();
  bool inUse = false;
  session->lock = DataFolderLock::Take(*dataDir, error, &inUse);
  if (!session->lock) {
    if (capture) return Fail(error);
    return FailOnDesktop(error, inUse ? MessageBoxText::AlreadyRunning(*dataDir) : std::string());
  }
  SaveLocation::SetDataDir(*dataDir);
  HeadlessScript::Parsed script;
  if (!a_options.script.empty()) {
    // As in a headless run: a script that cannot be read is an argument the
    // program cannot use; one that makes no sense is a failed command.
    const std::optional<std::string> text = ScriptFile::Read(a_options.script, error);
    if (!text) return Fail(error, 2);
    script = HeadlessScript::Parse(*text);
    if (!script.error.empty()) return Fail(a_options.script + ": " + script.error);
  }

  // A capture is the same picture wherever it runs: no settings.
  DesktopSettings& settings = session->settings;
  if (!capture) settings.Load();

  if (!capture) Window::NameForDesktop();
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  session->sdl = std::make_unique<SdlSession>(capture ? 0 : SDL_INIT_VIDEO);
  if (!session->sdl->ok) return Fail(std::string("cannot start SDL: ") + SDL_GetError());
#if !defined(__EMSCRIPTEN__)
  if (!capture) {
    if (const auto noDisplay = DesktopDisplay::Missing(SDL_GetCurrentVideoDriver())) return Fail(*noDisplay);
  }
#endif
  SystemLanguage::Set(a_options.language.empty() ? PreferredLocale() : a_options.language);

  // The window first, so the player sees it while the rest starts.
  std::unique_ptr<Window>& window = session->window;
  window = capture ? Window::OpenOffscreen(error) : Window::Open(settings.placement(), error);
  if (!window) return capture ? Fail(error) : FailOnDesktop(error);

  const auto fonts = LocateFonts();
  const auto fail = [&](const std::string& a_message) { return capture ? Fail(a_message) : FailOnDesktop(a_message); };
  if (!fonts) return fail(kNoJapaneseFontMessage);
  if (fonts->symbolsMissing) std::fprintf(stderr, "pelorix: %s\n", kNoFallbackFontMessage);
  session->frontend = std::make_unique<Frontend>(*window, *fonts);
  Frontend& frontend = *session->frontend;
  if (!frontend.ok()) return fail(frontend.error());

  // A capture runs on the game's own silent output: no device, and clip
  // lengths that never depend on how fast a worker thread renders.
  AudioOutput& audio = session->audio;
  // A capture keeps the library's video service, which never has a video
  // ready, and its share recorder, which touches neither clipboard nor files.
  const auto share = capture ? nullptr : std::make_shared<PlatformShare>();
  session->host = std::make_unique<GameHost>(capture ? nullptr : audio.Open(),
                                             capture ? nullptr : std::make_shared<SponsorBreak>(), share);
  GameHost& host = *session->host;
  try {
    host.Start();
  } catch (const engine::TemplateError& e) {
    return fail(std::string("broken screen data: ") + e.what());
  }
  if (share) share->ShowNoticesOn(host.noticeLayer());
  if (capture) return Capture(host, frontend, *window, a_options, std::move(script));
#if defined(__EMSCRIPTEN__)
  return PlayInBrowser(std::move(session));
#else
  return Play(host, audio, frontend, *window, settings);
#endif
}
