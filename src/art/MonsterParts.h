#pragma once
// Pieces that several monsters share, in the 100-unit design square.

#include <functional>

#include "art/Toon.h"

namespace art::monster {

// Runs a_draw once as it is and once mirrored about x = 50.
void Mirrored(Canvas& a_c, const std::function<void()>& a_draw);
// A pair of angry eyes: the left one at a_left and its mirror image.
void EyePair(Canvas& a_c, Vec a_left, float a_r, Color a_iris, float a_slant);
// A bat wing whose root is at a_root, spreading to the left by a_span.
void BatWing(Canvas& a_c, Vec a_root, float a_span, Color a_skin, Color a_membrane);
// A feathered wing spreading to the left.
void FeatherWing(Canvas& a_c, Vec a_root, float a_span, Color a_color);
// An open mouth with two fangs, a_w wide.
void FangMouth(Canvas& a_c, Vec a_c0, float a_w, float a_h);
// Sharp teeth along a grin.
void Grin(Canvas& a_c, Vec a_left, Vec a_right, float a_drop);
// A soft coloured aura behind a boss.
void Aura(Canvas& a_c, Vec a_center, float a_r, Color a_color);

// Each monster, drawn in the design square; feet near y = 92.
void Slime(Canvas& a_c);
void Goblin(Canvas& a_c);
void Orc(Canvas& a_c);
void Treant(Canvas& a_c);
void Lizardman(Canvas& a_c);
void Skeleton(Canvas& a_c);
void Chimera(Canvas& a_c);
void Gargoyle(Canvas& a_c);
void Mummy(Canvas& a_c);
void Gryphon(Canvas& a_c);
void Cerberus(Canvas& a_c);
void Basilisk(Canvas& a_c);
void Minotaur(Canvas& a_c);
void Ghost(Canvas& a_c);
void Dullahan(Canvas& a_c);
void Golem(Canvas& a_c);
void Cyclops(Canvas& a_c);
void Medusa(Canvas& a_c);
void Behemoth(Canvas& a_c);
void Dragon(Canvas& a_c);
void Satan(Canvas& a_c);

}  // namespace art::monster
