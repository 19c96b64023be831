// Board panels. The three colours also differ in brightness (green light, red
// middle, blue dark) and in the emblem on the face (ring, diamond, leaf), so a
// player who cannot tell red from green still reads the board at a glance.

#include <cmath>

#include "art/ArtFamilies.h"
#include "art/IconParts.h"
#include "art/Toon.h"

namespace art {
namespace {

using namespace toon;

struct PanelLook {
  Color light, base, dark;
};

const PanelLook kRed{Hex(0xff8f73), Hex(0xe8473f), Hex(0x9c2230)};
const PanelLook kBlue{Hex(0x4f7ff0), Hex(0x2a4fc4), Hex(0x17246e)};
const PanelLook kGreen{Hex(0xd2f58c), Hex(0x8bdc4f), Hex(0x3f8f2a)};

Path Face() { return RoundRect(5, 5, 90, 90, 16); }

// The raised tile every coloured panel shares.
void Tile(Canvas& a_c, const PanelLook& a_look) {
  a_c.Shadow(RoundRect(5, 8, 90, 90, 16), Color{0, 0, 0, 0.35f}, 4);
  a_c.Fill(Face(), a_look.dark);
  a_c.Fill(RoundRect(5, 5, 90, 84, 16),
           Paint::Linear({0, 5}, {0, 89}, {{0, a_look.light}, {0.55f, a_look.base}, {1, a_look.base}}));
  // Top sheen.
  a_c.PushClip(RoundRect(5, 5, 90, 84, 16));
  a_c.Fill(Ellipse({50, 8}, 52, 22), Color{1, 1, 1, 0.22f});
  a_c.PopClip();
  a_c.Stroke(Face(), 3, Darker(a_look.dark, 0.45f));
}

void Emblem(Canvas& a_c, const Path& a_shape, const PanelLook& a_look) {
  a_c.Fill(a_shape, Color{1, 1, 1, 0.26f});
  a_c.Stroke(a_shape, 4, Mix(a_look.light, Color{1, 1, 1, 1}, 0.6f));
  a_c.Stroke(a_shape.Transformed(Affine::Translate(0, 2)), 1.5f, WithAlpha(a_look.dark, 0.6f));
}

void RedPanel(Canvas& a_c) {
  FitSquare(a_c);
  Tile(a_c, kRed);
  Emblem(a_c, Path().AddCircle({50, 47}, 29).AddCircle({50, 47}, 19), kRed);
  for (Vec p : {Vec{17, 17}, Vec{83, 17}, Vec{17, 77}, Vec{83, 77}})
    a_c.Fill(Circle(p, 4), Color{1, 1, 1, 0.45f});
}

void BluePanel(Canvas& a_c) {
  FitSquare(a_c);
  Tile(a_c, kBlue);
  Emblem(a_c, Poly({{50, 13}, {84, 47}, {50, 81}, {16, 47}}), kBlue);
  for (float y : {20.0f, 74.0f}) {
    Path wave;
    wave.MoveTo({14, y}).QuadTo({20, y - 5}, {26, y}).QuadTo({32, y + 5}, {38, y});
    a_c.Stroke(wave, 2.5f, Color{1, 1, 1, 0.4f});
    a_c.Stroke(wave.Transformed(Affine::Translate(48, 0)), 2.5f, Color{1, 1, 1, 0.4f});
  }
}

void GreenPanel(Canvas& a_c) {
  FitSquare(a_c);
  Tile(a_c, kGreen);
  // A leaf standing on its stem, the shape of an upward triangle from afar.
  Path leaf;
  leaf.MoveTo({50, 12}).CubicTo({70, 30}, {80, 58}, {50, 82}).CubicTo({20, 58}, {30, 30}, {50, 12}).Close();
  Emblem(a_c, leaf, kGreen);
  a_c.Stroke(Path().MoveTo({50, 24}).LineTo({50, 76}), 3, Color{1, 1, 1, 0.5f});
  for (Vec p : {Vec{14, 80}, Vec{80, 80}})
    a_c.Fill(Poly({p, p + Vec{6, -10}, p + Vec{12, 0}}), Color{1, 1, 1, 0.45f});
}

void ChestPanel(Canvas& a_c) {
  FitSquare(a_c);
  const Color wood = Hex(0xb0602a), woodDark = Hex(0x6e3416), gold = Hex(0xffc93a);
  a_c.Shadow(RoundRect(6, 12, 88, 86, 12), Color{0, 0, 0, 0.35f}, 4);
  // Lid.
  Path lid;
  lid.MoveTo({7, 44}).LineTo({7, 30}).CubicTo({7, 10}, {93, 10}, {93, 30}).LineTo({93, 44}).Close();
  Blob(a_c, lid, Hex(0xc8733a), 3);
  // Body.
  const Path body = RoundRect(7, 42, 86, 50, 8);
  a_c.Fill(body, Paint::Linear({0, 42}, {0, 92}, {{0, wood}, {1, woodDark}}));
  a_c.Stroke(body, 3, kInk);
  // Planks.
  for (float y : {58.0f, 74.0f}) a_c.Stroke(Path().MoveTo({9, y}).LineTo({91, y}), 1.5f, WithAlpha(woodDark, 0.8f));
  // Gold bands and corners.
  for (float x : {16.0f, 72.0f}) {
    Blob(a_c, RoundRect(x, 17, 12, 75, 3), gold, 2.5f);
  }
  a_c.Fill(Path().MoveTo({7, 43}).LineTo({93, 43}), gold);
  a_c.Stroke(Path().MoveTo({8, 43}).LineTo({92, 43}), 4, Hex(0x8a4a12));
  // Lock plate.
  Blob(a_c, RoundRect(40, 34, 20, 22, 5), gold, 2.5f, true);
  a_c.Fill(Path().AddCircle({50, 43}, 3.2f), kInk);
  a_c.Fill(Poly({{48.5f, 44}, {51.5f, 44}, {52.5f, 51}, {47.5f, 51}}), kInk);
  Twinkle(a_c, {84, 16}, 7, Color{1, 1, 0.85f, 1});
}

void BlankPanel(Canvas& a_c) {
  FitSquare(a_c);
  const Color stone = Hex(0x8d8a93), stoneDark = Hex(0x55525c);
  a_c.Shadow(RoundRect(5, 8, 90, 90, 10), Color{0, 0, 0, 0.3f}, 4);
  a_c.Fill(RoundRect(5, 5, 90, 90, 10), stoneDark);
  a_c.Fill(RoundRect(5, 5, 90, 84, 10), Paint::Linear({0, 5}, {0, 89}, {{0, Hex(0xa9a6ae)}, {1, stone}}));
  a_c.PushClip(RoundRect(5, 5, 90, 84, 10));
  for (auto [p, r] : {std::pair{Vec{28, 30}, 5.0f}, {Vec{70, 24}, 3.5f}, {Vec{62, 68}, 6.0f},
                      {Vec{22, 70}, 3.0f}, {Vec{45, 50}, 2.5f}, {Vec{82, 52}, 4.0f}})
    a_c.Fill(Ellipse(p, r, r * 0.8f), WithAlpha(stoneDark, 0.35f));
  a_c.PopClip();
  InkLine(a_c, {{60, 6}, {55, 22}, {63, 34}, {57, 46}}, 2.2f, WithAlpha(Hex(0x3b3840), 0.9f));
  InkLine(a_c, {{6, 60}, {20, 57}, {28, 64}}, 2.0f, WithAlpha(Hex(0x3b3840), 0.8f));
  a_c.Stroke(RoundRect(5, 5, 90, 90, 10), 3, Hex(0x2e2c33));
}

// Shown over a panel at the highest number: a glowing rim and a star, the face left clear.
void MaxOverlay(Canvas& a_c, Color a_glow) {
  FitSquare(a_c);
  const Path rim = RoundRect(6, 6, 88, 88, 15);
  Path ring = RoundRect(2, 2, 96, 96, 18);
  ring.AddRoundRect(10, 10, 80, 80, 12);
  a_c.Shadow(ring, WithAlpha(a_glow, 0.8f), 4, {}, eFillRule::EvenOdd);
  a_c.Stroke(rim, 6, Hex(0xfff1a8));
  a_c.Stroke(rim, 2.5f, a_glow);
  Path star = Path().AddStar({84, 16}, 5, 14, 6.5f);
  a_c.Shadow(star, Color{1, 0.9f, 0.3f, 0.9f}, 3);
  Blob(a_c, star, Hex(0xffd83a), 2.5f);
}

// A soft white halo hugging a panel's edge, inside and out; the game tints it
// for the looks of a group that sums to ten and of the finishing erase.
void PanelGlow(Canvas& a_c) {
  FitSquare(a_c);
  Path ring = RoundRect(-1, -1, 102, 102, 21);
  ring.AddRoundRect(10, 10, 80, 80, 12);
  a_c.Shadow(ring, Color{1, 1, 1, 0.9f}, 5, {}, eFillRule::EvenOdd);
  a_c.Stroke(Face(), 5, Color{1, 1, 1, 0.55f});
  a_c.Stroke(Face(), 2, Color{1, 1, 1, 0.95f});
}

void SwordMark(Canvas& a_c) {
  FitSquare(a_c);
  icon::Sword(a_c, 3, true);
}

// The program's icon on the desktop: a red panel with the sword across it, a
// shape that still reads at 16 pixels.
void AppIcon(Canvas& a_c) {
  a_c.Save();
  RedPanel(a_c);
  a_c.Restore();
  a_c.Save();
  SwordMark(a_c);
  a_c.Restore();
}

}  // namespace

void AddPanelArt(SpriteTable& a_table) {
  a_table.Add("panel/red", RedPanel);
  a_table.Add("panel/blue", BluePanel);
  a_table.Add("panel/green", GreenPanel);
  a_table.Add("panel/box", ChestPanel);
  a_table.Add("panel/blank", BlankPanel);
  a_table.Add("panel_max/red", [](Canvas& c) { MaxOverlay(c, Hex(0xff5a3c)); });
  a_table.Add("panel_max/blue", [](Canvas& c) { MaxOverlay(c, Hex(0x49b4ff)); });
  a_table.Add("panel_max/green", [](Canvas& c) { MaxOverlay(c, Hex(0x9cff5a)); });
  a_table.Add("panel_max/box", [](Canvas& c) { MaxOverlay(c, Hex(0xffd23a)); });
  a_table.Add("sword", SwordMark);
  a_table.Add("ui/panel_glow", PanelGlow);
  a_table.Add("icon/app", AppIcon);
}

}  // namespace art
