// Beasts and things of stone and cloth from the middle stages.

#include "art/MonsterParts.h"

namespace art::monster {

using namespace toon;

namespace {
// The blurred halo is a little wider than the dot and must go down first, or it would tint the
// pale core. There is no ink outline, which is what makes the dot read as light.
void GlowDot(Canvas& a_c, Vec a_p, float a_r, Color a_color) {
  a_c.Shadow(Circle(a_p, a_r * 1.3f), WithAlpha(a_color, 0.9f), a_r * 1.2f);
  a_c.Fill(Circle(a_p, a_r), Lighter(a_color, 0.5f));
}
}  // namespace

// Built back to front: wings, tail, body and legs, then mane, horns and head. Later shapes hide
// the roots of earlier ones, so moving a line changes what overlaps what.
void Chimera(Canvas& a_c) {
  const Color fur = Hex(0xe89a3a), mane = Hex(0xb8541e);
  GroundShadow(a_c, {50, 92}, 36, 5);
  Mirrored(a_c, [&] { BatWing(a_c, {40, 50}, 34, Hex(0x7a3a5a), Hex(0xa8507a)); });
  // Snake tail rising on the right.
  a_c.Stroke(SmoothOpen({{66, 78}, {86, 80}, {90, 62}, {82, 50}}), 9, kInk);
  // The same curve as the ink stroke before it, 5 wide over 9, which leaves 2 units of ink on each
  // side. Keep the two point lists equal.
  a_c.Stroke(SmoothOpen({{66, 78}, {86, 80}, {90, 62}, {82, 50}}), 5, Hex(0x5aa040));
  // The snake's head spans y 41 to 51 and so covers the tail's open end at y 50.
  Blob(a_c, Ellipse({82, 46}, 6, 5), Hex(0x5aa040), 2.5f);
  a_c.Fill(Circle({80, 45}, 1.5f), Hex(0xffe04a));
  Blob(a_c, Ellipse({50, 72}, 24, 16), fur, 3.5f);
  for (float x : {34.0f, 46.0f, 56.0f, 68.0f}) Blob(a_c, Capsule({x, 80}, {x, 90}, 4.5f), fur, 3);
  Blob(a_c, Path().AddStar({50, 44}, 12, 26, 19, 0.1f), mane, 3.5f);
  // Goat horns.
  Mirrored(a_c, [&] { Blob(a_c, Horn({40, 28}, 7, {26, 14}, -4), Hex(0xd9cdb0), 2.5f); });
  // Centred 2 units below the mane with radius 16, the head reaches at most 18 units from the
  // mane's centre. That stays inside the star's inner radius of 19, so fur shows all round.
  Blob(a_c, Circle({50, 46}, 16), fur, 3.5f);
  EyePair(a_c, {43, 42}, 5, Hex(0x3ad07a), 0.3f);
  Blob(a_c, Ellipse({50, 52}, 8, 6), Lighter(fur, 0.35f), 2);
  a_c.Fill(Poly({{47, 49}, {53, 49}, {50, 52}}), kInk);
  // Starting at y 55 and 3 deep, the mouth ends at 58, level with the bottom of the muzzle.
  FangMouth(a_c, {50, 55}, 10, 3);
}

// The wings go behind everything but the ground shadow, and the plinth goes down before the body
// and paws so that the creature sits on it.
void Gargoyle(Canvas& a_c) {
  const Color stone = Hex(0x8b8fb0);
  GroundShadow(a_c, {50, 92}, 30, 5);
  Mirrored(a_c, [&] { BatWing(a_c, {38, 46}, 36, Darker(stone, 0.2f), Hex(0x6a6a90)); });
  // Crouched on a plinth.
  Blob(a_c, RoundRect(26, 82, 48, 10, 3), Hex(0x6e6a7e), 3);
  Blob(a_c, Smooth({{34, 60}, {50, 52}, {66, 60}, {68, 82}, {50, 84}, {32, 82}}), stone, 3.5f);
  Mirrored(a_c, [&] {
    Blob(a_c, Ellipse({34, 76}, 9, 8), stone, 3);
    // Claw tips fall at x 30, 34 and 38, and mirrored at 70, 66 and 62. They are drawn after the
    // plinth and hang over its top edge at y 82.
    for (int i = 0; i < 3; ++i) Flat(a_c, Poly({{29.0f + i * 4, 83}, {31.0f + i * 4, 83}, {30.0f + i * 4, 87}}), Hex(0xe8e4f0), 1.5f);
  });
  // Horns and ears come before the head, whose fill then hides where they are attached.
  Mirrored(a_c, [&] { Blob(a_c, Horn({40, 26}, 6, {30, 8}, 3), Hex(0x5a5a78), 2.5f); });
  Mirrored(a_c, [&] { Blob(a_c, Poly({{34, 36}, {24, 30}, {34, 44}}), stone, 2.5f); });
  Blob(a_c, Smooth({{50, 22}, {66, 30}, {64, 50}, {50, 56}, {36, 50}, {34, 30}}), stone, 3.5f);
  EyePair(a_c, {43, 37}, 5, Hex(0xff7a2a), 0.4f);
  Grin(a_c, {40, 47}, {60, 47}, 3);
  // Cracks in the stone.
  InkLine(a_c, {{56, 62}, {60, 68}, {57, 74}}, 1.5f, Darker(stone, 0.4f));
}

// The body and head outlines are kept as named paths because each serves twice, first as the
// filled shape and then as the clip for its bandages.
void Mummy(Canvas& a_c) {
  const Color wrap = Hex(0xe6dcc0), dark = Hex(0xb8aa86);
  GroundShadow(a_c, {50, 92}, 24, 4);
  Blob(a_c, Capsule({43, 74}, {42, 90}, 6), wrap, 3);
  Blob(a_c, Capsule({57, 74}, {58, 90}, 6), wrap, 3);
  const Path body = RoundRect(34, 46, 32, 36, 10);
  Blob(a_c, body, wrap, 3.5f);
  // Arms reach forward.
  Blob(a_c, Capsule({38, 52}, {20, 58}, 5.5f), wrap, 3);
  Blob(a_c, Capsule({62, 52}, {80, 56}, 5.5f), wrap, 3);
  const Path head = Smooth({{50, 16}, {66, 24}, {66, 42}, {50, 50}, {34, 42}, {34, 24}});
  Blob(a_c, head, wrap, 3.5f);
  // Bandage strips, slanted a little each.
  a_c.PushClip(Path(body).AddRoundRect(34, 46, 32, 36, 10));
  // The strips run from x 30 to 70, past both sides of the body, and the clip trims them. Even
  // strips rise by 4 units and odd ones by 1, so they don't look ruled.
  for (int i = 0; i < 6; ++i) InkLine(a_c, {{30, 50.0f + i * 6}, {70, 46.0f + i * 6 + (i % 2) * 3}}, 1.5f, dark);
  a_c.PopClip();
  a_c.PushClip(head);
  // On the head even strips drop by 4 units and odd ones are level: the first goes from 20 to 24,
  // the second stays at 27.
  for (int i = 0; i < 5; ++i) InkLine(a_c, {{30, 20.0f + i * 7}, {70, 24.0f + i * 7 - (i % 2) * 4}}, 1.5f, dark);
  // Painted after the strips so the eye slot covers them, and still under the clip so it can't
  // spill past the head.
  a_c.Fill(Poly({{34, 30}, {66, 28}, {66, 38}, {34, 40}}), Hex(0x2a1b33));
  a_c.PopClip();
  // The eyes differ in size and height on purpose of the lopsided look, so they are placed one by
  // one instead of through Mirrored.
  GlowDot(a_c, {43, 34}, 3, Hex(0x6aff7a));
  GlowDot(a_c, {58, 33}, 2.2f, Hex(0x6aff7a));
  // A loose end fluttering.
  Flat(a_c, Path().MoveTo({62, 66}).QuadTo({74, 70}, {72, 82}).LineTo({68, 80}).QuadTo({68, 72}, {62, 70}).Close(), wrap, 2);
}

void Gryphon(Canvas& a_c) {
  const Color feather = Hex(0xf5f0e6), fur = Hex(0xd9a441), wing = Hex(0xa8703a);
  GroundShadow(a_c, {50, 92}, 34, 5);
  // A root at x 40 with a span of 38 puts the longest feather's tip at x 2, and its mirror image
  // at 98, just inside the design square.
  Mirrored(a_c, [&] { FeatherWing(a_c, {40, 50}, 38, wing); });
  Blob(a_c, Path().MoveTo({68, 76}).QuadTo({90, 80}, {88, 64}).LineTo({92, 60}).QuadTo({94, 86}, {66, 82}).Close(), fur, 2.5f);
  Blob(a_c, Ellipse({50, 72}, 20, 15), fur, 3.5f);
  for (float x : {38.0f, 62.0f}) {
    Blob(a_c, Capsule({x, 78}, {x, 90}, 5), fur, 3);
  }
  // Eagle talons in front.
  for (float x : {42.0f, 58.0f}) {
    Blob(a_c, Capsule({x, 66}, {x, 88}, 4), Hex(0xf0c040), 3);
    // The claw tips are spaced 3.5 apart but their bases only 3, so the toes fan out: for the leg
    // at 42 the tips are at 38.5, 42 and 45.5. They end at y 92, on the ground shadow's centre
    // line.
    for (int i = -1; i <= 1; ++i) Flat(a_c, Poly({{x + i * 3.0f - 1, 88}, {x + i * 3.0f + 1, 88}, {x + i * 3.5f, 92}}), kInk, 1);
  }
  Blob(a_c, Smooth({{50, 20}, {64, 30}, {64, 50}, {56, 62}, {44, 62}, {36, 50}, {36, 30}}), feather, 3.5f);
  Blob(a_c, Poly({{44, 24}, {48, 12}, {52, 22}, {58, 14}, {58, 28}}), feather, 2.5f);
  EyePair(a_c, {43, 38}, 5, Hex(0xffa81e), 0.35f);
  Blob(a_c, Path().MoveTo({43, 45}).QuadTo({50, 40}, {57, 45}).QuadTo({56, 54}, {50, 60}).QuadTo({46, 52}, {43, 45}).Close(), Hex(0xffc21e), 2.5f);
}

void Cerberus(Canvas& a_c) {
  const Color fur = Hex(0x5d4a66), muzzle = Hex(0x8a7494);
  GroundShadow(a_c, {50, 92}, 38, 5);
  Blob(a_c, Path().MoveTo({74, 70}).QuadTo({94, 66}, {90, 46}).QuadTo({88, 62}, {72, 64}).Close(), fur, 2.5f);
  Blob(a_c, Ellipse({50, 72}, 28, 16), fur, 3.5f);
  for (float x : {30.0f, 42.0f, 58.0f, 70.0f}) Blob(a_c, Capsule({x, 80}, {x, 90}, 5), fur, 3);
  // Each head is drawn around its own origin, the middle of the skull, then placed at p and scaled
  // by s. The Save and Restore pair keeps one head's transform from carrying over into the next.
  auto head = [&](Vec p, float s) {
    a_c.Save();
    a_c.Translate(p.x, p.y);
    a_c.Scale(s, s);
    Blob(a_c, Poly({{-12, -8}, {-16, -22}, {-4, -12}}), fur, 2.5f);
    Blob(a_c, Poly({{12, -8}, {16, -22}, {4, -12}}), fur, 2.5f);
    Blob(a_c, Circle({0, 0}, 14), fur, 3);
    Blob(a_c, Ellipse({0, 7}, 8, 6), muzzle, 2.5f);
    a_c.Fill(Ellipse({0, 4}, 3, 2), kInk);
    AngryEye(a_c, {-6, -3}, 4, Hex(0xff3a2a), 0.35f, 2);
    // Mirrored flips about x = 50, but the head's axis here is x = 0, so a plain negative scale
    // does the flip.
    a_c.Save();
    a_c.Scale(-1, 1);
    AngryEye(a_c, {-6, -3}, 4, Hex(0xff3a2a), 0.35f, 2);
    a_c.Restore();
    // The fangs reach y 14 and the collar, drawn after them, starts at 13, so it hides their very
    // tips.
    Flat(a_c, Poly({{-4, 10}, {-2.5f, 10}, {-3.2f, 14}}), Color{1, 1, 1, 1}, 1);
    Flat(a_c, Poly({{4, 10}, {2.5f, 10}, {3.2f, 14}}), Color{1, 1, 1, 1}, 1);
    // Spiked collar.
    Blob(a_c, RoundRect(-12, 13, 24, 5, 2.5f), Hex(0xc8303a), 2);
    for (int i = -1; i <= 1; ++i) Flat(a_c, Poly({{i * 7.0f - 2, 13}, {i * 7.0f + 2, 13}, {i * 7.0f, 9}}), Hex(0xdde3ee), 1.2f);
    a_c.Restore();
  };
  head({24, 50}, 0.9f);
  head({76, 50}, 0.9f);
  // Last and largest, so the middle head stays whole where the side heads' inner ears run into its
  // skull.
  head({50, 40}, 1.05f);
}

void Basilisk(Canvas& a_c) {
  const Color scale = Hex(0x4f8f3a), belly = Hex(0xe8d070);
  GroundShadow(a_c, {50, 92}, 36, 5);
  // Coils, back to front.
  const Path coil = SmoothOpen({{16, 84}, {30, 90}, {70, 90}, {86, 78}, {74, 64}, {40, 66}, {36, 52}, {50, 38}});
  a_c.Stroke(coil, 20, kInk);
  // 15 over 20 leaves 2.5 units of ink along each side of the coil.
  a_c.Stroke(coil, 15, scale);
  // The belly stripe is the same curve moved about 3.4 units. With its half width of 2.5 it stays
  // within the 7.5 units of scale colour on either side of the centre line.
  a_c.Stroke(coil.Transformed(Affine::Translate(1.5f, 3)), 5, belly);
  for (Vec p : {Vec{40, 88}, Vec{60, 88}, Vec{78, 72}, Vec{56, 66}}) Flat(a_c, Circle(p, 1.8f), Darker(scale, 0.3f), 0);
  // Crested head.
  Blob(a_c, Path().AddStar({50, 26}, 5, 14, 7, -kPi / 2), Hex(0xd8303a), 3);
  // Covers the lower part of the crest star, leaving its upper points standing above the head.
  Blob(a_c, Smooth({{50, 20}, {68, 28}, {66, 44}, {50, 50}, {34, 44}, {32, 28}}), scale, 3.5f);
  for (float x : {41.0f, 59.0f}) {
    GlowDot(a_c, {x, 33}, 4, Hex(0xffd83a));
    // The slit pupil must follow GlowDot, whose bright core would otherwise paint over it.
    a_c.Fill(Ellipse({x, 33}, 1.2f, 3.5f), kInk);
  }
  InkLine(a_c, {{34, 28}, {45, 31}}, 3);
  InkLine(a_c, {{66, 28}, {55, 31}}, 3);
  FangMouth(a_c, {50, 42}, 14, 3);
  // Both tongue strokes start at the same point and part towards x 46 and 54, which makes the
  // fork.
  a_c.Stroke(SmoothOpen({{50, 48}, {49, 54}, {46, 56}}), 1.8f, Hex(0xe03a5a));
  a_c.Stroke(SmoothOpen({{50, 48}, {51, 54}, {54, 56}}), 1.8f, Hex(0xe03a5a));
}

// The axe goes down before the body so that it stands behind the shoulder, and the right arm comes
// later to take hold of it.
void Minotaur(Canvas& a_c) {
  const Color fur = Hex(0x9a5a3a), skin = Hex(0xc47a4a);
  GroundShadow(a_c, {50, 92}, 32, 5);
  // Great axe behind on the right.
  Flat(a_c, RoundRect(78, 16, 4.5f, 74, 2), Hex(0x7a5030), 2.5f);
  Blob(a_c, Path().MoveTo({80, 20}).QuadTo({98, 24}, {96, 40}).QuadTo({88, 34}, {80, 38}).Close(), Hex(0xc9d3e6), 2.5f);
  Blob(a_c, Path().MoveTo({80, 20}).QuadTo({64, 24}, {66, 40}).QuadTo({72, 34}, {80, 38}).Close(), Hex(0xc9d3e6), 2.5f);
  Blob(a_c, Capsule({40, 76}, {38, 90}, 7), fur, 3);
  Blob(a_c, Capsule({60, 76}, {62, 90}, 7), fur, 3);
  Blob(a_c, Smooth({{30, 50}, {50, 46}, {70, 50}, {66, 78}, {50, 82}, {34, 78}}), skin, 3.5f);
  InkLine(a_c, {{50, 54}, {50, 64}}, 1.8f, Darker(skin, 0.35f));
  InkLine(a_c, {{40, 66}, {50, 68}, {60, 66}}, 1.8f, Darker(skin, 0.35f));
  Blob(a_c, RoundRect(34, 72, 32, 10, 3), Hex(0x5a3a2a), 3);
  Blob(a_c, Capsule({30, 54}, {22, 72}, 6.5f), skin, 3);
  // The hand ends at x 80, over the axe shaft at 78 to 82.5, so the arm seems to grip it. Move the
  // two together.
  Blob(a_c, Capsule({70, 54}, {80, 60}, 6.5f), skin, 3);
  Mirrored(a_c, [&] { Blob(a_c, Horn({38, 26}, 7, {14, 14}, -6), Hex(0xf1ead4), 2.5f); });
  Mirrored(a_c, [&] { Blob(a_c, Ellipse({31, 32}, 6, 3.5f), fur, 2.5f); });
  Blob(a_c, Smooth({{50, 18}, {64, 26}, {62, 44}, {50, 50}, {38, 44}, {36, 26}}), fur, 3.5f);
  EyePair(a_c, {43, 32}, 4.5f, Hex(0xff3a2a), 0.45f);
  Blob(a_c, Ellipse({50, 44}, 9, 6), Hex(0xd8a088), 2.5f);
  a_c.Fill(Ellipse({46.5f, 44}, 1.5f, 2), kInk);
  a_c.Fill(Ellipse({53.5f, 44}, 1.5f, 2), kInk);
  // With y pointing down, the arc from 0 to pi is the lower half of the ring, hanging to y 51.5
  // from a muzzle that ends at 50.
  a_c.Stroke(Path().ArcTo({50, 48}, 4, 3.5f, 0, kPi), 2.5f, Hex(0xffc93a));
}

void Dullahan(Canvas& a_c) {
  const Color steel = Hex(0x55668a), cape = Hex(0x3a2a5a);
  GroundShadow(a_c, {50, 92}, 28, 4);
  Blob(a_c, Poly({{34, 40}, {66, 40}, {78, 88}, {22, 88}}), cape, 3);
  Blob(a_c, Capsule({42, 74}, {41, 90}, 5.5f), steel, 3);
  Blob(a_c, Capsule({58, 74}, {59, 90}, 5.5f), steel, 3);
  Blob(a_c, RoundRect(34, 40, 32, 38, 8), steel, 3.5f, true);
  a_c.Stroke(Path().MoveTo({50, 44}).LineTo({50, 74}), 2, Darker(steel, 0.4f));
  Blob(a_c, Ellipse({34, 42}, 8, 6), Lighter(steel, 0.1f), 3);
  Blob(a_c, Ellipse({66, 42}, 8, 6), Lighter(steel, 0.1f), 3);
  // Ghost flame where the head should be.
  const Path flame = Path().MoveTo({42, 40}).QuadTo({38, 28}, {46, 22}).QuadTo({46, 30}, {50, 30}).QuadTo({50, 20}, {56, 14})
                         .QuadTo({56, 26}, {60, 28}).QuadTo({62, 36}, {58, 40}).Close();
  // The halo has no offset, so it glows evenly around the flame, and it goes first to stay behind
  // the fill.
  a_c.Shadow(flame, Hex(0x5affd0, 0.8f), 4);
  a_c.Fill(flame, Paint::Linear({0, 40}, {0, 14}, {{0, Hex(0xd8fff0)}, {1, Hex(0x3ad8b0)}}));
  // The helmeted head, carried under the left arm.
  Blob(a_c, Capsule({36, 50}, {26, 64}, 5), steel, 3);
  // Drawn over the arm before it, so the hand at (26, 64) disappears behind the helmet it carries.
  Blob(a_c, Smooth({{24, 56}, {34, 58}, {36, 70}, {24, 76}, {12, 70}, {14, 58}}), steel, 3, true);
  a_c.Fill(RoundRect(15, 64, 19, 4, 2), Hex(0x1a1226));
  a_c.Shadow(Circle({20, 66}, 1.8f), Hex(0x5affd0), 1.5f);
  a_c.Fill(Circle({20, 66}, 1.4f), Hex(0xd8fff0));
  a_c.Fill(Circle({28, 66}, 1.4f), Hex(0xd8fff0));
  Blob(a_c, Capsule({64, 50}, {74, 62}, 5), steel, 3);
  // Sword held down on the right.
  Flat(a_c, Poly({{73, 62}, {77, 62}, {77, 88}, {75, 92}, {73, 88}}), Hex(0xc9d3e6), 2.5f);
  // The guard comes after both blade and arm: it hides the blade's square top at y 62 and crosses
  // the hand.
  Flat(a_c, RoundRect(69, 59, 12, 4, 2), Hex(0xc8a030), 2.5f);
}

// Plain blocks that overlap or touch, with the limbs placed symmetrically about x = 50 by hand; a
// change on one side needs its twin on the other.
void Golem(Canvas& a_c) {
  const Color rock = Hex(0xa89a84), moss = Hex(0x6aa84a);
  GroundShadow(a_c, {50, 92}, 36, 5);
  Blob(a_c, RoundRect(32, 74, 14, 16, 3), rock, 3);
  Blob(a_c, RoundRect(54, 74, 14, 16, 3), rock, 3);
  Blob(a_c, RoundRect(26, 40, 48, 38, 8), rock, 3.5f);
  Blob(a_c, RoundRect(8, 42, 18, 20, 5), rock, 3);
  // The forearm starts at y 60, 2 units above the upper arm's end at 62, so no gap opens at the
  // elbow.
  Blob(a_c, RoundRect(10, 60, 16, 20, 5), rock, 3);
  Blob(a_c, RoundRect(74, 42, 18, 20, 5), rock, 3);
  Blob(a_c, RoundRect(74, 60, 16, 20, 5), rock, 3);
  Blob(a_c, RoundRect(36, 18, 28, 24, 6), rock, 3.5f);
  // Moss tufts and a glowing rune on the chest.
  for (Vec p : {Vec{30, 42}, Vec{38, 19}, Vec{76, 43}})
    Flat(a_c, Smooth({p, p + Vec{8, -2}, p + Vec{14, 1}, p + Vec{8, 4}}), moss, 2);
  const Path rune = Path().MoveTo({50, 50}).LineTo({58, 58}).LineTo({50, 66}).LineTo({42, 58}).Close();
  // Glow and line share one path, a diamond reaching 8 units from (50, 58), so the light always
  // follows the rune's shape.
  a_c.Shadow(rune, Hex(0x4ae0ff, 0.9f), 3);
  a_c.Stroke(rune, 2.5f, Hex(0xbaf6ff));
  InkLine(a_c, {{34, 70}, {40, 66}}, 1.5f, Darker(rock, 0.4f));
  InkLine(a_c, {{62, 46}, {66, 52}}, 1.5f, Darker(rock, 0.4f));
  // The eyes use the rune's glow colour, so both seem lit by the same force; recolour them
  // together.
  for (float x : {44.0f, 56.0f}) GlowDot(a_c, {x, 30}, 3, Hex(0x4ae0ff));
  InkLine(a_c, {{44, 37}, {56, 37}}, 2.5f);
}

}  // namespace art::monster
