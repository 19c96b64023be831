// The headless driver and the bot built for WebAssembly and run under node,
// on the real file system: the same game as the native driver, so the same
// seed writes the same save on both.

#include <cstdio>
#include <iostream>

#include "Options.h"
#include "game/HeadlessMain.h"

int main(int argc, char** argv) {
  std::string error;
  const auto options = ParseOptions(argc, argv, error);
  if (!options || !options->headless) {
    std::fprintf(stderr, "pelorix-headless: %s\n", options ? "only --headless runs here" : error.c_str());
    std::fputs(HeadlessUsageText(), stderr);
    return 2;
  }
  return HeadlessMain::Run(*options->headless, std::cin, std::cout, std::cerr);
}
