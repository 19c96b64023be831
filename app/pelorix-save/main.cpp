// pelorix-save: inspects and writes save files. See --help.

#include <iostream>
#include <string>
#include <vector>

#include "core/Log.h"
#include "save/SaveTool.h"

int main(int argc, char** argv) {
  // Diagnostics are the tool's own output on standard error; the library's
  // diagnostic lines would only repeat them.
  Log::SetEnabled(false);
  const std::vector<std::string> args(argv + 1, argv + argc);
  return SaveTool::Run(args, std::cin, std::cout, std::cerr);
}
