// Stage backdrops "bg/0" .. "bg/8", one per `ParamStage::m_BG`: the eight
// places of the stage cycle and Satan's realm. They are portrait pictures
// behind the enemy, so the middle is kept calm and the detail sits at the edges.

#include <cmath>
#include <cstdint>
#include <string>

#include "art/ArtFamilies.h"
#include "art/Toon.h"

namespace art {
namespace {

using namespace toon;

// Fixed scatter so that every render of a backdrop is the same picture.
class Scatter {
 public:
  // The seed is the whole state, so equal seeds give equal sequences. Adding or removing a draw
  // shifts every later value from the same Scatter and so changes the picture.
  explicit Scatter(uint32_t a_seed) : m_State(a_seed) {}
  // A linear congruential step that relies on unsigned arithmetic wrapping at 32 bits. The low 8
  // bits, the least random ones in such a generator, are dropped; the 24 that remain fit a float
  // exactly, so the result is at least 0 and stays below 1.
  float Next() {
    m_State = m_State * 1664525u + 1013904223u;
    return static_cast<float>(m_State >> 8) / static_cast<float>(1u << 24);
  }
  // Takes one step of the sequence and scales it: a Next() of 0.75 turns Range(-2, 2) into 1.
  float Range(float a_lo, float a_hi) { return a_lo + (a_hi - a_lo) * Next(); }

