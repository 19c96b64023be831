// The small fry of the first stages: round, friendly shapes with big eyes.

#include "art/MonsterParts.h"

namespace art::monster {

using namespace toon;

// The outline's points are mirrored by hand about x 50 (66 and 34, 84 and 16, 82 and 18), so a
// change on one side needs its partner changed too.
void Slime(Canvas& a_c) {
  const Color body = Hex(0x49c6f0);
  GroundShadow(a_c, {50, 90}, 34, 5);
  const Path blob = Smooth({{50, 26}, {66, 44}, {84, 66}, {82, 86}, {50, 90}, {18, 86}, {16, 66}, {34, 44}});
  Blob(a_c, blob, body, 3.5f, true);
  Blob(a_c, Ellipse({30, 86}, 7, 4), body, 2.5f);
  Eye(a_c, {40, 62}, 8, Hex(0x1e5fa8), {0.2f, 0.2f});
  Eye(a_c, {60, 62}, 8, Hex(0x1e5fa8), {0.2f, 0.2f});
  InkLine(a_c, {{44, 74}, {50, 78}, {56, 74}}, 2.5f);
  // The cheeks are partly transparent, so the body colour shows through the pink.
  a_c.Fill(Ellipse({31, 71}, 5, 3), Hex(0xff8fb0, 0.6f));
  a_c.Fill(Ellipse({69, 71}, 5, 3), Hex(0xff8fb0, 0.6f));
}

// Limbs come first, then the tunic over their upper ends, then ears and head.
void Goblin(Canvas& a_c) {
  const Color skin = Hex(0x7cc242), cloth = Hex(0x9a6a3a);
  GroundShadow(a_c, {50, 92}, 24, 4);
  Blob(a_c, Capsule({42, 76}, {40, 90}, 4.5f), skin, 3);
  Blob(a_c, Capsule({58, 76}, {60, 90}, 4.5f), skin, 3);
  Blob(a_c, Capsule({36, 62}, {26, 74}, 4), skin, 3);
  // Dagger in the right hand.
  a_c.Save();
  // The dagger's origin is the point where the right arm ends, so the weapon turns in the hand.
  // The blade runs up from there to y -20.
  a_c.Translate(74, 74);
  a_c.Rotate(-0.5f);
  Flat(a_c, Poly({{-2.5f, 0}, {2.5f, 0}, {0, -20}}), Hex(0xdde3ee), 2.5f);
  Flat(a_c, RoundRect(-6, -1, 12, 4, 2), Hex(0x7a5030), 2.5f);
  a_c.Restore();
  // Drawn after the dagger so that the hand closes over the hilt.
  Blob(a_c, Capsule({64, 62}, {74, 74}, 4), skin, 3);
  Blob(a_c, Poly({{38, 58}, {62, 58}, {68, 82}, {32, 82}}), cloth, 3);
  // At y 74 the slanting sides of the tunic are at x 34 and 66, so the belt runs exactly from edge
  // to edge.
  a_c.Stroke(Path().MoveTo({34, 74}).LineTo({66, 74}), 3, Hex(0x4a2a14));
  // Ears, then the big head.
  Mirrored(a_c, [&] { Blob(a_c, Poly({{32, 36}, {8, 24}, {30, 48}}), skin, 3); });
  // Hides the inner ends of the ears, at x 30 to 32, since the head reaches out to x 29.
  Blob(a_c, Ellipse({50, 40}, 21, 19), skin, 3.5f);
  EyePair(a_c, {42, 38}, 6.5f, Hex(0xffd23a), 0.35f);
  Blob(a_c, Ellipse({50, 46}, 4, 3), Darker(skin, 0.15f), 2);
  Path mouth;
  // Close draws the straight upper lip. The lower lip reaches y 54.5, half way to the control
  // point.
  mouth.MoveTo({40, 51}).QuadTo({50, 58}, {60, 51}).Close();
  Flat(a_c, mouth, Hex(0x4a1020), 2.5f);
  // The tip at y 55 pokes out below the lip, which is at about y 53.6 there.
  Flat(a_c, Poly({{53, 52}, {57, 51.5f}, {55, 55}}), Color{1, 1, 1, 1}, 1.2f);
}

// The club is drawn before the belly and the right arm, so both lie in front of it.
void Orc(Canvas& a_c) {
  const Color skin = Hex(0x8fa35a), cloth = Hex(0x7a4a2a);
  GroundShadow(a_c, {50, 92}, 32, 5);
  Blob(a_c, Capsule({38, 78}, {36, 90}, 7), skin, 3);
  Blob(a_c, Capsule({62, 78}, {64, 90}, 7), skin, 3);
  // Club raised on the right.
  a_c.Save();
  a_c.Translate(80, 60);
  a_c.Rotate(0.35f);
  Blob(a_c, Path().MoveTo({-3, 6}).LineTo({-7, -34}).QuadTo({0, -44}, {7, -34}).LineTo({3, 6}).Close(), Hex(0x9a6a3a), 3);
  // The sign of p.x picks the outward direction: the spike at (-6, -26) points to (-11, -28), the
  // one at (6, -30) to (11, -32).
  for (Vec p : {Vec{-6, -26}, Vec{6, -30}, Vec{-4, -16}}) Flat(a_c, Poly({p, p + Vec{p.x > 0 ? 5.0f : -5.0f, -2}, p + Vec{0, 4}}), Hex(0xdcd3c0), 2);
  a_c.Restore();
  Blob(a_c, Ellipse({50, 64}, 28, 20), skin, 3.5f);
  Blob(a_c, Poly({{30, 70}, {70, 70}, {66, 84}, {34, 84}}), cloth, 3);
  Blob(a_c, Capsule({24, 58}, {18, 76}, 6.5f), skin, 3);
  // Ends at (80, 64), just by the club's origin at (80, 60), to make the fist hold the handle.
  Blob(a_c, Capsule({76, 58}, {80, 64}, 6.5f), skin, 3);
  Mirrored(a_c, [&] { Blob(a_c, Poly({{34, 30}, {22, 24}, {32, 40}}), skin, 3); });
  Blob(a_c, Ellipse({50, 38}, 18, 16), skin, 3.5f);
  EyePair(a_c, {43, 34}, 5, Hex(0xff5a3a), 0.4f);
  Blob(a_c, Ellipse({50, 45}, 8, 5.5f), Hex(0xc7a070), 2.5f);
  a_c.Fill(Ellipse({47, 45}, 1.6f, 2.2f), kInk);
  a_c.Fill(Ellipse({53, 45}, 1.6f, 2.2f), kInk);
  InkLine(a_c, {{40, 52}, {50, 54}, {60, 52}}, 2.5f);
  // The tusks rise from y 53 to y 42, so they are drawn after the mouth and snout to stay in front
  // of them.
  Mirrored(a_c, [&] { Flat(a_c, Horn({41, 53}, 4, {38, 42}, -1), Hex(0xf4efe0), 2); });
}

// Crown and branches come before the trunk, which covers the places where they join it.
void Treant(Canvas& a_c) {
  const Color bark = Hex(0x8a5a34), leaf = Hex(0x57b04a);
  GroundShadow(a_c, {50, 92}, 34, 5);
  // Crown of leaves.
  for (auto [p, r] : {std::pair{Vec{30, 30}, 16.0f}, {Vec{70, 30}, 16.0f}, {Vec{50, 18}, 18.0f}, {Vec{38, 44}, 14.0f}, {Vec{62, 44}, 14.0f}})
    Blob(a_c, Circle(p, r), leaf, 3);
  // A lighter patch over the middle of the crown, where the leaf circles overlap, to give it
  // depth.
  Blob(a_c, Circle({50, 30}, 12), Lighter(leaf, 0.12f), 0);
  // Branch arms.
  Blob(a_c, Path().MoveTo({36, 58}).QuadTo({18, 56}, {10, 44}).LineTo({16, 42}).QuadTo({22, 52}, {36, 52}).Close(), bark, 3);
  Blob(a_c, Path().MoveTo({64, 58}).QuadTo({82, 60}, {90, 48}).LineTo({92, 54}).QuadTo({84, 66}, {64, 66}).Close(), bark, 3);
  // Trunk with roots.
  const Path trunk = Path().MoveTo({36, 40}).LineTo({64, 40}).QuadTo({64, 74}, {76, 90}).LineTo({58, 88}).LineTo({50, 92})
                         .LineTo({42, 88}).LineTo({24, 90}).QuadTo({36, 74}, {36, 40}).Close();
  // The branches end at x 36 and 64, right on the trunk's upper sides, so this outline closes the
  // joint.
  Blob(a_c, trunk, bark, 3.5f);
  InkLine(a_c, {{42, 74}, {44, 82}}, 2, Darker(bark, 0.35f));
  InkLine(a_c, {{58, 72}, {56, 84}}, 2, Darker(bark, 0.35f));
  // Glowing hollow eyes and a knot-hole mouth.
  for (float x : {43.0f, 57.0f}) {
    // Dark socket, glow, bright core, in that order; the socket drawn later would put the light
    // out.
    a_c.Fill(Ellipse({x, 54}, 5, 4), Hex(0x2a160a));
    a_c.Shadow(Circle({x, 54}, 2.5f), Hex(0xfff26a, 0.9f), 2);
    a_c.Fill(Circle({x, 54}, 2.2f), Hex(0xfff6a0));
  }
  // The inner ends are lower than the outer ones, 50 against 47, which gives the angry look.
  InkLine(a_c, {{37, 47}, {47, 50}}, 3);
  InkLine(a_c, {{63, 47}, {53, 50}}, 3);
  Flat(a_c, Ellipse({50, 66}, 6, 4), Hex(0x2a160a), 2);
}

// The tail and spear lie behind the body, and the frill lies behind the head.
void Lizardman(Canvas& a_c) {
  const Color scale = Hex(0x3fae86), belly = Hex(0xf1e0a8);
  GroundShadow(a_c, {50, 92}, 28, 4);
  // Tail curling to the left.
  Blob(a_c, Path().MoveTo({40, 78}).QuadTo({10, 88}, {8, 66}).QuadTo({14, 78}, {40, 70}).Close(), scale, 3);
  // Spear held upright on the right.
  Flat(a_c, RoundRect(76, 18, 4, 74, 2), Hex(0x9a6a3a), 2.5f);
  Flat(a_c, Poly({{78, 6}, {84, 20}, {78, 24}, {72, 20}}), Hex(0xdde3ee), 2.5f);
  Blob(a_c, Capsule({42, 78}, {40, 90}, 5), scale, 3);
  Blob(a_c, Capsule({58, 78}, {60, 90}, 5), scale, 3);
  // Covers the tail's root at x 40 and the tops of the legs.
  Blob(a_c, Ellipse({50, 66}, 16, 18), scale, 3.5f);
  Flat(a_c, Ellipse({50, 68}, 9, 13), belly, 2);
  // Each line reaches 6 to either side, inside the belly, which is still about 8 wide to each side
  // at y 62 and 74.
  for (float y : {62.0f, 68.0f, 74.0f}) InkLine(a_c, {{44, y}, {56, y}}, 1.5f, Darker(belly, 0.3f));
  Blob(a_c, Capsule({36, 58}, {30, 72}, 4), scale, 3);
  // Reaches x 76, the left edge of the spear's shaft, and is drawn over it as the holding hand.
  Blob(a_c, Capsule({64, 58}, {76, 56}, 4), scale, 3);
  // Head with a long snout and a frill.
  Blob(a_c, Poly({{38, 30}, {30, 18}, {44, 24}, {50, 14}, {56, 24}, {70, 18}, {62, 30}}), Hex(0xe8643a), 3);
  Blob(a_c, Smooth({{34, 36}, {50, 22}, {66, 36}, {62, 52}, {50, 56}, {38, 52}}), scale, 3.5f);
  Blob(a_c, Ellipse({50, 48}, 10, 7), Lighter(scale, 0.15f), 2.5f);
  a_c.Fill(Circle({46, 46}, 1.2f), kInk);
  a_c.Fill(Circle({54, 46}, 1.2f), kInk);
  for (float x : {40.0f, 60.0f}) {
    Flat(a_c, Circle({x, 36}, 6), Hex(0xffe04a), 2.5f);
    a_c.Fill(Ellipse({x, 36}, 1.6f, 5), kInk);
    // The highlight is up and to the left in both eyes, not mirrored, as if from one light. It
    // must follow the pupil.
    a_c.Fill(Circle({x - 2, 34}, 1.5f), Color{1, 1, 1, 1});
  }
  InkLine(a_c, {{42, 53}, {50, 55}, {58, 53}}, 2);
}

// The sword lies behind the bones, and the spine is drawn before the ribs that cross it.
void Skeleton(Canvas& a_c) {
  const Color bone = Hex(0xefe9d8);
  GroundShadow(a_c, {50, 92}, 26, 4);
  // Sword behind on the right.
  a_c.Save();
  a_c.Translate(76, 66);
  a_c.Rotate(0.3f);
  Flat(a_c, Poly({{-3, 0}, {3, 0}, {3, -34}, {0, -40}, {-3, -34}}), Hex(0xc9d3e6), 2.5f);
  Flat(a_c, RoundRect(-8, -1, 16, 4, 2), Hex(0x8a6a3a), 2.5f);
  a_c.Restore();
  Blob(a_c, Capsule({44, 74}, {42, 90}, 3), bone, 2.5f);
  Blob(a_c, Capsule({56, 74}, {58, 90}, 3), bone, 2.5f);
  Blob(a_c, Ellipse({50, 72}, 10, 5), bone, 2.5f);
  Blob(a_c, Capsule({50, 50}, {50, 70}, 3), bone, 2.5f);
  for (int i = 0; i < 3; ++i) {
    // Ribs sit at y 54, 59 and 64 and lose 1.5 at each end, so their widths are 24, 21 and 18.
    const float y = 54.0f + i * 5;
    Path rib;
    rib.MoveTo({38 + i * 1.5f, y + 3}).QuadTo({50, y - 4}, {62 - i * 1.5f, y + 3});
    // An open curve gets its outline by stroking wide ink first and then bone, which leaves 1.25
    // of ink on each side.
    a_c.Stroke(rib, 5, kInk);
    a_c.Stroke(rib, 2.5f, bone);
  }
  // Ends at (30, 68), where the shield drawn next covers the hand.
  Blob(a_c, Capsule({38, 52}, {30, 68}, 2.8f), bone, 2.5f);
  Blob(a_c, Capsule({62, 52}, {74, 64}, 2.8f), bone, 2.5f);
  // Round shield on the left arm.
  Blob(a_c, Circle({28, 70}, 12), Hex(0x8a5a3a), 3);
  Flat(a_c, Circle({28, 70}, 4), Hex(0xc9d3e6), 2);
  // Skull.
  Blob(a_c, Smooth({{50, 14}, {68, 22}, {70, 38}, {60, 46}, {58, 50}, {42, 50}, {40, 46}, {30, 38}, {32, 22}}), bone, 3.5f, true);
  for (float x : {42.0f, 58.0f}) {
    a_c.Fill(Ellipse({x, 33}, 6, 6.5f), Hex(0x2a1b33));
    a_c.Shadow(Circle({x, 34}, 2.5f), Hex(0xff3a3a, 0.9f), 2);
    a_c.Fill(Circle({x, 34}, 2), Hex(0xff8a6a));
  }
  a_c.Fill(Poly({{50, 39}, {47.5f, 43}, {52.5f, 43}}), kInk);
  // Four strokes at x 44, 48, 52 and 56 divide the jaw, x 42 to 58, into five teeth.
  for (int i = 0; i < 4; ++i) a_c.Stroke(Path().MoveTo({44 + i * 4.0f, 46}).LineTo({44 + i * 4.0f, 50}), 1.5f, kInk);
}

// The ground shadow is small and faint and lies at y 92, below the lowest hem point at y 86, so
// the figure seems to float.
void Ghost(Canvas& a_c) {
  const Color sheet = Hex(0xeef2ff);
  a_c.Shadow(Ellipse({50, 92}, 18, 3), Color{0.1f, 0.05f, 0.2f, 0.25f}, 3);
  a_c.Shadow(Circle({50, 50}, 34), Hex(0x9ab8ff, 0.45f), 8);
  Path body;
  // One cubic makes the dome, whose top is at y 22. The hem's controls lie above its points, so
  // each curve arches up between two hanging tips.
  body.MoveTo({24, 52}).CubicTo({22, 12}, {78, 12}, {76, 52}).LineTo({80, 80})
      .QuadTo({72, 74}, {66, 84}).QuadTo({58, 76}, {50, 86}).QuadTo({42, 76}, {34, 84}).QuadTo({28, 74}, {20, 80}).Close();
  Blob(a_c, body, sheet, 3.5f, true);
  Blob(a_c, Path().MoveTo({26, 54}).QuadTo({12, 56}, {10, 44}).QuadTo({20, 50}, {27, 46}).Close(), sheet, 3);
  Blob(a_c, Path().MoveTo({74, 54}).QuadTo({88, 56}, {90, 44}).QuadTo({80, 50}, {73, 46}).Close(), sheet, 3);
  a_c.Fill(Ellipse({41, 42}, 5, 7), kInk);
  a_c.Fill(Ellipse({59, 42}, 5, 7), kInk);
  // Both glints are shifted by (-1.5, -2.5) from their eye's centre, so the light comes from one
  // side.
  a_c.Fill(Circle({39.5f, 39.5f}, 1.8f), Color{1, 1, 1, 1});
  a_c.Fill(Circle({57.5f, 39.5f}, 1.8f), Color{1, 1, 1, 1});
  Flat(a_c, Ellipse({50, 56}, 5, 6), Hex(0x3a2050), 2.5f);
  a_c.Fill(Ellipse({34, 52}, 4, 2.5f), Hex(0xa8b8ff, 0.7f));
  a_c.Fill(Ellipse({66, 52}, 4, 2.5f), Hex(0xa8b8ff, 0.7f));
}

}  // namespace art::monster
