/*
 * Turns the argument list into an Options, or into nothing plus an error text at the first
 * problem. ParseOptions looks through the arguments in turn for help or version, then for a
 * headless run, and only then reads the window program's options one by one. Rules about which
 * options go together are checked after that loop, so the order on the command line doesn't
 * matter.
 */
#include "Options.h"

#include <charconv>
#include <string_view>
#include <vector>

namespace {

// Enough for a long capture; a typo with extra digits gets an error, not an hour.
constexpr int kMaxFrames = 100000;

// The whole text must be the number: "12x" stops at the x and fails, and a value too big for an
// int fails through ec. "0" and "100001" parse but fall outside the range, so a_out can be changed
// even when the result is false.
bool ParseFrames(std::string_view a_text, int& a_out) {
  const char* end = a_text.data() + a_text.size();
  auto [ptr, ec] = std::from_chars(a_text.data(), end, a_out);
  return ec == std::errc() && ptr == end && a_out >= 1 && a_out <= kMaxFrames;
}

}  // namespace

const char* UsageText() {
  return "usage: pelorix [--data-dir DIR] [--lang ja|en] [--screenshot FILE [--script FILE] [--frames N]]\n"
         "  --data-dir DIR     folder of the save file (created if missing)\n"
         "  --lang ja|en       language of the texts instead of the system's\n"
         "  --screenshot FILE  draw N frames without a window, write them to FILE (PNG), exit\n"
         "  --script FILE      play a headless script (see below) before the screenshot's frames\n"
         "  --frames N         frames to run before the screenshot, 1 to 100000 (default 1)\n"
         "  --gallery          every panel, picture, text and clip on one scrolling page\n"
         "  --export-sounds DIR  write every clip to DIR as a WAV file, exit\n"
         "  --help             this text\n"
         "  --version          the program's version\n"
         "exit status: 0 after a normal quit, 1 when the game cannot run (no display, no font,\n"
         "  no window, a data folder that cannot be created or written or that another copy\n"
         "  is using), 2 for options or values it cannot use (a script it cannot read, a data\n"
         "  folder path over 4064 bytes)\n";
}

std::optional<Options> ParseOptions(int a_argc, char** a_argv, std::string& a_error) {
  Options options;
  const std::vector<std::string> args(a_argv + 1, a_argv + a_argc);
  // Asking for help or the version always gets an answer, whatever else is given.
  for (const std::string& arg : args) {
    // This matches anywhere, even where another option's value would stand: "--lang --help" shows
    // the help.
    if (arg == "--help" || arg == "-h") options.help = true;
    if (arg == "--version") options.version = true;
  }
  if (options.help || options.version) return options;
  // Without a window the options are the headless driver's own.
  for (const std::string& arg : args) {
    if (arg != "--headless" && arg != "--bot") continue;
    // The headless parser gets the full list, and the loop below never runs, so the window options
    // keep their defaults.
    options.headless = ParseHeadlessOptions(args, a_error);
    if (!options.headless) return std::nullopt;
    return options;
  }
  bool framesGiven = false;
  for (int i = 1; i < a_argc; ++i) {
    const std::string_view arg = a_argv[i];
    // Takes the argument after the option and moves i onto it, so the loop doesn't read it as an
    // option itself. An empty value is refused because an empty string in Options means "not
    // given". A value beginning with dashes is taken as it stands.
    auto value = [&](std::string_view a_name) -> const char* {
      if (i + 1 >= a_argc || a_argv[i + 1][0] == '\0') {
        a_error = std::string(a_name) + " needs a value";
        return nullptr;
      }
      return a_argv[++i];
    };
    if (arg == "--data-dir") {
      const char* v = value(arg);
      if (!v) return std::nullopt;
      options.dataDir = v;
    } else if (arg == "--lang") {
      const char* v = value(arg);
      if (!v) return std::nullopt;
      options.language = v;
      if (options.language != "ja" && options.language != "en") {
        a_error = "--lang takes ja or en, not \"" + options.language + "\"";
        return std::nullopt;
      }
    } else if (arg == "--screenshot") {
      const char* v = value(arg);
      if (!v) return std::nullopt;
      options.screenshot = v;
    } else if (arg == "--frames") {
      const char* v = value(arg);
      if (!v) return std::nullopt;
      if (!ParseFrames(v, options.frames)) {
        a_error = "--frames takes a whole number from 1 to " + std::to_string(kMaxFrames) + ", not \"" + v + "\"";
        return std::nullopt;
      }
      // Needed because frames is 1 by default, so its value can't tell "--frames 1" from no
      // option.
      framesGiven = true;
    } else if (arg == "--script") {
      const char* v = value(arg);
      if (!v) return std::nullopt;
      options.script = v;
    } else if (arg == "--gallery") {
      options.gallery = true;
    } else if (arg == "--export-sounds") {
      const char* v = value(arg);
      if (!v) return std::nullopt;
      options.exportSounds = v;
    } else {
      a_error = "unknown argument \"" + std::string(arg) + "\"";
      return std::nullopt;
    }
  }
  if (framesGiven && options.screenshot.empty()) {
    a_error = "--frames only goes with --screenshot FILE";
    return std::nullopt;
  }
  if (!options.script.empty() && options.screenshot.empty()) {
    a_error = "--script only goes with --screenshot FILE (or --headless)";
    return std::nullopt;
  }
  // --script and --frames need no test here: the checks above let them through only with a
  // screenshot, which this one refuses.
  if (!options.exportSounds.empty() && (options.gallery || !options.screenshot.empty())) {
    a_error = "--export-sounds DIR goes alone";
    return std::nullopt;
  }
  return options;
}
