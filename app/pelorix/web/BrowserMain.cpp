// pelorix in a web page: the page hands over what its address asks for
// (lang=en|ja, seed=N) as arguments, and the game runs as the window program
// does, its save in the browser's storage.

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "App.h"
#include "engine/Random.h"

namespace {

// The settings file lives beside the save, in the folder the page keeps in the
// browser's storage (see pre.js).
constexpr const char* kConfigFolder = "/libsdl/config";

// The page's seed=N: a whole number, as --seed takes.
std::optional<uint64_t> Seed(std::string_view a_text) {
  uint64_t seed = 0;
  const char* end = a_text.data() + a_text.size();
  auto [ptr, ec] = std::from_chars(a_text.data(), end, seed);
  if (a_text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return seed;
}

}  // namespace

int main(int argc, char** argv) {
  setenv("XDG_CONFIG_HOME", kConfigFolder, 0);
  Options options;
  // The page passes "--lang VALUE" and "--seed VALUE" (index.html).
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string_view name = argv[i];
    const std::string_view value = argv[i + 1];
    if (name == "--lang" && (value == "en" || value == "ja")) {
      options.language = value;
    } else if (const std::optional<uint64_t> seed = name == "--seed" ? Seed(value) : std::nullopt) {
      engine::Random::InitState(*seed);
    } else {
      std::fprintf(stderr, "pelorix: the page's %s %s is not used (lang=en|ja, seed=a whole number)\n", argv[i],
                   argv[i + 1]);
    }
  }
  return RunApp(options);
}
