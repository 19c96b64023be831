// The four stage bosses and Satan: larger, filling the frame, each with an aura.

#include "art/MonsterParts.h"

namespace art::monster {

using namespace toon;

// Painted back to front, each call covering what came before: club, legs, torso, loincloth, arms,
// then the head. Reordering calls changes what hides what.
void Cyclops(Canvas& a_c) {
  const Color skin = Hex(0xe6a070), cloth = Hex(0x6a4a8a);
  Aura(a_c, {50, 50}, 50, Hex(0xffb04a));
  GroundShadow(a_c, {50, 94}, 40, 5);
  // Spiked club over the shoulder.
  a_c.Save();
  // From here to Restore the club is described around its own grip, so moving or tilting it means
  // changing only these two calls. Its curved top reaches y -36, not the control point's -42,
  // because a quadratic curve goes only half way to its control.
  a_c.Translate(84, 58);
  a_c.Rotate(-0.35f);
  Blob(a_c, Path().MoveTo({-3, 30}).LineTo({-8, -30}).QuadTo({0, -42}, {8, -30}).LineTo({3, 30}).Close(), Hex(0x8a5a34), 3);
  // The side factor flips x only, so one set of numbers gives both spikes of a row: at y -28 the
  // left one is (-6, -28), (-12, -30), (-6, -24).
  for (float y : {-28.0f, -16.0f, -4.0f})
    for (float side : {-1.0f, 1.0f}) Flat(a_c, Poly({{side * 6, y}, {side * 12, y - 2}, {side * 6, y + 4}}), Hex(0xdcd3c0), 2);
  // Without this the body below would be drawn in the club's shifted and tilted frame.
  a_c.Restore();
  Blob(a_c, Capsule({36, 80}, {34, 92}, 9), skin, 3.5f);
  Blob(a_c, Capsule({64, 80}, {66, 92}, 9), skin, 3.5f);
  Blob(a_c, Smooth({{18, 52}, {50, 40}, {82, 52}, {78, 80}, {50, 86}, {22, 80}}), skin, 4);
  Blob(a_c, Poly({{24, 72}, {76, 72}, {72, 88}, {62, 84}, {50, 90}, {38, 84}, {28, 88}}), cloth, 3.5f);
  a_c.Stroke(SmoothOpen({{20, 58}, {50, 70}, {80, 58}}), 3, Hex(0x7a4a2a));
  Blob(a_c, Capsule({20, 54}, {10, 78}, 8), skin, 3.5f);
  // Shorter than the left arm because it ends at (86, 62), close to the club's origin at (84, 58).
  // Move the club and this hand has to follow.
  Blob(a_c, Capsule({80, 54}, {86, 62}, 8), skin, 3.5f);
  // Head with a single great eye and a horn.
  Blob(a_c, Horn({50, 16}, 9, {50, 3}, 0), Hex(0xf1ead4), 3);
  Blob(a_c, Smooth({{50, 10}, {72, 20}, {74, 40}, {62, 52}, {38, 52}, {26, 40}, {28, 20}}), skin, 4);
  Mirrored(a_c, [&] { Blob(a_c, Ellipse({27, 32}, 4, 6), skin, 3); });
  Eye(a_c, {50, 30}, 12, Hex(0xd8303a), {0, 0.25f}, 3);
  // Comes after the eye so that the dip to y 22 lies over the eye's upper part and reads as a
  // frown.
  InkLine(a_c, {{34, 17}, {50, 22}, {66, 17}}, 4);
  Grin(a_c, {38, 44}, {62, 44}, 3.5f);
}

// The tail and snakes go down first so that the torso and face can hide their inner ends.
void Medusa(Canvas& a_c) {
  const Color skin = Hex(0x9ad08a), snake = Hex(0x4f9a4a), tail = Hex(0x5a8a3a);
  Aura(a_c, {50, 50}, 50, Hex(0x6aff9a));
  GroundShadow(a_c, {50, 94}, 40, 5);
  // Serpent tail coiled below.
  const Path coil = SmoothOpen({{50, 66}, {72, 76}, {80, 88}, {50, 92}, {22, 88}, {18, 76}});
  // One open curve is stroked three times. The 22 wide ink under the 17 wide green leaves a rim of
  // 2.5 on each side, and the stripe, shifted by 4 with a half width of 2.5, stays within the
  // green's half width of 8.5.
  a_c.Stroke(coil, 22, kInk);
  a_c.Stroke(coil, 17, tail);
  a_c.Stroke(coil.Transformed(Affine::Translate(0, 4)), 5, Hex(0xe8d070));
  // Snake hair, each with its own little face.
  const Vec heads[] = {{18, 18}, {30, 6}, {50, 2}, {70, 6}, {82, 18}, {86, 36}, {14, 36}};
  for (Vec h : heads) {
    // Pulls each root towards (50, 28), keeping 35% of the sideways and 20% of the vertical
    // distance. The head at (18, 18) gets its root at (38.8, 26), which the face drawn later
    // covers.
    const Vec root{50 + (h.x - 50) * 0.35f, 28 + (h.y - 28) * 0.2f};
    // The offset at the midpoint bends the snake. The top one has root and head both at x 50 and
    // would be a straight line, but its middle moves 5.2 to the left and 4 down.
    const Path s = SmoothOpen({root, Lerp(root, h, 0.5f) + Vec{(h.y - 28) * 0.2f, 4}, h});
    a_c.Stroke(s, 8, kInk);
    a_c.Stroke(s, 4.5f, snake);
    Blob(a_c, Ellipse(h, 5, 4), snake, 2.5f);
    a_c.Fill(Circle(h + Vec{-1.5f, -1}, 1.2f), Hex(0xffe04a));
    a_c.Fill(Circle(h + Vec{1.5f, -1}, 1.2f), Hex(0xffe04a));
  }
  // Body and arms.
  Blob(a_c, Smooth({{36, 50}, {50, 46}, {64, 50}, {62, 70}, {50, 74}, {38, 70}}), skin, 3.5f);
  Blob(a_c, Smooth({{38, 54}, {50, 52}, {62, 54}, {60, 62}, {40, 62}}), Hex(0xc8a030), 2.5f);
  Blob(a_c, Capsule({38, 54}, {26, 66}, 4), skin, 3);
  Blob(a_c, Capsule({62, 54}, {74, 66}, 4), skin, 3);
  // Face.
  Blob(a_c, Smooth({{50, 18}, {64, 26}, {64, 40}, {50, 50}, {36, 40}, {36, 26}}), skin, 3.5f);
  // Both curves share their end points, so the band tapers to nothing at the temples and is 4
  // thick in the middle, from y 20 to y 24.
  Blob(a_c, Path().MoveTo({34, 28}).QuadTo({50, 12}, {66, 28}).QuadTo({50, 20}, {34, 28}).Close(), Hex(0x3a7a3a), 2.5f);
  // With an inner radius of half the outer one, the inner corners of a three-pointed star fall on
  // the sides of a triangle, so this draws a plain triangle. The angle of -kPi / 2 turns one
  // corner upwards, since y grows downwards.
  Blob(a_c, Path().AddStar({50, 20}, 3, 6, 3, -kPi / 2), Hex(0xffc93a), 2);
  for (float x : {44.0f, 56.0f}) {
    // The glow has to come first, then the iris, then the slit pupil, or the later layers would be
    // buried.
    a_c.Shadow(Circle({x, 33}, 4), Hex(0xfff04a, 0.9f), 3);
    Flat(a_c, Ellipse({x, 33}, 4.5f, 3.5f), Hex(0xfff6a0), 2);
    a_c.Fill(Ellipse({x, 33}, 1.2f, 3.2f), kInk);
  }
  InkLine(a_c, {{38, 28}, {46, 30}}, 2.2f);
  InkLine(a_c, {{62, 28}, {54, 30}}, 2.2f);
  Path lips;
  lips.MoveTo({45, 42}).QuadTo({50, 45}, {55, 42}).QuadTo({50, 43}, {45, 42}).Close();
  Flat(a_c, lips, Hex(0x8a2a5a), 1.8f);
}

// The spikes are drawn before the body and the curled horns before the head, so their bases are
// tucked out of sight.
void Behemoth(Canvas& a_c) {
  const Color hide = Hex(0x6a4a9a), belly = Hex(0xb69ad8), horn = Hex(0xf1ead4);
  Aura(a_c, {50, 50}, 50, Hex(0xb070ff));
  GroundShadow(a_c, {50, 94}, 44, 6);
  // Back spikes.
  for (int i = 0; i < 5; ++i) {
    // Gives x 22, 36, 50, 64 and 78. The middle spike, i == 2, has its tip at y 18 instead of 24,
    // which makes a peak in the row.
    const float x = 22 + i * 14.0f;
    Blob(a_c, Horn({x, 44}, 10, {x + 2, 24 - (i == 2 ? 6.0f : 0.0f)}, 2), Hex(0xd8b86a), 2.5f);
  }
  Blob(a_c, Smooth({{8, 70}, {20, 44}, {50, 36}, {80, 44}, {92, 70}, {80, 86}, {20, 86}}), hide, 4);
  Blob(a_c, Ellipse({50, 72}, 20, 12), belly, 3);
  for (float x : {18.0f, 34.0f, 66.0f, 82.0f}) {
    Blob(a_c, Capsule({x, 80}, {x, 92}, 7), hide, 3.5f);
    // Three claws 4 apart, centred on the leg: for the leg at x 18 they point down at 14, 18 and
    // 22.
    for (int i = -1; i <= 1; ++i) Flat(a_c, Poly({{x + i * 4 - 1.5f, 92}, {x + i * 4 + 1.5f, 92}, {x + i * 4, 96}}), horn, 1.5f);
  }
  // Great curled horns and a heavy head.
  Mirrored(a_c, [&] {
    Blob(a_c, Path().MoveTo({36, 34}).CubicTo({10, 30}, {4, 8}, {22, 4}).CubicTo({14, 14}, {22, 26}, {40, 26}).Close(), horn, 3);
  });
  Blob(a_c, Smooth({{50, 20}, {68, 28}, {70, 50}, {58, 64}, {42, 64}, {30, 50}, {32, 28}}), hide, 4);
  EyePair(a_c, {41, 38}, 6, Hex(0xffd23a), 0.45f);
  Blob(a_c, Ellipse({50, 54}, 12, 8), Lighter(hide, 0.25f), 3);
  a_c.Fill(Ellipse({45, 52}, 2, 2.5f), kInk);
  a_c.Fill(Ellipse({55, 52}, 2, 2.5f), kInk);
  Mirrored(a_c, [&] { Flat(a_c, Horn({40, 60}, 5, {34, 70}, 2), horn, 2.5f); });
}

// The wings lie furthest back, then tail, body, limbs and head.
void Dragon(Canvas& a_c) {
  const Color scale = Hex(0xd8443a), belly = Hex(0xf6c65a), wing = Hex(0xa8283a);
  Aura(a_c, {50, 50}, 50, Hex(0xff7a3a));
  GroundShadow(a_c, {50, 94}, 42, 6);
  Mirrored(a_c, [&] { BatWing(a_c, {38, 46}, 40, Hex(0x7a1a2a), wing); });
  // Tail curling in front on the right.
  Blob(a_c, Path().MoveTo({60, 82}).QuadTo({90, 92}, {94, 72}).LineTo({98, 70}).LineTo({94, 80}).QuadTo({88, 96}, {56, 90}).Close(), scale, 3);
  // Covers the cut end of the tail, whose root at x 56 to 60 lies well inside the body's right
  // side at x 72.
  Blob(a_c, Smooth({{30, 56}, {50, 46}, {70, 56}, {72, 84}, {50, 92}, {28, 84}}), scale, 4);
  Blob(a_c, Smooth({{40, 58}, {50, 54}, {60, 58}, {60, 84}, {50, 90}, {40, 84}}), belly, 3);
  for (float y : {64.0f, 72.0f, 80.0f}) InkLine(a_c, {{42, y}, {58, y}}, 1.5f, Darker(belly, 0.3f));
  Blob(a_c, Capsule({34, 82}, {30, 92}, 7), scale, 3.5f);
  Blob(a_c, Capsule({66, 82}, {70, 92}, 7), scale, 3.5f);
  Blob(a_c, Capsule({32, 62}, {26, 74}, 5), scale, 3);
  Blob(a_c, Capsule({68, 62}, {74, 74}, 5), scale, 3);
  // Head: horns, brow ridges, a snout breathing a wisp of fire.
  Mirrored(a_c, [&] { Blob(a_c, Horn({40, 22}, 7, {26, 2}, -3), Hex(0xf1ead4), 2.5f); });
  Blob(a_c, Smooth({{50, 14}, {66, 22}, {66, 40}, {60, 52}, {40, 52}, {34, 40}, {34, 22}}), scale, 4);
  // The snout goes over the head before the nostrils and the grin, which sit on it.
  Blob(a_c, Ellipse({50, 44}, 12, 8), Lighter(scale, 0.18f), 3);
  a_c.Fill(Ellipse({46, 42}, 1.6f, 2.2f), kInk);
  a_c.Fill(Ellipse({54, 42}, 1.6f, 2.2f), kInk);
  EyePair(a_c, {42, 30}, 5.5f, Hex(0xffd23a), 0.45f);
  Grin(a_c, {42, 48}, {58, 48}, 2.5f);
  Mirrored(a_c, [&] { Flat(a_c, Poly({{34, 30}, {26, 26}, {34, 36}}), Hex(0xf6c65a), 2); });
}

// Two glows lie behind everything: the wide aura and a tighter red one around the head and
// shoulders.
void Satan(Canvas& a_c) {
  const Color skin = Hex(0xa3263a), capeOut = Hex(0x3a1850), capeIn = Hex(0x8a1a2a), gold = Hex(0xe8b83a);
  Aura(a_c, {50, 46}, 52, Hex(0x9a2aff));
  a_c.Shadow(Circle({50, 40}, 30), Hex(0xff2a4a, 0.5f), 10);
  GroundShadow(a_c, {50, 95}, 44, 5);
  // The cape: dark outside, blood red lining, a high spiked collar.
  Blob(a_c, Path().MoveTo({30, 40}).QuadTo({6, 60}, {4, 96}).LineTo({96, 96}).QuadTo({94, 60}, {70, 40}).Close(), capeOut, 4);
  // Inset from the outer cape, so a dark border stays visible: at the hem the lining runs from x
  // 16 to 84 inside 4 to 96.
  Blob(a_c, Path().MoveTo({34, 44}).QuadTo({18, 64}, {16, 94}).LineTo({84, 94}).QuadTo({82, 64}, {66, 44}).Close(), capeIn, 3);
  // Trident in the right hand.
  Flat(a_c, RoundRect(83, 12, 4, 84, 2), Hex(0x2a1b33), 2);
  // A single outline with three prongs. The middle one, x 84 to 87, stands over the staff and
  // hides its upper end, so the two must be moved together.
  Blob(a_c, Path().MoveTo({76, 10}).LineTo({78, 24}).LineTo({92, 24}).LineTo({94, 10}).LineTo({90, 20}).LineTo({87, 4})
                .LineTo({84, 4}).LineTo({81, 20}).Close(), gold, 2.5f);
  // Armoured body.
  Blob(a_c, Smooth({{34, 48}, {50, 44}, {66, 48}, {64, 86}, {50, 92}, {36, 86}}), Hex(0x2a1b33), 3.5f);
  Blob(a_c, Poly({{40, 52}, {60, 52}, {56, 66}, {50, 72}, {44, 66}}), gold, 2.5f, true);
  Blob(a_c, Path().AddStar({50, 60}, 5, 5, 2.2f), Hex(0xff3a5a), 1.5f);
  Blob(a_c, Capsule({36, 52}, {24, 70}, 5.5f), skin, 3);
  // Ends at (84, 56), on the staff between x 83 and 87, and is drawn after it so that the hand
  // appears to grip it.
  Blob(a_c, Capsule({64, 52}, {84, 56}, 5.5f), skin, 3);
  for (float side : {-1.0f, 1.0f}) {
    // Side mirrors the shoulder plate about x 50: side 1 gives (58, 38), (82, 26), (76, 48) and
    // side -1 gives (42, 38), (18, 26), (24, 48).
    const float x = 50 + side * 18;
    Blob(a_c, Poly({{x - 10 * side, 38}, {x + 14 * side, 26}, {x + 8 * side, 48}}), capeOut, 3);
  }
  // Head: great black horns, pointed ears, burning eyes, a fanged grin.
  Mirrored(a_c, [&] {
    Blob(a_c, Path().MoveTo({40, 22}).CubicTo({24, 20}, {16, 10}, {19, 3}).CubicTo({24, 10}, {32, 13}, {44, 14}).Close(), Hex(0x2a1b33), 3);
    Blob(a_c, Poly({{34, 28}, {20, 24}, {34, 36}}), skin, 2.5f);
  });
  Blob(a_c, Smooth({{50, 12}, {64, 20}, {64, 38}, {56, 48}, {50, 50}, {44, 48}, {36, 38}, {36, 20}}), skin, 4);
  Blob(a_c, Poly({{42, 12}, {50, 22}, {58, 12}, {56, 20}, {50, 26}, {44, 20}}), Darker(skin, 0.35f), 0);
  // Laid down before the eyes so they shine on top of it. The 43 matches the eye position in the
  // next call, so change both.
  for (float x : {43.0f, 57.0f}) a_c.Shadow(Circle({x, 30}, 4), Hex(0xffd83a, 0.9f), 3);
  EyePair(a_c, {43, 30}, 5, Hex(0xffd83a), 0.55f);
  Grin(a_c, {42, 40}, {58, 40}, 3);
  Path beard;
  // Starts at y 48, above the chin's lowest point at y 50, so no gap shows between beard and face.
  beard.MoveTo({46, 48}).LineTo({54, 48}).LineTo({50, 56}).Close();
  Flat(a_c, beard, Hex(0x2a1b33), 2);
}

}  // namespace art::monster
