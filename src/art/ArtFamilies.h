#pragma once
// Each family of pictures adds its ids to the sprite table.

#include "art/SpriteTable.h"

namespace art {

void AddPanelArt(SpriteTable& a_table);
void AddMonsterArt(SpriteTable& a_table);
void AddBackdropArt(SpriteTable& a_table);
void AddIconArt(SpriteTable& a_table);
void AddUiArt(SpriteTable& a_table);
void AddLogoArt(SpriteTable& a_table);
void AddTipsArt(SpriteTable& a_table);

}  // namespace art
