#pragma once
// Symbols that several icons share, drawn in 100-unit design space.

#include "art/Canvas.h"

namespace art::icon {

// 0 red, 1 blue, 2 green: the panel colours.
Color PanelColor(int a_colour);
// The colour's own emblem (ring, diamond, leaf) on a gem of that colour.
void Gem(Canvas& a_c, int a_colour, Vec a_center, float a_r);
// A sword pointing to the upper right, filling the 100-unit square, outlined
// a_ink wide; the board's sword mark also throws a shadow under its blade.
void Sword(Canvas& a_c, float a_ink = 3.5f, bool a_bladeShadow = false);
void Coin(Canvas& a_c, Vec a_center, float a_r);
void Heart(Canvas& a_c, Vec a_center, float a_size, bool a_full);
void Bolt(Canvas& a_c, Vec a_center, float a_size);
void Footprint(Canvas& a_c, Vec a_center, float a_size, float a_angle);
// A round badge with an arrow up (more) or down (less).
void Arrow(Canvas& a_c, Vec a_center, float a_r, bool a_up);
void Plus(Canvas& a_c, Vec a_center, float a_r);
// Eraser, slider or palette, filling the 100-unit square.
void SkillSymbol(Canvas& a_c, int a_skill);

}  // namespace art::icon
