// Small pictures for menus, rewards and the header, in the house style.

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "art/ArtFamilies.h"
#include "art/IconParts.h"
#include "art/Toon.h"

namespace art {
namespace {

using namespace toon;
using namespace icon;

// A round badge behind a symbol; reincarnation bonuses get their violet aura.
void Badge(Canvas& a_c, Color a_color) {
  // The coordinates assume that the caller has already called FitSquare. The shadow goes down
  // first, 3 units low, so that it shows under the disc.
  a_c.Shadow(Circle({50, 53}, 42), Color{0, 0, 0, 0.3f}, 4);
  a_c.Fill(Circle({50, 50}, 42), Paint::Radial({42, 38}, 52, {{0, Lighter(a_color, 0.35f)}, {1, a_color}}));
  a_c.Stroke(Circle({50, 50}, 42), 3.5f, kInk);
  a_c.Stroke(Circle({50, 50}, 36), 2, Color{1, 1, 1, 0.35f});
}

void Aura(Canvas& a_c) {
  // Badge's opaque disc of radius 42 covers the middle of this glow, so only its outer band,
  // fading to clear at 46, stays visible.
  a_c.Fill(Circle({50, 50}, 46), Paint::Radial({50, 50}, 46, {{0, Hex(0xd9b8ff, 0.9f)}, {0.7f, Hex(0x8a4fd8, 0.6f)}, {1, Hex(0x5a2aa0, 0)}}));
  Badge(a_c, Hex(0x6a3fc0));
}

// An upgrade's icon: the badge in its colour, its symbol, and in the corner
// what buying it does: an arrow up for more, an arrow down for less, a plus
// for one more of a thing.
enum class eGain { More, Less, Extra };

// a_symbol runs between the badge and the corner mark, so the mark lies on top. It must balance
// its own Save and Restore, because the mark is placed with whatever map it leaves. It is called
// before this returns, so callers may capture by reference.
void UpgradeIcon(Canvas& a_c, Color a_badge, eGain a_gain, const std::function<void()>& a_symbol) {
  FitSquare(a_c);
  Badge(a_c, a_badge);
  a_symbol();
  if (a_gain == eGain::Extra) Plus(a_c, {76, 74}, 14);
  else Arrow(a_c, {76, 74}, 15, a_gain == eGain::More);
}

void UpgradeDamage(Canvas& a_c, int a_colour) {
  UpgradeIcon(a_c, PanelColor(a_colour), eGain::More, [&] {
    a_c.Save();
    // The gem's centre (50, 50) lands on (50, 46) and its radius 30 shrinks to 21.6, leaving the
    // lower right to the mark.
    a_c.Translate(14, 10);
    a_c.Scale(0.72f, 0.72f);
    Gem(a_c, a_colour, {50, 50}, 30);
    a_c.Restore();
    a_c.Save();
    // Sword takes no position and is drawn around (50, 50), so the map has to move it: here to
    // (54, 50), over the gem.
    a_c.Translate(24, 20);
    a_c.Scale(0.6f, 0.6f);
    Sword(a_c);
    a_c.Restore();
  });
}

void UpgradeCost(Canvas& a_c, int a_skill) {
  UpgradeIcon(a_c, Hex(0x3c3f66), eGain::Less, [&] {
    a_c.Save();
    a_c.Translate(8, 6);
    a_c.Scale(0.74f, 0.74f);
    SkillSymbol(a_c, a_skill);
    a_c.Restore();
  });
}

void UpgradeCoin(Canvas& a_c) {
  UpgradeIcon(a_c, Hex(0x2f7a5a), eGain::More, [&] { Coin(a_c, {46, 48}, 24); });
}

void UpgradeLife(Canvas& a_c) {
  UpgradeIcon(a_c, Hex(0x7a2f52), eGain::Extra, [&] { Heart(a_c, {46, 48}, 26, true); });
}

void UpgradeCombo(Canvas& a_c) {
  UpgradeIcon(a_c, Hex(0x7a5a1f), eGain::More, [&] { Bolt(a_c, {46, 48}, 30); });
}

void UpgradeSteps(Canvas& a_c) {
  UpgradeIcon(a_c, Hex(0x8a2a2a), eGain::Extra, [&] {
    Footprint(a_c, {36, 58}, 13, -0.25f);
    Footprint(a_c, {58, 36}, 13, 0.2f);
  });
}

void Locked(Canvas& a_c) {
  FitSquare(a_c);
  a_c.Shadow(RoundRect(22, 44, 56, 44, 9), Color{0, 0, 0, 0.3f}, 4, {0, 3});
  Path shackle;
  // With y pointing down, angles from pi to 2 pi run over the top.
  shackle.ArcTo({50, 42}, 17, 19, kPi, 2 * kPi);
  a_c.Stroke(shackle, 13, kInk);
  a_c.Stroke(shackle, 7.5f, Hex(0xb9c0cf));
  // Comes after the shackle to cover its open ends, which stop at y 42, the body's top edge.
  Blob(a_c, RoundRect(22, 42, 56, 46, 9), Hex(0xf0b52e), 3.5f, true);
  a_c.Fill(Circle({50, 60}, 6), kInk);
  a_c.Fill(Poly({{47, 62}, {53, 62}, {55, 76}, {45, 76}}), kInk);
}

void Potion(Canvas& a_c, int a_colour) {
  FitSquare(a_c);
  const Color c = PanelColor(a_colour);
  Path flask;
  flask.MoveTo({40, 16}).LineTo({60, 16}).LineTo({60, 36}).CubicTo({84, 44}, {88, 88}, {50, 90})
      .CubicTo({12, 88}, {16, 44}, {40, 36}).Close();
  a_c.Shadow(flask, Color{0, 0, 0, 0.3f}, 4, {0, 3});
  a_c.Fill(flask, Hex(0xe8f4ff, 0.9f));
  // The liquid is a plain rectangle as wide as the square; the clip gives it the flask's curved
  // sides.
  a_c.PushClip(flask);
  a_c.Fill(Path().AddRect(0, 50, 100, 50), Paint::Linear({0, 50}, {0, 92}, {{0, Lighter(c, 0.2f)}, {1, Darker(c, 0.25f)}}));
  // Centred on the liquid's top edge at y 50, this lighter oval reads as its surface seen from
  // above.
  a_c.Fill(Ellipse({50, 50}, 40, 5), Lighter(c, 0.45f));
  a_c.Fill(Ellipse({34, 48}, 6, 14), Color{1, 1, 1, 0.5f});
  // Must end before the outline is stroked, or the half of the line outside the flask would be cut
  // off.
  a_c.PopClip();
  a_c.Stroke(flask, 3.5f, kInk);
  Blob(a_c, RoundRect(37, 8, 26, 11, 4), Hex(0xa8673a), 3);
  a_c.Save();
  a_c.Translate(33, 55);
  a_c.Scale(0.34f, 0.34f);
  Gem(a_c, a_colour, {50, 50}, 34);
  a_c.Restore();
}

// Painted back to front, each part covering edges of earlier ones: lid, body, upright bands, rim,
// lock. Two colours are enough to make a variant, since the twinkles are mixed from a_metal and
// the body from a_wood.
void Chest(Canvas& a_c, Color a_metal, Color a_wood) {
  FitSquare(a_c);
  a_c.Shadow(Ellipse({50, 88}, 40, 6), Color{0, 0, 0, 0.35f}, 4);
  Path lid;
  lid.MoveTo({10, 46}).LineTo({10, 34}).CubicTo({10, 12}, {90, 12}, {90, 34}).LineTo({90, 46}).Close();
  Blob(a_c, lid, a_wood, 3.5f);
  Blob(a_c, RoundRect(10, 44, 80, 42, 6), Darker(a_wood, 0.12f), 3.5f);
  for (float x : {20.0f, 68.0f}) Blob(a_c, RoundRect(x, 20, 12, 66, 3), a_metal, 3, true);
  Blob(a_c, RoundRect(8, 40, 84, 8, 3), a_metal, 3);
  Blob(a_c, RoundRect(40, 38, 20, 22, 5), a_metal, 3, true);
  a_c.Fill(Circle({50, 47}, 3.5f), kInk);
  a_c.Fill(Poly({{48.5f, 48}, {51.5f, 48}, {52.5f, 55}, {47.5f, 55}}), kInk);
  Twinkle(a_c, {86, 16}, 9, Lighter(a_metal, 0.6f));
  Twinkle(a_c, {16, 22}, 5, Lighter(a_metal, 0.6f));
}

void RebornPanes(Canvas& a_c) {
  FitSquare(a_c);
  Aura(a_c);
  for (int i = 0; i < 3; ++i) {
    // Each tile sits 10 right and 10 up from the last and covers part of it: corners (22, 46),
    // (32, 36), (42, 26).
    const float x = 22 + i * 10.0f, y = 46 - i * 10.0f;
    Blob(a_c, RoundRect(x, y, 30, 30, 7), PanelColor(i), 3);
  }
  Arrow(a_c, {76, 74}, 15, true);
}

void RebornCoin(Canvas& a_c) {
  FitSquare(a_c);
  Aura(a_c);
  Coin(a_c, {40, 58}, 17);
  Coin(a_c, {56, 40}, 17);
  Arrow(a_c, {76, 74}, 15, true);
}

void RebornDamage(Canvas& a_c) {
  FitSquare(a_c);
  Aura(a_c);
  Blob(a_c, Path().AddStar({50, 50}, 8, 34, 18, 0.2f), Hex(0xffb02e), 3);
  a_c.Save();
  // 22 is 50 * (1 - 0.56), which keeps (50, 50) in place while the sword shrinks.
  a_c.Translate(22, 22);
  a_c.Scale(0.56f, 0.56f);
  Sword(a_c);
  a_c.Restore();
}

void RebornSkillHeal(Canvas& a_c) {
  FitSquare(a_c);
  Aura(a_c);
  for (int i = 0; i < 3; ++i) {
    const float x = 24 + i * 18.0f;
    a_c.Fill(RoundRect(x, 26, 14, 52, 6), Hex(0x241a3a));
    // Tops rise by 8 (46, 38, 30) as heights grow by 8 (32, 40, 48), so the bars end at y 78 like
    // their troughs. The trough's outline follows, because the bar would paint over it.
    Flat(a_c, RoundRect(x, 46 - i * 8.0f, 14, 32 + i * 8.0f, 6), PanelColor(i), 2.5f);
    a_c.Stroke(RoundRect(x, 26, 14, 52, 6), 3, kInk);
  }
  Plus(a_c, {76, 74}, 14);
}

// Works from the canvas's own width and height without FitSquare, so the switch can fill a wide
// canvas. It relies on the map still being the identity.
void Switch(Canvas& a_c, bool a_on) {
  const float w = static_cast<float>(a_c.width()), h = static_cast<float>(a_c.height());
  const float m = std::min(w, h) * 0.08f;
  // The track is limited by the height or by 0.55 of its width, whichever is less: at 100 by 60, m
  // is 4.8 and th is 49.72, not 50.4.
  const float th = std::min(h - 2 * m, (w - 2 * m) * 0.55f);
  const float tw = w - 2 * m, ty = (h - th) / 2;
  const float ink = th * 0.07f;
  const Path track = RoundRect(m, ty, tw, th, th / 2);
  a_c.Shadow(track, Color{0, 0, 0, 0.3f}, th * 0.08f, {0, th * 0.05f});
  const Color on = Hex(0x4ccf5a), off = Hex(0x8d8a99);
  a_c.Fill(track, Paint::Linear({0, ty}, {0, ty + th}, {{0, Darker(a_on ? on : off, 0.25f)}, {1, a_on ? on : off}}));
  a_c.Stroke(track, ink, kInk);
  const float r = th * 0.4f;
  // Half a track height from the end puts the knob on the centre of the track's round end; its
  // radius of 0.4 th leaves a gap of 0.1 th.
  const Vec knob{a_on ? m + tw - th / 2 : m + th / 2, ty + th / 2};
  // The knob's mark: a bar when on, a ring when off, so the state reads without colour.
  const Vec mark{a_on ? m + th * 0.55f : m + tw - th * 0.55f, ty + th / 2};
  if (a_on) {
    a_c.Fill(RoundRect(mark.x - th * 0.05f, mark.y - th * 0.22f, th * 0.1f, th * 0.44f, th * 0.05f), Color{1, 1, 1, 0.9f});
  } else {
    a_c.Stroke(Circle(mark, th * 0.16f), th * 0.08f, Color{1, 1, 1, 0.8f});
  }
  a_c.Shadow(Circle(knob, r), Color{0, 0, 0, 0.35f}, r * 0.3f, {0, r * 0.12f});
  a_c.Fill(Circle(knob, r), Paint::Radial({knob.x - r * 0.3f, knob.y - r * 0.4f}, r * 1.6f, {{0, Hex(0xffffff)}, {1, Hex(0xd6d8e6)}}));
  a_c.Stroke(Circle(knob, r), ink, kInk);
}

void TipsNotify(Canvas& a_c) {
  FitSquare(a_c);
  a_c.Shadow(Circle({50, 52}, 40), Color{1, 0.3f, 0.2f, 0.6f}, 6);
  Blob(a_c, Circle({50, 50}, 38), Hex(0xf0443a), 4, true);
  a_c.Fill(RoundRect(43, 22, 14, 38, 7), Color{1, 1, 1, 1});
  a_c.Fill(Circle({50, 72}, 7.5f), Color{1, 1, 1, 1});
}

void Info(Canvas& a_c) {
  FitSquare(a_c);
  Blob(a_c, Circle({50, 50}, 40), Hex(0x3a8ef0), 4, true);
  a_c.Fill(Circle({50, 29}, 7.5f), Color{1, 1, 1, 1});
  a_c.Fill(RoundRect(43, 42, 14, 36, 5), Color{1, 1, 1, 1});
}

// Three nodes joined by two lines: the mark of sharing everyone knows.
void Share(Canvas& a_c) {
  FitSquare(a_c);
  Blob(a_c, Circle({50, 50}, 40), Hex(0x36b37e), 4, true);
  const Vec from{36, 50}, up{64, 32}, down{64, 68};
  // One path through the left node, so the two lines join there; the discs drawn next cover the
  // ends.
  a_c.Stroke(Path().MoveTo(up).LineTo(from).LineTo(down), 6, Color{1, 1, 1, 1});
  for (Vec p : {from, up, down}) a_c.Fill(Circle(p, 8.5f), Color{1, 1, 1, 1});
}

// A cog: the options. One outline that steps out to each tooth and back.
void Cog(Canvas& a_c) {
  FitSquare(a_c);
  constexpr int kTeeth = 8;
  std::vector<Vec> outline;
  auto at = [](float a_angle, float a_r) { return Vec{50 + std::cos(a_angle) * a_r, 50 + std::sin(a_angle) * a_r}; };
  for (int i = 0; i < kTeeth; ++i) {
    // Teeth are 45 degrees apart. Four points per tooth at growing angles, 13.5 degrees either
    // side at the foot and 8.1 at the tip, keep the outline from crossing itself; the 18 degrees
    // left over form the gap.
    const float a = kPi * 2 * static_cast<float>(i) / kTeeth, step = kPi * 2 / kTeeth;
    outline.push_back(at(a - step * 0.3f, 31));
    outline.push_back(at(a - step * 0.18f, 43));
    outline.push_back(at(a + step * 0.18f, 43));
    outline.push_back(at(a + step * 0.3f, 31));
  }
  const Path cog = Poly(outline);
  a_c.Shadow(cog, Color{0, 0, 0, 0.3f}, 4, {0, 2});
  a_c.Fill(cog, Paint::Linear({0, 8}, {0, 92}, {{0, Hex(0xdfe6f2)}, {1, Hex(0x8f9bb3)}}));
  a_c.Stroke(cog, 3.5f, kInk);
  Blob(a_c, Circle({50, 50}, 13), Hex(0x3a8ef0), 3.5f);
}

void Crown(Canvas& a_c) {
  FitSquare(a_c);
  const Path crown = Poly({{12, 78}, {8, 30}, {30, 52}, {50, 18}, {70, 52}, {92, 30}, {88, 78}});
  a_c.Shadow(crown, Color{1, 0.8f, 0.2f, 0.5f}, 5);
  Blob(a_c, crown, Hex(0xffc933), 3.5f, true);
  // Covers the crown's straight lower edge at y 78 and carries the jewels at its middle, y 79.
  Blob(a_c, RoundRect(10, 72, 80, 14, 4), Hex(0xf0a820), 3.5f);
  // The first entry names std::pair so that the bare braces after it can take its type.
  for (auto [p, col] : {std::pair{Vec{30, 79}, Hex(0xe8473f)}, {Vec{50, 79}, Hex(0x2a4fc4)}, {Vec{70, 79}, Hex(0x8bdc4f)}})
    Blob(a_c, Circle(p, 4.5f), col, 2);
  for (Vec p : {Vec{8, 30}, Vec{50, 18}, Vec{92, 30}}) Blob(a_c, Circle(p, 5), Hex(0xfff0a0), 2.5f);
}

}  // namespace

// Pairs each name with a function that paints it on a canvas. Upgrades 0 to 2 are the colours, 3
// to 5 the skills, 6 to 9 single icons.
void AddIconArt(SpriteTable& a_table) {
  for (int i = 0; i < 3; ++i) {
    // i is captured by value: each function keeps its own number, where a reference would outlive
    // the loop variable.
    a_table.Add("icon/upgrade/" + std::to_string(i), [i](Canvas& c) { UpgradeDamage(c, i); });
  }
  for (int i = 0; i < 3; ++i) {
    a_table.Add("icon/upgrade/" + std::to_string(i + 3), [i](Canvas& c) { UpgradeCost(c, i); });
  }
  a_table.Add("icon/upgrade/6", UpgradeCoin);
  a_table.Add("icon/upgrade/7", UpgradeLife);
  a_table.Add("icon/upgrade/8", UpgradeCombo);
  a_table.Add("icon/upgrade/9", UpgradeSteps);
  a_table.Add("icon/upgrade_locked", Locked);
  a_table.Add("icon/item/0", [](Canvas& c) {
    FitSquare(c);
    Coin(c, {36, 60}, 20);
    Coin(c, {64, 60}, 20);
    Coin(c, {50, 38}, 22);
  });
  a_table.Add("icon/item/1", [](Canvas& c) {
    FitSquare(c);
    Badge(c, Hex(0xe07a1f));
    Bolt(c, {50, 50}, 34);
  });
  a_table.Add("icon/item/2", [](Canvas& c) {
    FitSquare(c);
    Heart(c, {50, 52}, 40, true);
  });
  for (int i = 0; i < 3; ++i) {
    a_table.Add("icon/item/" + std::to_string(i + 3), [i](Canvas& c) { Potion(c, i); });
  }
  a_table.Add("icon/adsbox/1", [](Canvas& c) { Chest(c, Hex(0xd5dde8), Hex(0x4a5a8a)); });
  a_table.Add("icon/adsbox/2", [](Canvas& c) { Chest(c, Hex(0xd8894a), Hex(0x7a4a2a)); });
  a_table.Add("icon/gold_chest", [](Canvas& c) { Chest(c, Hex(0xffc93a), Hex(0xb0602a)); });
  a_table.Add("icon/reborn/0", RebornPanes);
  a_table.Add("icon/reborn/1", RebornCoin);
  a_table.Add("icon/reborn/2", RebornDamage);
  a_table.Add("icon/reborn/3", RebornSkillHeal);
  for (int i = 0; i < 3; ++i) {
    // SkillSymbol does not call FitSquare itself, since UpgradeCost also draws it inside a smaller
    // map.
    a_table.Add("icon/skill/" + std::to_string(i), [i](Canvas& c) {
      FitSquare(c);
      SkillSymbol(c, i);
    });
  }
  a_table.Add("switch/on", [](Canvas& c) { Switch(c, true); });
  a_table.Add("switch/off", [](Canvas& c) { Switch(c, false); });
  a_table.Add("icon/tips_notify", TipsNotify);
  a_table.Add("icon/heart", [](Canvas& c) {
    FitSquare(c);
    Heart(c, {50, 52}, 42, true);
  });
  a_table.Add("icon/heart_empty", [](Canvas& c) {
    FitSquare(c);
    Heart(c, {50, 52}, 42, false);
  });
  a_table.Add("icon/coin", [](Canvas& c) {
    FitSquare(c);
    Coin(c, {50, 50}, 42);
  });
  a_table.Add("icon/crown", Crown);
  a_table.Add("icon/share", Share);
  a_table.Add("icon/menu", Cog);
  a_table.Add("icon/info", Info);
}

}  // namespace art
