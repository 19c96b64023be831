// The title logo: PELORIX in fat, rounded letters, the I drawn as a sword.
// Every letter is a set of pen strokes along centre lines; each layer (shadow,
// ink, rim, fill) is the same strokes with a wider or narrower pen, so the
// outline keeps one thickness all round and overlapping strokes merge without
// seams. All layers of one kind go down before the next kind, which lets the
// ink of neighbouring letters run together into one outline around the word.

#include <algorithm>
#include <vector>

#include "art/ArtFamilies.h"
#include "art/Stroker.h"
#include "art/Toon.h"

namespace art {
namespace {

using namespace toon;

constexpr float kCap = 100;            // centre lines run from y 0 to the baseline at kCap
constexpr float kPen = 30;             // letter stroke
constexpr float kInk = 8;              // dark outline around it
constexpr float kRim = 3;              // light rim between outline and fill
constexpr float kGap = 5;              // between the pens of neighbouring letters
constexpr float kBoxW = 560, kBoxH = 220;  // the picture's design box

const Color kOutline = Hex(0x1e1030);
const Color kRimColor = Hex(0xfff4d6);
const Color kShade = Hex(0xc8361f);

Path Segment(Vec a_from, Vec a_to) { return Path().MoveTo(a_from).LineTo(a_to); }

// The round part of P and R: from the stem's top out and back to the stem at a_bottom.
void Bowl(Path& a_p, float a_bottom, float a_reach) {
  const float r = a_bottom / 2;
  a_p.MoveTo({0, 0}).LineTo({a_reach - r, 0}).ArcTo({a_reach - r, r}, r, r, -kPi / 2, kPi / 2).LineTo({0, a_bottom});
}

struct Letter {
  Path centre;                 // empty for the sword
  float left = 0, right = 0;   // ink-free extent in x of the centre lines
  float tilt = 0, lift = 0;    // a little bounce so the word looks lively
};

std::vector<Letter> Word() {
  std::vector<Letter> word;
  auto add = [&](Path a_centre, float a_width, float a_tilt, float a_lift) {
    word.push_back({std::move(a_centre), 0, a_width, a_tilt, a_lift});
  };
  Path p = Segment({0, 0}, {0, kCap});
  Bowl(p, kCap * 0.56f, 56);
  add(p, 56, -0.06f, 2);
  Path e = Segment({0, 0}, {0, kCap});
  e.MoveTo({0, 0}).LineTo({44, 0});
  e.MoveTo({0, kCap / 2}).LineTo({36, kCap / 2});
  e.MoveTo({0, kCap}).LineTo({44, kCap});
  add(e, 44, 0.04f, -3);
  Path l = Segment({0, 0}, {0, kCap});
  l.MoveTo({0, kCap}).LineTo({42, kCap});
  add(l, 42, -0.03f, 3);
  add(Path().AddEllipse({38, kCap / 2}, 38, kCap / 2), 76, 0.03f, -4);
  Path r = Segment({0, 0}, {0, kCap});
  Bowl(r, kCap * 0.54f, 54);
  r.MoveTo({24, kCap * 0.54f}).LineTo({56, kCap});
  add(r, 56, -0.04f, 2);
  word.push_back({Path(), -30 + kPen / 2, 30 - kPen / 2, 0.02f, -4});  // the sword
  Path x = Segment({0, 0}, {58, kCap});
  x.MoveTo({58, 0}).LineTo({0, kCap});
  add(x, 58, 0.05f, 1);
  return word;
}

// Where each letter goes: its map from centre-line units to the design box.
std::vector<Affine> Layout(const std::vector<Letter>& a_word) {
  float width = 0;
  for (const Letter& l : a_word) width += l.right - l.left + kPen;
  width += kGap * (a_word.size() - 1) + 2 * kInk;
  // Room below for the shadow; the box keeps the word centred either way.
  const float height = kCap + kPen + 2 * kInk + 24;
  const float s = std::min((kBoxW - 24) / width, (kBoxH - 12) / height);
  const float top = (kBoxH - height * s) / 2 + (kInk + kPen / 2 + 6) * s;
  std::vector<Affine> maps;
  float x = (kBoxW - width * s) / 2 + (kInk + kPen / 2) * s;
  for (const Letter& l : a_word) {
    const float mid = (l.left + l.right) / 2;
    const Affine place = Affine::Translate(x + (mid - l.left) * s, top + (kCap / 2 + l.lift) * s)
                             .Then(Affine::Scaling(s, s))
                             .Then(Affine::Rotation(l.tilt))
                             .Then(Affine::Translate(-mid, -kCap / 2));
    maps.push_back(place);
    x += (l.right - l.left + kPen + kGap) * s;
  }
  return maps;
}

// The sword standing in for the I, tip up, in centre-line units around x 0.
struct Sword {
  Path blade = Poly({{-13, 64}, {-13, 0}, {0, -22}, {13, 0}, {13, 64}});
  Path guard = RoundRect(-30, 58, 60, 17, 8);
  Path grip = RoundRect(-7, 73, 14, 25, 3);
  Path pommel = Circle({0, 106}, 10);

