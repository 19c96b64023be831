#include "WindowPlacement.h"

#include <algorithm>
#include <cmath>

#include "game/GameHost.h"

namespace {

// The default height on a roomy display; smaller displays get a window that
// fits their usable height.
constexpr int kDefaultHeight = 800;
// A window placed back must show at least this much of itself on a display, or
// the player could not reach its title bar.
constexpr int kVisibleSide = 64;

int WidthFor(int a_height) {
  return static_cast<int>(std::lround(a_height * GameHost::kCanvasWidth / GameHost::kCanvasHeight));
}

int Overlap(int a_start, int a_length, int b_start, int b_length) {
  return std::max(0, std::min(a_start + a_length, b_start + b_length) - std::max(a_start, b_start));
}

}  // namespace

ScreenRect MinimumWindowSize(const ScreenRect& a_usable) {
  int height = static_cast<int>(GameHost::kCanvasHeight / 2);
  if (a_usable.h > 0) height = std::min(height, a_usable.h);
  return {0, 0, WidthFor(height), height};
}

WindowSpot PlaceWindow(const WindowPlacement& a_wanted, const std::vector<ScreenRect>& a_usable) {
  const ScreenRect first = a_usable.empty() ? ScreenRect{} : a_usable.front();
  const ScreenRect minimum = MinimumWindowSize(first);

  WindowSpot spot;
  if (a_wanted.width && a_wanted.height) {
    spot.rect.w = *a_wanted.width;
    spot.rect.h = *a_wanted.height;
  } else {
    int height = kDefaultHeight;
    if (first.h > 0) height = std::min(height, static_cast<int>(first.h * 0.9f));
    spot.rect.h = height;
    spot.rect.w = WidthFor(height);
  }

  // The display the window was on, if it is still there.
  const ScreenRect* home = nullptr;
  if (a_wanted.x && a_wanted.y) {
    for (const ScreenRect& d : a_usable) {
      if (Overlap(*a_wanted.x, spot.rect.w, d.x, d.w) >= kVisibleSide &&
          Overlap(*a_wanted.y, spot.rect.h, d.y, d.h) >= kVisibleSide) {
        home = &d;
        break;
      }
    }
  }
  const ScreenRect& fit = home ? *home : first;
  if (fit.w > 0 && fit.h > 0) {
    spot.rect.w = std::min(spot.rect.w, fit.w);
    spot.rect.h = std::min(spot.rect.h, fit.h);
  }
  spot.rect.w = std::max(spot.rect.w, minimum.w);
  spot.rect.h = std::max(spot.rect.h, minimum.h);

  if (home) {
    // Pulled in just enough that its top edge, which holds the title bar, is on the display.
    spot.rect.x = *a_wanted.x;
    spot.rect.y = std::clamp(*a_wanted.y, home->y, std::max(home->y, home->y + home->h - kVisibleSide));
  } else {
    spot.centred = true;
  }
  return spot;
}