 private:
  uint32_t m_State;
};

// Fills the full width, 100 units, from the top down to a_h. The middle colour sits at 55% of the
// height, slightly below the centre.
void Sky(Canvas& a_c, float a_h, Color a_top, Color a_mid, Color a_bottom) {
  a_c.Fill(Path().AddRect(0, 0, 100, a_h), Paint::Linear({0, 0}, {0, a_h}, {{0, a_top}, {0.55f, a_mid}, {1, a_bottom}}));
}

// A band of rolling ground whose top wavers around a_y.
Path Hills(float a_y, float a_h, float a_amp, float a_phase, int a_humps) {
  // The outline runs from the bottom left corner up along the wavy top and down to the bottom
  // right corner, so the band is solid down to a_h and later layers must be drawn over it.
  Path p;
  p.MoveTo({0, a_h});
  const int n = 40;
  for (int i = 0; i <= n; ++i) {
    // Steps of 2.5 units across the width. a_humps counts half waves, so 3 gives one and a half
    // waves; y grows downwards, so a positive sine lifts the ground by up to a_amp.
    const float x = 100.0f * i / n;
    p.LineTo({x, a_y - a_amp * std::sin(a_phase + x / 100 * a_humps * kPi)});
  }
  p.LineTo({100, a_h});
  return p.Close();
}

Path Mountains(float a_base, std::initializer_list<Vec> a_peaks, float a_h) {
  // The outline starts and ends 5 units outside the picture, which keeps its vertical sides out of
  // sight. The peaks are joined in the order given, so they must run from left to right.
  std::vector<Vec> pts{{-5, a_h}, {-5, a_base}};
  for (Vec v : a_peaks) pts.push_back(v);
  pts.push_back({105, a_base});
  pts.push_back({105, a_h});
  return Poly(pts);
}

// The circles and the bar form one path that is filled once, so a translucent colour does not
// build up where they overlap. The bar reaches from 1.8 sizes left to 1.9 right, just as far as
// the side circles do.
void Cloud(Canvas& a_c, Vec a_p, float a_s, Color a_color) {
  Path p;
  p.AddCircle(a_p, a_s).AddCircle(a_p + Vec{a_s * 1.1f, a_s * 0.3f}, a_s * 0.8f).AddCircle(a_p + Vec{-a_s * 1.1f, a_s * 0.35f}, a_s * 0.7f);
  p.AddRoundRect(a_p.x - a_s * 1.8f, a_p.y + a_s * 0.2f, a_s * 3.7f, a_s * 0.8f, a_s * 0.4f);
  a_c.Fill(p, a_color);
}

// Each star takes its draws in a fixed order: x, y, radius, then opacity. Braced lists are
// evaluated left to right, so the position does not depend on the compiler.
void Stars(Canvas& a_c, float a_h, int a_count, uint32_t a_seed) {
  Scatter s(a_seed);
  for (int i = 0; i < a_count; ++i) {
    const Vec p{s.Range(0, 100), s.Range(0, a_h)};
    const float r = s.Range(0.2f, 0.6f);
    a_c.Fill(Circle(p, r), Color{1, 1, 0.9f, s.Range(0.4f, 0.9f)});
  }
}

// Stacks three triangles from the tip down, each starting a quarter of the height lower and wider
// than the last. For a height of 24 the half widths are about 5.5, 7.8 and 10. The lowest one ends
// 5% of the height above a_foot, and the trunk, drawn last, closes that gap.
void Pine(Canvas& a_c, Vec a_foot, float a_h, Color a_color, bool a_snow = false) {
  const float w = a_h * 0.42f;
  for (int i = 0; i < 3; ++i) {
    const float top = a_foot.y - a_h + i * a_h * 0.25f, bottom = top + a_h * 0.45f;
    const float hw = w * (0.55f + i * 0.22f);
    a_c.Fill(Poly({{a_foot.x, top}, {a_foot.x + hw, bottom}, {a_foot.x - hw, bottom}}), a_color);
    // The cap is 0.4 of the tier's half width at a depth where the tier itself has reached only
    // about 0.36, so the snow overhangs the branches a little.
    if (a_snow) a_c.Fill(Poly({{a_foot.x, top}, {a_foot.x + hw * 0.4f, top + a_h * 0.16f}, {a_foot.x - hw * 0.4f, top + a_h * 0.16f}}), Hex(0xf4f8ff));
  }
  a_c.Fill(Path().AddRect(a_foot.x - a_h * 0.04f, a_foot.y - a_h * 0.1f, a_h * 0.08f, a_h * 0.1f), Darker(a_color, 0.3f));
}

void Meadow(Canvas& a_c) {
  // FitWidth gives the height of a space 100 units wide. Horizontal positions are therefore plain
  // units, while vertical ones are mostly fractions of h, and layers are painted from back to
  // front.
  const float h = FitWidth(a_c);
  Sky(a_c, h, Hex(0x5ab0f0), Hex(0xa8dcff), Hex(0xe8f6ff));
  a_c.Fill(Circle({80, h * 0.12f}, 9), Paint::Radial({80, h * 0.12f}, 18, {{0, Hex(0xfffbe0)}, {0.5f, Hex(0xfff3b0)}, {1, Hex(0xfff3b0, 0)}}));
  Cloud(a_c, {22, h * 0.14f}, 6, Color{1, 1, 1, 0.9f});
  Cloud(a_c, {70, h * 0.28f}, 4.5f, Color{1, 1, 1, 0.8f});
  a_c.Fill(Mountains(h * 0.55f, {{20, h * 0.42f}, {38, h * 0.5f}, {62, h * 0.38f}, {88, h * 0.48f}}, h), Hex(0x9ac8e0));
  a_c.Fill(Hills(h * 0.6f, h, 3, 0.5f, 3), Hex(0x8fd06a));
  a_c.Fill(Hills(h * 0.7f, h, 2.5f, 2.0f, 2), Hex(0x6cbc4e));
  a_c.Fill(Path().AddRect(0, h * 0.8f, 100, h * 0.2f), Paint::Linear({0, h * 0.8f}, {0, h}, {{0, Hex(0x5aaa44)}, {1, Hex(0x3f8a36)}}));
  Scatter s(11);
  for (int i = 0; i < 26; ++i) {
    // The range starts above the foreground's edge at 0.8 h, so some flowers stand on the hill
    // behind it.
    const Vec p{s.Range(0, 100), s.Range(h * 0.74f, h * 0.98f)};
    const Color petal = (i % 3 == 0) ? Hex(0xfff27a) : (i % 3 == 1) ? Hex(0xffffff) : Hex(0xff9ac0);
    a_c.Fill(Circle(p, 1.1f), petal);
    a_c.Fill(Circle(p, 0.45f), Hex(0xffb03a));
  }
  // A tree at each side frames the fight.
  for (float x : {6.0f, 94.0f}) {
    a_c.Fill(RoundRect(x - 2, h * 0.6f, 4, h * 0.15f, 1), Hex(0x7a5030));
    // The smaller crown circle is shifted 6 units towards the middle on either side, which makes
    // the two trees mirror each other.
    a_c.Fill(Path().AddCircle({x, h * 0.57f}, 10).AddCircle({x + (x < 50 ? 6.0f : -6.0f), h * 0.62f}, 7), Hex(0x3f9a3e));
  }
}

void Desert(Canvas& a_c) {
  const float h = FitWidth(a_c);
  Sky(a_c, h, Hex(0xf09a4a), Hex(0xf8c878), Hex(0xffe8b0));
  a_c.Fill(Circle({30, h * 0.2f}, 12), Paint::Radial({30, h * 0.2f}, 24, {{0, Hex(0xfffae0)}, {0.45f, Hex(0xfff0a0)}, {1, Hex(0xfff0a0, 0)}}));
  a_c.Fill(Hills(h * 0.56f, h, 4, 1.0f, 2), Hex(0xe8b070));
  // Broken pillars of an old temple.
  for (auto [x, top] : {std::pair{12.0f, 0.36f}, {24.0f, 0.46f}, {78.0f, 0.4f}, {90.0f, 0.5f}}) {
    // Whatever its top, a pillar ends at 0.62 h, on the dune already drawn behind it: a top of
    // 0.36 gives a height of 0.26 h, a top of 0.5 only 0.12 h.
    a_c.Fill(Path().AddRect(x - 3, h * top, 6, h * (0.62f - top)), Hex(0xc88a5a));
    a_c.Fill(Path().AddRect(x - 4, h * top - 1.5f, 8, 2), Hex(0xa8704a));
    a_c.Fill(Path().AddRect(x - 1, h * top + 1, 1.2f, h * (0.6f - top)), Hex(0xb07a4e));
  }
  a_c.Fill(Hills(h * 0.66f, h, 3, 3.0f, 3), Hex(0xf0c080));
  a_c.Fill(Hills(h * 0.8f, h, 2, 0.3f, 2), Paint::Linear({0, h * 0.78f}, {0, h}, {{0, Hex(0xf6d094)}, {1, Hex(0xd8a060)}}));
  Scatter s(21);
  for (int i = 0; i < 14; ++i) {
    const Vec p{s.Range(0, 100), s.Range(h * 0.82f, h * 0.98f)};
    a_c.Fill(Ellipse(p, s.Range(1, 2.5f), 0.6f), Hex(0xc08850, 0.6f));
  }
}

void Cave(Canvas& a_c) {
  const float h = FitWidth(a_c);
  Sky(a_c, h, Hex(0x1e1430), Hex(0x3a2a4a), Hex(0x2a1e30));
  // The gradient has the same radii as the ellipse and is fully transparent there, so the glow has
  // no visible rim.
  a_c.Fill(Ellipse({50, h * 0.5f}, 40, h * 0.3f), Paint::Radial({50, h * 0.5f}, 40, h * 0.3f, {{0, Hex(0x6a4a7a, 0.6f)}, {1, Hex(0x6a4a7a, 0)}}));
  Scatter s(31);
  // Stalactites from the ceiling, stalagmites from the floor.
  for (int i = 0; i < 12; ++i) {
    // Spikes hang about 9 units apart with up to 2 units of jitter. Numbers 4 to 7, around x = 36
    // to 63, are halved to between 4 and 12 units, which leaves the middle open.
    const float x = i * 9.0f + s.Range(-2, 2), len = s.Range(8, 24) * ((i > 3 && i < 8) ? 0.5f : 1.0f);
    a_c.Fill(Poly({{x - 4, -1}, {x + 4, -1}, {x, len}}), Hex(0x4a3658));
  }
  a_c.Fill(Hills(h * 0.74f, h, 2, 1.0f, 3), Hex(0x3a2a40));
  for (int i = 0; i < 7; ++i) {
    // The position is drawn first because the height depends on it: between x = 30 and 70 a
    // stalagmite shrinks to 0.4 of its drawn height.
    const float x = s.Range(0, 100), hh = s.Range(6, 16) * ((x > 30 && x < 70) ? 0.4f : 1.0f);
    a_c.Fill(Poly({{x - 4, h * 0.8f}, {x + 4, h * 0.8f}, {x, h * 0.8f - hh}}), Hex(0x4a3658));
  }
  a_c.Fill(Path().AddRect(0, h * 0.8f, 100, h * 0.2f), Paint::Linear({0, h * 0.8f}, {0, h}, {{0, Hex(0x4a3a50)}, {1, Hex(0x241a2a)}}));
  // Glowing crystals.
  for (auto [p, col] : {std::pair{Vec{10, 0.78f}, Hex(0x5ae0ff)}, {Vec{88, 0.76f}, Hex(0xc070ff)}, {Vec{80, 0.9f}, Hex(0x5ae0ff)}, {Vec{18, 0.92f}, Hex(0xc070ff)}}) {
    // The table holds y as a fraction of the height, so it is scaled here before the crystal's
    // unit offsets are added.
    const Vec c{p.x, h * p.y};
    const Path crystal = Poly({c + Vec{-3, 0}, c + Vec{-2, -7}, c + Vec{0, -11}, c + Vec{2, -7}, c + Vec{3, 0}});
    a_c.Shadow(crystal, WithAlpha(col, 0.8f), 4);
    a_c.Fill(crystal, Lighter(col, 0.3f));
  }
}

void Castle(Canvas& a_c) {
  const float h = FitWidth(a_c);
  Sky(a_c, h, Hex(0x0e0f2e), Hex(0x2a2a60), Hex(0x4a3a70));
  Stars(a_c, h * 0.5f, 60, 41);
  a_c.Fill(Circle({72, h * 0.16f}, 11), Paint::Radial({72, h * 0.16f}, 22, {{0, Hex(0xfffbe0)}, {0.5f, Hex(0xf0f0c0)}, {1, Hex(0xf0f0c0, 0)}}));
  a_c.Fill(Circle({72, h * 0.16f}, 9), Hex(0xfff8d8));
  const Color stone = Hex(0x1e1a38);
  // Castle silhouette on a hill.
  a_c.Fill(Hills(h * 0.62f, h, 3, 0.8f, 2), Hex(0x221e40));
  for (auto [x, w, top] : {std::tuple{20.0f, 10.0f, 0.34f}, {36.0f, 8.0f, 0.42f}, {64.0f, 8.0f, 0.4f}, {80.0f, 11.0f, 0.3f}}) {
    // Towers, roofs, wall and battlements share one opaque colour, so their overlaps merge into a
    // single silhouette. The tower feet at 0.64 h match the bottom of the wall.
    a_c.Fill(Path().AddRect(x - w / 2, h * top, w, h * (0.64f - top)), stone);
    a_c.Fill(Poly({{x - w / 2 - 1.5f, h * top}, {x + w / 2 + 1.5f, h * top}, {x, h * top - w * 1.2f}}), stone);
    a_c.Fill(RoundRect(x - 1, h * top + 5, 2, 3.5f, 1), Hex(0xffd86a, 0.9f));
  }
  a_c.Fill(Path().AddRect(20, h * 0.5f, 60, h * 0.14f), stone);
  for (int i = 0; i < 10; ++i) a_c.Fill(Path().AddRect(20 + i * 6.0f, h * 0.5f - 2, 3, 2), stone);
  a_c.Fill(Path().AddRect(0, h * 0.76f, 100, h * 0.24f), Paint::Linear({0, h * 0.76f}, {0, h}, {{0, Hex(0x2a2448)}, {1, Hex(0x14122a)}}));
  // Graves at the front edges.
  for (float x : {8.0f, 90.0f}) a_c.Fill(RoundRect(x - 3, h * 0.8f, 6, 8, 3), Hex(0x4a4670));
  for (float x : {8.0f, 90.0f}) a_c.Fill(Path().AddRect(x - 0.5f, h * 0.81f, 1, 4).AddRect(x - 2, h * 0.82f, 4, 1), Hex(0x2a2648));
}

void Forest(Canvas& a_c) {
  const float h = FitWidth(a_c);
  Sky(a_c, h, Hex(0x2a6a5a), Hex(0x6ab090), Hex(0xb8e0b0));
  // Light shafts through the canopy.
  for (float x : {30.0f, 55.0f, 72.0f})
    a_c.Fill(Poly({{x, 0}, {x + 6, 0}, {x + 18, h * 0.8f}, {x + 6, h * 0.8f}}), Color{1, 1, 0.85f, 0.12f});
  Scatter s(51);
  // Layers go from far to near: the colour mix moves through 0, 0.5 and 1, the feet sink by 0.08
  // h, and the trees grow by 6 units a layer, from 22 to 34 units up to 34 to 46.
  for (int layer = 0; layer < 3; ++layer) {
    const Color col = Mix(Hex(0x5a9a7a), Hex(0x1e5a3a), layer / 2.0f);
    const float foot = h * (0.6f + layer * 0.08f);
    for (int i = 0; i < 8; ++i) {
      float x = s.Range(-5, 105);
      // In the nearest layer a tree that lands in the middle half is moved 25 units outwards, so x
      // = 40 becomes 15 and x = 60 becomes 85.
      if (layer == 2 && x > 25 && x < 75) x = x < 50 ? x - 25 : x + 25;
      Pine(a_c, {x, foot}, s.Range(22, 34) + layer * 6, col);
    }
  }
  a_c.Fill(Path().AddRect(0, h * 0.78f, 100, h * 0.22f), Paint::Linear({0, h * 0.78f}, {0, h}, {{0, Hex(0x3a7a3a)}, {1, Hex(0x1e4a26)}}));
  for (int i = 0; i < 10; ++i) {
    const Vec p{s.Range(0, 100), s.Range(h * 0.8f, h * 0.98f)};
    a_c.Fill(Ellipse(p, 2, 1.2f), Hex(0x5aa04a));
  }
  // Mushrooms at the edges.
  for (float x : {10.0f, 88.0f}) {
    a_c.Fill(RoundRect(x - 1.2f, h * 0.83f, 2.4f, 4, 1), Hex(0xf4ead0));
    a_c.Fill(Ellipse({x, h * 0.83f}, 4, 2.5f), Hex(0xe8473f));
    a_c.Fill(Circle({x - 1.5f, h * 0.825f}, 0.7f), Color{1, 1, 1, 1});
  }
}

void Snow(Canvas& a_c) {
  const float h = FitWidth(a_c);
  Sky(a_c, h, Hex(0x7aa8d8), Hex(0xbcd8f0), Hex(0xeaf4ff));
  a_c.Fill(Mountains(h * 0.56f, {{14, h * 0.3f}, {34, h * 0.44f}, {56, h * 0.26f}, {80, h * 0.4f}, {96, h * 0.32f}}, h), Hex(0x9ab8d8));
  for (Vec peak : {Vec{14, h * 0.3f}, Vec{56, h * 0.26f}, Vec{80, h * 0.4f}, Vec{96, h * 0.32f}}) {
    // A snow cap with a jagged lower edge. The peaks in this loop repeat positions from the
    // Mountains call above, so moving a mountain means moving its cap too. The peak at x = 34 has
    // none.
    a_c.Fill(Poly({peak, peak + Vec{3.2f, 7}, peak + Vec{1.4f, 5.5f}, peak + Vec{0, 7.5f}, peak + Vec{-1.4f, 5.5f}, peak + Vec{-3.2f, 7}}),
             Hex(0xf4f8ff));
  }
  a_c.Fill(Hills(h * 0.64f, h, 3, 1.2f, 2), Hex(0xdce8f8));
  for (float x : {6.0f, 16.0f, 86.0f, 96.0f}) Pine(a_c, {x, h * 0.74f}, 24, Hex(0x2a5a5a), true);
  a_c.Fill(Hills(h * 0.76f, h, 2, 0.2f, 3), Paint::Linear({0, h * 0.74f}, {0, h}, {{0, Hex(0xffffff)}, {1, Hex(0xc8dcf0)}}));
  Scatter s(61);
  for (int i = 0; i < 50; ++i) a_c.Fill(Circle({s.Range(0, 100), s.Range(0, h)}, s.Range(0.3f, 0.8f)), Color{1, 1, 1, 0.85f});
}

void Volcano(Canvas& a_c) {
  const float h = FitWidth(a_c);
  Sky(a_c, h, Hex(0x3a0e1e), Hex(0x9a2a2a), Hex(0xf07a3a));
  // The volcano, its lava and smoke.
  const Path cone = Poly({{-10, h * 0.66f}, {38, h * 0.26f}, {62, h * 0.26f}, {110, h * 0.66f}});
  a_c.Fill(Ellipse({50, h * 0.2f}, 22, 10), Color{0.2f, 0.1f, 0.12f, 0.6f});
  a_c.Fill(Ellipse({40, h * 0.12f}, 16, 8), Color{0.2f, 0.1f, 0.12f, 0.45f});
  // The glow is as wide as the crater, 12 units to either side of x = 50. The cone is filled after
  // it and hides the lower half, so the light appears to rise from behind the rim.
  a_c.Shadow(Ellipse({50, h * 0.26f}, 12, 3), Hex(0xff8a2a, 0.9f), 5);
  a_c.Fill(cone, Hex(0x3a1a22));
  a_c.Fill(Poly({{46, h * 0.26f}, {54, h * 0.26f}, {58, h * 0.4f}, {52, h * 0.5f}, {54, h * 0.62f}, {48, h * 0.62f}, {48, h * 0.46f}, {44, h * 0.38f}}),
           Paint::Linear({0, h * 0.26f}, {0, h * 0.62f}, {{0, Hex(0xffe06a)}, {1, Hex(0xff4a1a)}}));
  a_c.Fill(Hills(h * 0.72f, h, 2.5f, 0.4f, 3), Hex(0x2a1218));
  a_c.Fill(Path().AddRect(0, h * 0.8f, 100, h * 0.2f), Paint::Linear({0, h * 0.8f}, {0, h}, {{0, Hex(0x3a1a1e)}, {1, Hex(0x1a0a0e)}}));
  // Lava cracks in the foreground ground and drifting embers.
  for (auto line : {std::vector<Vec>{{0, h * 0.88f}, {10, h * 0.86f}, {20, h * 0.9f}}, std::vector<Vec>{{80, h * 0.9f}, {90, h * 0.87f}, {100, h * 0.89f}}}) {
    // A wide half-transparent stroke under a thin bright one makes the crack glow along its edges.
    a_c.Stroke(SmoothOpen(line), 2.5f, Hex(0xff6a2a, 0.5f));
    a_c.Stroke(SmoothOpen(line), 1, Hex(0xffd06a));
  }
  Scatter s(71);
  for (int i = 0; i < 30; ++i) a_c.Fill(Circle({s.Range(0, 100), s.Range(h * 0.1f, h * 0.8f)}, s.Range(0.3f, 0.8f)), Hex(0xffb04a, s.Range(0.5f, 1)));
}

void SkyRuins(Canvas& a_c) {
  const float h = FitWidth(a_c);
  Sky(a_c, h, Hex(0x4a2a7a), Hex(0xd86a9a), Hex(0xffc08a));
  Stars(a_c, h * 0.25f, 20, 81);
  a_c.Fill(Circle({50, h * 0.5f}, 14), Paint::Radial({50, h * 0.5f}, 28, {{0, Hex(0xfff0c0)}, {0.5f, Hex(0xffb08a, 0.8f)}, {1, Hex(0xffb08a, 0)}}));
  Cloud(a_c, {18, h * 0.58f}, 5, Hex(0xffd8e0, 0.7f));
  Cloud(a_c, {84, h * 0.52f}, 6, Hex(0xffd8e0, 0.7f));
  // Floating islands with columns.
  for (auto [c, w] : {std::pair{Vec{16, 0.3f}, 14.0f}, {Vec{84, 0.26f}, 16.0f}}) {
    const Vec p{c.x, h * c.y};
    // The island's depth scales with its half width w: for w = 14 the lowest point is 18.2 units
    // below the top.
    a_c.Fill(Poly({p + Vec{-w, 0}, p + Vec{w, 0}, p + Vec{w * 0.4f, w * 0.9f}, p + Vec{0, w * 1.3f}, p + Vec{-w * 0.5f, w * 0.8f}}), Hex(0x5a3a6a));
    a_c.Fill(Path().AddRect(p.x - w, p.y - 1.5f, w * 2, 2), Hex(0x7ac070));
    // The columns run from 12 units to 1 unit above the island's top. They overlap the beam above
    // and the turf below by half a unit, so no gap shows at either end.
    for (float dx : {-w * 0.55f, 0.0f, w * 0.55f}) a_c.Fill(Path().AddRect(p.x + dx - 1.3f, p.y - 12, 2.6f, 11), Hex(0xf0d8e8));
    a_c.Fill(Path().AddRect(p.x - w * 0.75f, p.y - 13.5f, w * 1.5f, 2), Hex(0xf0d8e8));
  }
  a_c.Fill(Hills(h * 0.74f, h, 2, 1.5f, 2), Hex(0x6a3a6a));
  a_c.Fill(Path().AddRect(0, h * 0.8f, 100, h * 0.2f), Paint::Linear({0, h * 0.8f}, {0, h}, {{0, Hex(0xb87aa0)}, {1, Hex(0x5a3a6a)}}));
  // Old paving in perspective.
  for (int i = 0; i < 6; ++i) {
    const float y = h * (0.82f + i * 0.03f);
    a_c.Stroke(Path().MoveTo({0, y}).LineTo({100, y}), 0.5f, Color{1, 1, 1, 0.15f});
  }
}

void DemonRealm(Canvas& a_c) {
  const float h = FitWidth(a_c);
  Sky(a_c, h, Hex(0x08040e), Hex(0x2a0a2a), Hex(0x6a0e1e));
  Stars(a_c, h * 0.4f, 30, 91);
  a_c.Shadow(Circle({50, h * 0.2f}, 13), Hex(0xff2a3a, 0.8f), 8);
  a_c.Fill(Circle({50, h * 0.2f}, 12), Paint::Radial({46, h * 0.18f}, 16, {{0, Hex(0xff8a6a)}, {1, Hex(0xa0101e)}}));
  // Spired gate behind the throne.
  const Color black = Hex(0x120812);
  for (auto [x, top] : {std::pair{8.0f, 0.3f}, {22.0f, 0.4f}, {78.0f, 0.4f}, {92.0f, 0.3f}}) {
    a_c.Fill(Poly({{x - 5, h * 0.7f}, {x - 3, h * top + 8}, {x, h * top}, {x + 3, h * top + 8}, {x + 5, h * 0.7f}}), black);
  }
  a_c.Fill(Path().AddRect(0, h * 0.6f, 100, h * 0.1f), Hex(0x1e0a1a));
  // A quadratic curve passes only halfway to its control point here, so the arch peaks at 0.52 h,
  // not at 0.44 h.
  a_c.Fill(Path().MoveTo({22, h * 0.6f}).QuadTo({50, h * 0.44f}, {78, h * 0.6f}).Close(), Hex(0x1e0a1a));
  // Flames along the horizon.
  Scatter s(92);
  for (int i = 0; i < 14; ++i) {
    const float x = i * 7.5f + s.Range(-2, 2), fh = s.Range(5, 12);
    const Path flame = Path().MoveTo({x - 3, h * 0.7f}).QuadTo({x - 3, h * 0.7f - fh * 0.6f}, {x, h * 0.7f - fh}).QuadTo({x + 3, h * 0.7f - fh * 0.6f}, {x + 3, h * 0.7f}).Close();
    // The gradient runs upwards from the base and is built for each flame, because its end must
    // match that flame's height for the tip to fade out.
    a_c.Fill(flame, Paint::Linear({0, h * 0.7f}, {0, h * 0.7f - fh}, {{0, Hex(0xffd06a)}, {0.5f, Hex(0xff4a1a)}, {1, Hex(0xa0101e, 0.2f)}}));
  }
  a_c.Fill(Path().AddRect(0, h * 0.7f, 100, h * 0.3f), Paint::Linear({0, h * 0.7f}, {0, h}, {{0, Hex(0x3a0a1e)}, {1, Hex(0x0a0408)}}));
  for (int i = 0; i < 25; ++i) a_c.Fill(Circle({s.Range(0, 100), s.Range(h * 0.3f, h * 0.95f)}, s.Range(0.3f, 0.7f)), Hex(0xff6a3a, s.Range(0.4f, 0.9f)));
}

}  // namespace

void AddBackdropArt(SpriteTable& a_table) {
  // The position in this array is the number in the sprite id, so "bg/3" is Castle. Reordering the
  // entries changes which picture a stage gets, and the loop's limit of 9 must match the array's
  // length.
  void (*const draw[])(Canvas&) = {Meadow, Desert, Cave, Castle, Forest, Snow, Volcano, SkyRuins, DemonRealm};
  for (int i = 0; i < 9; ++i) a_table.Add("bg/" + std::to_string(i), draw[i]);
}

}  // namespace art
