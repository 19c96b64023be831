#pragma once
// Whether the window can be seen. With no display SDL falls back to a video
// driver that draws nowhere, and a game started there would play unseen
// while it holds the data folder, so the next real start would be refused.

#include <optional>
#include <string>

namespace DesktopDisplay {

// Nothing when there is a display (DISPLAY or WAYLAND_DISPLAY) or a video
// driver was asked for by name (SDL_VIDEODRIVER); otherwise why not. Once SDL
// has started, a_driver is the video driver it chose: one that draws nowhere
// counts as no display unless it was asked for.
std::optional<std::string> Missing(const char* a_driver = nullptr);

}  // namespace DesktopDisplay
