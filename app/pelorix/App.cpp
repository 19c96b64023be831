#include "App.h"
#include "SdlSession.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <utility>
#include <vector>

#include "AudioOutput.h"
#include "DataDir.h"
#include "DesktopShare.h"
#include "DisplayList.h"
#include "FontLocator.h"
#include "FrameCapture.h"
#include "FramePacer.h"
#include "InputRouter.h"
#include "Renderer.h"
#include "Screenshot.h"
#include "SettingsFile.h"
#include "SponsorBreak.h"
#include "SpriteCache.h"
#include "TextRenderer.h"
#include "Window.h"
#include "engine/TemplateLibrary.h"
#include "game/GameHost.h"
#include "game/HeadlessRunner.h"
#include "game/HeadlessScript.h"
#include "platform/DataFolderLock.h"
#include "save/SaveLocation.h"
#include "text/SystemLanguage.h"

namespace {

// 1 for a failure of the run, 2 for a folder or option that cannot be used.
int Fail(const std::string& a_message, int a_exit = 1) {
  std::fprintf(stderr, "pelorix: %s\n", a_message.c_str());
  return a_exit;
}

// A game started from the desktop's menu has no terminal to print to: the
// reason it cannot start is shown in a message box too.
int FailOnDesktop(const std::string& a_message) {
  if (!isatty(STDERR_FILENO))
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Pelorix", a_message.c_str(), nullptr);
  return Fail(a_message);
}

// The settings file and what it holds, written back when something changes
// and at quit.
struct DesktopSettings {
  std::filesystem::path path;
  Settings values;

  void Load() {
    path = SettingsFile::DefaultPath();
    if (path.empty()) {
      std::fprintf(stderr, "pelorix: neither XDG_CONFIG_HOME nor HOME is set; the settings are not kept\n");
      return;
    }
    std::vector<std::string> notes;
    values = SettingsFile::Load(path, notes);
    for (const std::string& note : notes) std::fprintf(stderr, "pelorix: %s\n", note.c_str());
  }

  void Save(const Window& a_window) {
    const WindowPlacement place = a_window.Placement();
    values.windowWidth = place.width;
    values.windowHeight = place.height;
    values.windowX = place.x;
    values.windowY = place.y;
    values.fullscreen = place.fullscreen;
    std::string error;
    if (!path.empty() && !SettingsFile::Save(path, values, error))
      std::fprintf(stderr, "pelorix: %s\n", error.c_str());
  }

  WindowPlacement placement() const {
    return {values.windowWidth, values.windowHeight, values.windowX, values.windowY, values.fullscreen};
  }
};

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


class Frontend {
 public:
  Frontend(Window& a_window, const FontChoice& a_fonts)
      : m_Window(a_window),
        m_Sprites(a_window.renderer()),
        m_Texts(a_window.renderer(), a_fonts),
        m_Renderer(a_window.renderer(), m_Sprites, m_Texts) {}

  bool ok() const { return m_Texts.ok(); }
  const std::string& error() const { return m_Texts.error(); }

  void Draw(GameHost& a_host) {
    BuildDisplayList(a_host.scene(), m_Shown, PointerLooks(a_host.scene(), std::nullopt));
    m_Renderer.Draw(m_Shown, m_Window.layout());
  }

  // Draws only when the picture would differ from the one on screen, or when
  // a capture waits for a fresh picture.
  // a_mouse: where a hovering mouse is, for the looks of the buttons.
  void DrawIfChanged(GameHost& a_host, bool a_force, FrameCapture& a_capture, std::optional<engine::Vec2> a_mouse) {
    BuildDisplayList(a_host.scene(), m_Next, PointerLooks(a_host.scene(), a_mouse));
    if (!a_force && !a_capture.pending() && m_Next == m_Shown) return;
    m_Renderer.Draw(m_Next, m_Window.layout());
    a_capture.WriteIfPending(m_Window.renderer());
    SDL_RenderPresent(m_Window.renderer());
    std::swap(m_Shown, m_Next);
  }

  // The renderer lost its textures (a device reset): make them again.
  void ForgetTextures() {
    m_Sprites.Clear();
    m_Texts.Clear();
  }

