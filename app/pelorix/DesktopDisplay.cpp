/*
 * Judges from the environment, or from the driver SDL picked, whether a window would be seen.
 * RunApp asks before it takes the data folder's lock and again once SDL has started.
 */
#include "DesktopDisplay.h"

#include <cstdlib>
#include <string_view>

namespace DesktopDisplay {

namespace {

bool Set(const char* a_name) {
  const char* value = std::getenv(a_name);
  // A variable set to an empty string counts as unset.
  return value && *value;
}

constexpr const char* kNoDisplay =
    "no display: neither DISPLAY nor WAYLAND_DISPLAY is set, so the window would open nowhere "
    "(SDL_VIDEODRIVER names a video driver to use anyway)";

}  // namespace

std::optional<std::string> Missing(const char* a_driver) {
  if (Set("SDL_VIDEODRIVER")) return std::nullopt;
  if (a_driver) {
    const std::string_view driver(a_driver);
    // Once a driver is given, DISPLAY no longer matters: "x11" passes, "dummy" does not.
    if (driver != "offscreen" && driver != "dummy") return std::nullopt;
    return "no display: SDL found none and chose its \"" + std::string(driver) +
           "\" driver, which shows nothing (SDL_VIDEODRIVER names a video driver to use anyway)";
  }
  if (Set("DISPLAY") || Set("WAYLAND_DISPLAY")) return std::nullopt;
  return std::string(kNoDisplay);
}

}  // namespace DesktopDisplay
