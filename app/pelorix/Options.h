#pragma once
// The command line of the window program.

#include <optional>
#include <string>

#include "game/HeadlessOptions.h"

struct Options {
  std::string dataDir;     // empty: the platform's preference folder
  std::string language;    // "ja", "en" or empty for the system's
  std::string screenshot;  // PNG to write after `frames` frames, without a window
  int frames = 1;
  std::string script;      // with a screenshot: a headless script played before the frames
  bool gallery = false;      // the content review screen instead of the game
  std::string exportSounds;  // folder to write every clip to as WAV, then exit
  bool help = false;
  bool version = false;
  // --headless: the game without a window, driven by a script or the bot.
  std::optional<HeadlessOptions> headless;
};

// Nothing, with a_error set, for arguments that make no sense.
std::optional<Options> ParseOptions(int a_argc, char** a_argv, std::string& a_error);
const char* UsageText();
