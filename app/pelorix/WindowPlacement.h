#pragma once
// Where the window opens: the size and place it had last time when they still
// fit the desktop, else a size that fits the first display, centred. Plain
// arithmetic, so it can be checked without a display.

#include <optional>
#include <vector>

struct ScreenRect {
  int x = 0, y = 0, w = 0, h = 0;
  friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

// The size and place a window had (or asks for), in window units.
struct WindowPlacement {
  std::optional<int> width, height;
  std::optional<int> x, y;
  bool fullscreen = false;
  friend bool operator==(const WindowPlacement&, const WindowPlacement&) = default;
};

struct WindowSpot {
  ScreenRect rect;       // x and y are meaningful only when not centred
  bool centred = false;  // on the first display
  friend bool operator==(const WindowSpot&, const WindowSpot&) = default;
};

// The smallest window at which every text stays readable and every button
// large enough to hit: half the canvas, less on a display too short for it.
ScreenRect MinimumWindowSize(const ScreenRect& a_usable);

// a_usable: the usable area of each display, the first one first. With no
// display known the remembered size is used as it is, or a default.
WindowSpot PlaceWindow(const WindowPlacement& a_wanted, const std::vector<ScreenRect>& a_usable);
