// pelorix in a web page: the page hands over what its address asks for
// (lang=en|ja, seed=N) as arguments, and the game runs as the window program
// does, its save in the browser's storage.

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "App.h"
#include "engine/Random.h"

namespace {

// The settings file lives beside the save, in the folder the page keeps in the
// browser's storage (see pre.js).
constexpr const char* kConfigFolder = "/libsdl/config";

}  // namespace

int main(int argc, char** argv) {
  setenv("XDG_CONFIG_HOME", kConfigFolder, 0);
  Options options;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string_view name = argv[i];
    const std::string_view value = argv[i + 1];
    if (name == "--lang" && (value == "en" || value == "ja")) {
      options.language = value;
    } else if (uint64_t seed = 0; name == "--seed" && std::from_chars(value.data(), value.data() + value.size(), seed).ptr ==
                                                         value.data() + value.size() && !value.empty()) {
      engine::Random::InitState(seed);
    } else {
      std::fprintf(stderr, "pelorix: the page's %.*s=%.*s is not used (lang=en|ja, seed=a whole number)\n",
                   static_cast<int>(name.size() - 2), name.data() + 2, static_cast<int>(value.size()), value.data());
    }
  }
  return RunApp(options);
}
