/*
 * Turns a sprite id and a pixel size into an image by finding the id's draw function in one shared
 * table and running it on a new canvas.
 */
#include "art/SpriteArt.h"

#include "art/ArtFamilies.h"

namespace art {
namespace {

// Filled once, on the first call from one of the functions below; the order of these Add calls
// becomes the order of AllSpriteIds.
const SpriteTable& Table() {
  static const SpriteTable table = [] {
    SpriteTable t;
    AddPanelArt(t);
    AddMonsterArt(t);
    AddBackdropArt(t);
    AddIconArt(t);
    AddUiArt(t);
    AddLogoArt(t);
    AddTipsArt(t);
    return t;
  }();
  return table;
}

}  // namespace

std::optional<Image> RenderSprite(std::string_view a_id, int a_width, int a_height) {
  if (a_width < 1 || a_height < 1 || a_width > kMaxSpriteSide || a_height > kMaxSpriteSide)
    return std::nullopt;
  const SpriteTable::DrawFn* draw = Table().Find(a_id);
  if (!draw) return std::nullopt;
  Canvas canvas(a_width, a_height);
  (*draw)(canvas);
  return canvas.ToImage();
}

const std::vector<std::string>& AllSpriteIds() { return Table().ids(); }

bool HasSprite(std::string_view a_id) { return Table().Find(a_id) != nullptr; }

}  // namespace art

bool art::IsOpaqueSprite(std::string_view a_id) { return a_id == "ui/cover" || a_id.starts_with("bg/"); }
