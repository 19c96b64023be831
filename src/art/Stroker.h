#pragma once
// Turns flattened centre lines into the outline of a pen of given width, ready
// to be filled with the non-zero rule. Joins are mitred up to a limit and
// bevelled beyond it; open lines get round ends.

#include <vector>

#include "art/Path.h"

namespace art {

std::vector<Polyline> StrokeOutline(const std::vector<Polyline>& a_lines, float a_width);

// The pen outline as a shape of its own, in a_centre's units, to fill, clip
// or blur like any other. Flattened finely enough for a few times its size.
Path OutlineOf(const Path& a_centre, float a_width, float a_tolerance = 0.05f);

}  // namespace art