 private:
  Window& m_Window;
  SpriteCache m_Sprites;
  TextRenderer m_Texts;
  Renderer m_Renderer;
  DisplayList m_Shown;
  DisplayList m_Next;
};

// The script a capture plays first; nothing, with a_error set, when it cannot
// be read or makes no sense.
std::optional<HeadlessScript::Parsed> ReadScript(const std::string& a_path, std::string& a_error) {
  std::ifstream file(a_path, std::ios::binary);
  std::ostringstream text;
  if (!file || !(text << file.rdbuf())) {
    a_error = "cannot read the script \"" + a_path + "\"";
    return std::nullopt;
  }
  HeadlessScript::Parsed script = HeadlessScript::Parse(text.str());
  if (!script.error.empty()) {
    a_error = a_path + ": " + script.error;
    return std::nullopt;
  }
  return script;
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

int Play(GameHost& a_host, AudioOutput& a_audio, Frontend& a_frontend, Window& a_window,
         DesktopSettings& a_settings) {
  InputRouter input(a_host, a_window);
  FramePacer pacer;
  FrameCapture capture;
  auto onEvent = [&](const SDL_Event& a_event) {
    if (a_event.type == SDL_RENDER_DEVICE_RESET) a_frontend.ForgetTextures();
    input.Handle(a_event);
  };
  a_host.Frame(0, 0);
  a_frontend.DrawIfChanged(a_host, true, capture, input.mouse());
  while (!a_host.WantsQuit()) {
    const float dt = pacer.WaitForNextFrame(onEvent);
    if (input.quit()) break;
    if (input.TakeFullscreenToggle()) {
      a_window.ToggleFullscreen();
      a_settings.Save(a_window);
    }
    a_host.Frame(dt, pacer.Realtime());
    a_audio.Pump();
    a_frontend.DrawIfChanged(a_host, input.TakeRedraw(), capture, input.mouse());
  }
  a_settings.Save(a_window);
  return 0;
}

}  // namespace

int RunApp(const Options& a_options) {
  const bool capture = !a_options.screenshot.empty();
  std::string error;
  // A --data-dir whose path leaves no room for the save's file names is a
  // value the program cannot use.
  if (const auto tooLong = SaveLocation::CheckPathRoom(a_options.dataDir)) return Fail(*tooLong, 2);
  const auto dataDir = PrepareDataDir(a_options.dataDir, error);
  if (!dataDir) return capture ? Fail(error) : FailOnDesktop(error);
  const auto lock = DataFolderLock::Take(*dataDir, error);
  if (!lock) return capture ? Fail(error) : FailOnDesktop(error);
  SaveLocation::SetDataDir(*dataDir);
  HeadlessScript::Parsed script;
  if (!a_options.script.empty()) {
    auto read = ReadScript(a_options.script, error);
    if (!read) return Fail(error);
    script = std::move(*read);
  }

  // A capture is the same picture wherever it runs: no settings.
  DesktopSettings settings;
  if (!capture) settings.Load();

  if (!capture) Window::NameForDesktop();
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SdlSession sdl(capture ? 0 : SDL_INIT_VIDEO);
  if (!sdl.ok) return Fail(std::string("cannot start SDL: ") + SDL_GetError());
  SystemLanguage::Set(a_options.language.empty() ? PreferredLocale() : a_options.language);

  // The window first, so the player sees it while the rest starts.
  std::unique_ptr<Window> window =
      capture ? Window::OpenOffscreen(error) : Window::Open(settings.placement(), error);
  if (!window) return capture ? Fail(error) : FailOnDesktop(error);

  const auto fonts = LocateFonts();
  const auto fail = [&](const std::string& a_message) { return capture ? Fail(a_message) : FailOnDesktop(a_message); };
  if (!fonts) return fail(kNoJapaneseFontMessage);
  if (fonts->symbolsMissing) std::fprintf(stderr, "pelorix: %s\n", kNoFallbackFontMessage);
  Frontend frontend(*window, *fonts);
  if (!frontend.ok()) return fail(frontend.error());

  // A capture runs on the game's own silent output: no device, and clip
  // lengths that never depend on how fast a worker thread renders.
  AudioOutput audio;
  // A capture keeps the library's video service, which never has a video
  // ready, and its share recorder, which touches neither clipboard nor files.
  const auto share = capture ? nullptr : std::make_shared<DesktopShare>();
  GameHost host(capture ? nullptr : audio.Open(), capture ? nullptr : std::make_shared<SponsorBreak>(), share);
  try {
    host.Start();
  } catch (const engine::TemplateError& e) {
    return fail(std::string("broken screen data: ") + e.what());
  }
  if (share) share->ShowNoticesOn(host.noticeLayer());
  return capture ? Capture(host, frontend, *window, a_options, std::move(script))
                 : Play(host, audio, frontend, *window, settings);
}
