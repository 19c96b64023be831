// pelorix: the game in a window, or without one for scripts and the bot (--headless).

#include <cstdio>
#include <iostream>

#include "App.h"
#include "ExportSounds.h"
#include "GalleryApp.h"
#include "Options.h"
#include "core/Version.h"
#include "game/HeadlessMain.h"

int main(int argc, char** argv) {
  std::string error;
  const auto options = ParseOptions(argc, argv, error);
  if (!options) {
    std::fprintf(stderr, "pelorix: %s\n(pelorix --help lists the options)\n", error.c_str());
    return 2;
  }
  if (options->version) {
    std::printf("pelorix %s\n", Version::Text());
    return 0;
  }
  if (options->help) {
    std::fputs(UsageText(), stdout);
    std::fputs(HeadlessUsageText(), stdout);
    return 0;
  }
  if (!options->exportSounds.empty()) return ExportSounds(options->exportSounds);
  if (options->gallery) return RunGallery(*options);
  // Without a window SDL is never started.
  if (options->headless) return HeadlessMain::Run(*options->headless, std::cin, std::cout, std::cerr);
  return RunApp(*options);
}
