#pragma once
// The game's pictures, drawn on demand at the pixel size they are shown at.
// Ids: "panel/red", "monster/Slime", "bg/0", "icon/coin", "ui/button", ...

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "art/Image.h"

namespace art {

// Largest side drawn; bigger requests are refused rather than allocating without bound.
inline constexpr int kMaxSpriteSide = 4096;

// Nothing for an unknown id or a size outside 1 .. kMaxSpriteSide.
std::optional<Image> RenderSprite(std::string_view a_id, int a_width, int a_height);
const std::vector<std::string>& AllSpriteIds();
bool HasSprite(std::string_view a_id);
// True for pictures that are opaque everywhere (the screen cover, the
// backdrops): whatever lies fully behind one of them need not be drawn.
bool IsOpaqueSprite(std::string_view a_id);

}  // namespace art