  std::vector<const Path*> parts() const { return {&blade, &grip, &guard, &pommel}; }
};

Paint FillPaint() {
  return Paint::Linear({0, 40}, {0, 160},
                       {{0, Hex(0xfff7b0)}, {0.35f, Hex(0xffd23c)}, {0.7f, Hex(0xff9a2a)}, {1, Hex(0xf0612a)}});
}

void DrawSword(Canvas& a_c, const Sword& a_s, float a_unit) {
  const Paint steel = Paint::Linear({-13, 0}, {13, 0}, {{0, Hex(0xffffff)}, {0.5f, Hex(0xdfe7f5)}, {0.51f, Hex(0xb4c0d8)}, {1, Hex(0x8290b2)}});
  const Paint gold = Paint::Linear({0, 58}, {0, 76}, {{0, Hex(0xffec9a)}, {1, Hex(0xe8901a)}});
  a_c.Fill(a_s.blade, steel);
  a_c.Stroke(Path().MoveTo({-6, 54}).LineTo({-6, 2}), 3, Color{1, 1, 1, 0.8f});
  a_c.Fill(a_s.grip, Paint::Linear({-7, 0}, {7, 0}, {{0, Hex(0xb0602e)}, {1, Hex(0x5e2a14)}}));
  for (float y : {81.0f, 88.0f, 95.0f})
    a_c.Stroke(Segment({-7, y}, {7, y - 4}), 1.5f, WithAlpha(kOutline, 0.6f));
  a_c.Fill(a_s.guard, gold);
  a_c.Fill(RoundRect(-25, 61, 50, 4, 2), Color{1, 1, 1, 0.5f});
  a_c.Fill(a_s.pommel, gold);
  a_c.Fill(Circle({-3, 102}, 3.5f), Color{1, 1, 1, 0.6f});
  // Thin ink between the parts keeps them apart at small sizes.
  for (const Path* part : a_s.parts()) a_c.Stroke(*part, std::max(2.0f, 1.2f * a_unit), kOutline);
}

void Logo(Canvas& a_c) {
  // The design box fitted inside whatever size the picture is drawn at.
  const float s = std::min(a_c.width() / kBoxW, a_c.height() / kBoxH);
  a_c.Translate((a_c.width() - kBoxW * s) / 2, (a_c.height() - kBoxH * s) / 2);
  a_c.Scale(s, s);

  const std::vector<Letter> word = Word();
  const std::vector<Affine> maps = Layout(word);
  const float unit = maps.front().Scale();  // design units per centre-line unit
  const Sword sword;
  struct Shapes {
    Path ink, rim, body, shine;
  };
  std::vector<Shapes> shapes;
  for (size_t i = 0; i < word.size(); ++i) {
    const Path& centre = word[i].centre;
    if (centre.empty()) {
      shapes.push_back({});
      continue;
    }
    const Path placed = centre.Transformed(maps[i]);
    shapes.push_back({OutlineOf(placed, (kPen + 2 * kInk) * unit), OutlineOf(placed, (kPen + 2 * kRim) * unit),
                      OutlineOf(placed, kPen * unit),
                      OutlineOf(placed.Transformed(Affine::Translate(-4 * unit, -5 * unit)), kPen * 0.22f * unit)});
  }
  auto withSword = [&](auto a_draw) {
    for (size_t i = 0; i < word.size(); ++i)
      if (word[i].centre.empty()) {
        a_c.Save();
        a_c.Transform(maps[i]);
        a_draw(sword);
        a_c.Restore();
      }
  };

  // A soft shadow under the whole word reads on bright and dark backdrops alike.
  const Color shadow{0.04f, 0.0f, 0.1f, 0.55f};
  for (const Shapes& sh : shapes)
    if (!sh.ink.empty()) a_c.Shadow(sh.ink, shadow, 7 * unit, {0, 9 * unit});
  withSword([&](const Sword& a_s) {
    for (const Path* part : a_s.parts()) a_c.Shadow(*part, shadow, 7, {0, 9});
  });
  // Outline, then the light rim.
  for (const Shapes& sh : shapes)
    if (!sh.ink.empty()) a_c.Fill(sh.ink, kOutline);
  withSword([&](const Sword& a_s) {
    for (const Path* part : a_s.parts()) {
      a_c.Fill(*part, kOutline);
      a_c.Stroke(*part, 2 * kInk, kOutline);
    }
  });
  for (const Shapes& sh : shapes)
    if (!sh.rim.empty()) a_c.Fill(sh.rim, kRimColor);
  // The face: a deeper shade low on every stroke, the gradient above it, and a shine.
  const Paint face = FillPaint();
  for (const Shapes& sh : shapes) {
    if (sh.body.empty()) continue;
    a_c.Fill(sh.body, kShade);
    a_c.PushClip(sh.body);
    a_c.Fill(sh.body.Transformed(Affine::Translate(-1.5f * unit, -5 * unit)), face);
    a_c.Fill(sh.shine, Color{1, 1, 1, 0.4f});
    a_c.PopClip();
  }
  // A glassy band over the top half of the word.
  Path band;
  band.MoveTo({0, 0}).LineTo({kBoxW, 0}).LineTo({kBoxW, 96}).CubicTo({380, 82}, {180, 112}, {0, 92}).Close();
  for (const Shapes& sh : shapes) {
    if (sh.body.empty()) continue;
    a_c.PushClip(sh.body);
    a_c.Fill(band, Color{1, 1, 1, 0.18f});
    a_c.PopClip();
  }
  withSword([&](const Sword& a_s) { DrawSword(a_c, a_s, 1); });
  // A glint on the sword's tip and a twinkle by the first letter.
  for (size_t i = 0; i < word.size(); ++i)
    if (word[i].centre.empty()) Twinkle(a_c, maps[i].Apply({2, -16}), 15, Hex(0xfffbe0));
  Twinkle(a_c, maps.front().Apply({-10, -12}), 9, Hex(0xfffbe0));
}

}  // namespace

void AddLogoArt(SpriteTable& a_table) { a_table.Add("ui/logo", Logo); }

}  // namespace art
