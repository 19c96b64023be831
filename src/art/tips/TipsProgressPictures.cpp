// Pictures of what carries over between fights: coins and upgrades, the
// cycle of stages, reincarnation and the options menu.

#include "art/IconParts.h"
#include "art/Toon.h"
#include "art/tips/TipsPictures.h"

namespace art::tips {

namespace {

// A coin and its price under an upgrade's icon.
void Price(Picture& a_p, Vec a_centre, int a_coins) {
  a_p.Sprite("icon/coin", a_centre - Vec{NumberWidth(std::to_string(a_coins), 18) / 2 + 4, 0}, 22);
  a_p.Number(std::to_string(a_coins), a_centre + Vec{12, 0}, 18);
}

// A round picture of a stage's backdrop with its number on it.
void StageDisc(Picture& a_p, int a_stage, Vec a_centre, float a_radius) {
  Canvas& c = a_p.canvas();
  c.Shadow(toon::Circle(a_centre, a_radius), Color{0, 0, 0, 0.4f}, 3, {0, 2});
  c.PushClip(toon::Circle(a_centre, a_radius));
  a_p.Sprite("bg/" + std::to_string(a_stage - 1), a_centre + Vec{0, a_radius * 0.4f},
             {a_radius * 2, a_radius * 3.6f});
  c.PopClip();
  c.Stroke(toon::Circle(a_centre, a_radius), 3, toon::kInk);
  a_p.Number(std::to_string(a_stage), a_centre + Vec{0, 2}, a_radius * 0.8f);
}

// A quick win.
void Stopwatch(Canvas& a_c, Vec a_centre, float a_r) {
  toon::Blob(a_c,
             toon::RoundRect(a_centre.x - a_r * 0.25f, a_centre.y - a_r * 1.45f, a_r * 0.5f,
                             a_r * 0.4f, a_r * 0.1f),
             Hex(0xc9d3e6), 2.5f);
  toon::Blob(a_c, toon::Circle(a_centre, a_r), Hex(0xf4f8ff), 3);
  a_c.Fill(Path().MoveTo(a_centre).ArcTo(a_centre, a_r * 0.75f, a_r * 0.75f, -kPi / 2, 0).Close(),
           Hex(0x3ccf4a));
  a_c.Stroke(Path().MoveTo(a_centre).LineTo(a_centre + Vec{0, -a_r * 0.7f}), 2.5f, toon::kInk);
}

}  // namespace

void CoinsForVictories(Picture& a_p) {
  // A fallen enemy pays coins...
  a_p.Burst({82, 86}, 52, Hex(0xffd24a));
  a_p.Sprite("monster_face/Goblin", {82, 90}, 88, Color{0.7f, 0.7f, 0.78f, 1});
  a_p.Motion({{118, 52}, {150, 30}, {184, 56}}, 5, Hex(0xffe07a));
  a_p.Sprite("icon/item/0", {200, 90}, 74);
  a_p.Score("+150", {200, 146}, 26);
  // ...with more for a big finishing blow, a quick win and a win without a scratch.
  const float y = 216;
  a_p.Number("+", {34, y}, 22);
  a_p.Burst({66, y}, 22, Hex(0xffb02e));
  a_p.Sprite("sword", {66, y}, 30);
  a_p.Number("+", {106, y}, 22);
  Stopwatch(a_p.canvas(), {140, y}, 20);
  a_p.Number("+", {180, y}, 22);
  a_p.Sprite("icon/heart", {214, y}, 40);
  // Coins buy upgrades: more damage for a colour, a cheaper skill.
  a_p.Arrow({256, 120}, {292, 120});
  a_p.Sprite("icon/upgrade/0", {344, 90}, 76);
  Price(a_p, {344, 150}, 50);
  a_p.Sprite("icon/upgrade/3", {424, 90}, 76);
  Price(a_p, {424, 150}, 80);
}

void CoinCounterOpensUpgrades(Picture& a_p) {
  // The footer's coin counter opens the upgrades.
  const Vec button{100, 128};
  a_p.Rim(button, Vec{110, 70} * 1.3f);
  a_p.Button("icon/coin", button, 1.3f, 1250);
  a_p.Ripple(button, 34);
  a_p.Finger(button + Vec{22, -12}, 2.5f, 0.85f);
  a_p.Arrow({184, 128}, {218, 128});
  a_p.Window({338, 134}, {224, 236});
  const int upgrades[] = {0, 3, 6};
  const int prices[] = {50, 80, 120};
  for (int i = 0; i < 3; ++i) {
    const float y = 64 + i * 70.0f;
    a_p.Sprite("icon/upgrade/" + std::to_string(upgrades[i]), {286, y}, 56);
    a_p.Sprite("ui/button_small", {382, y}, {100, 46});
    Price(a_p, {380, y - 2}, prices[i]);
  }
}

void EightStageCycle(Picture& a_p) {
  // Eight stages round a ring, then round again.
  const Vec centre{132, 136};
  a_p.canvas().Stroke(toon::Circle(centre, 88), 8, Color{1, 1, 1, 0.25f});
  // From the eighth stage back to the first.
  a_p.Motion({centre + Vec{-96, -62}, centre + Vec{-62, -104}, centre + Vec{-30, -112}}, 6,
             Hex(0xffd24a));
  for (int i = 0; i < 8; ++i) {
    const float a = -kPi / 2 + i * kPi / 4;
    StageDisc(a_p, i + 1, centre + Vec{std::cos(a), std::sin(a)} * 94, 26);
  }
  a_p.Sprite("monster_face/Slime", centre, 70);
  // Each time round, the same enemy is stronger and pays more.
  a_p.Arrow({256, 136}, {290, 136});
  a_p.Glow({384, 118}, 80, Color{1, 0.45f, 0.35f, 0.45f});
  a_p.Sprite("monster_face/Slime", {384, 118}, 118);
  a_p.canvas().Save();
  icon::Arrow(a_p.canvas(), {438, 68}, 20, true);
  a_p.canvas().Restore();
  a_p.Sprite("icon/item/0", {352, 218}, 60);
  a_p.Sprite("icon/item/0", {412, 222}, 50);
  a_p.canvas().Save();
  icon::Arrow(a_p.canvas(), {452, 200}, 16, true);
  a_p.canvas().Restore();
}

void ReincarnationTrade(Picture& a_p) {
  // The reincarnation button, shining once it is open.
  const Vec button{70, 82};
  a_p.Rim(button, Vec{110, 70} * 1.05f);
  a_p.Button("icon/reborn/0", button, 1.05f);
  a_p.Ripple(button, 28);
  a_p.Finger(button + Vec{12, 16}, 0.5f, 0.75f);
  // From the stage it opens at, back to stage 1...
  a_p.Arrow({138, 82}, {168, 82}, 16);
  a_p.Tag(a_p.Facts().rebornOpenStage, {214, 82}, 44);
  a_p.Motion({{246, 64}, {290, 30}, {334, 64}}, 6, Hex(0xffd24a));
  a_p.Tag(1, {352, 82}, 44);
  // ...for a bonus that stays for good...
  a_p.Sprite("icon/reborn/1", {414, 66}, 56);
  a_p.Sprite("icon/reborn/2", {444, 112}, 48);
  // ...while coins and upgrades are given up.
  a_p.canvas().Stroke(Path().MoveTo({40, 152}).LineTo({440, 152}), 2, Color{1, 1, 1, 0.15f});
  const char* lost[] = {"icon/item/0", "icon/upgrade/0", "icon/upgrade/3"};
  for (int i = 0; i < 3; ++i) {
    const Vec at{150 + i * 90.0f, 206};
    a_p.Sprite(lost[i], at, 66, Color{1, 1, 1, 0.5f});
    a_p.Forbidden(at + Vec{26, 22}, 17);
  }
}

namespace {

void MusicNote(Canvas& a_c, Vec a_at, float a_s) {
  Path note;
  note.AddEllipse(a_at + Vec{-8, 10} * a_s, 7 * a_s, 5.5f * a_s);
  note.AddEllipse(a_at + Vec{12, 6} * a_s, 7 * a_s, 5.5f * a_s);
  note.AddPolygon({a_at + Vec{-3, 10} * a_s, a_at + Vec{-3, -14} * a_s, a_at + Vec{18, -18} * a_s,
                   a_at + Vec{18, 6} * a_s, a_at + Vec{15, 6} * a_s, a_at + Vec{15, -11} * a_s,
                   a_at + Vec{0, -8} * a_s, a_at + Vec{0, 10} * a_s});
  a_c.Stroke(note, 4 * a_s, toon::kInk);
  a_c.Fill(note, Hex(0xfff0c0));
}

void Speaker(Canvas& a_c, Vec a_at, float a_s) {
  const Path box =
      toon::Poly({a_at + Vec{-16, -6} * a_s, a_at + Vec{-8, -6} * a_s, a_at + Vec{2, -15} * a_s,
                  a_at + Vec{2, 15} * a_s, a_at + Vec{-8, 6} * a_s, a_at + Vec{-16, 6} * a_s});
  a_c.Stroke(box, 4 * a_s, toon::kInk);
  a_c.Fill(box, Hex(0xfff0c0));
  for (float r : {9.0f, 16.0f}) {
    const Path wave = Path().ArcTo(a_at + Vec{2, 0} * a_s, r * a_s, r * a_s, -0.8f, 0.8f);
    a_c.Stroke(wave, 6 * a_s, toon::kInk);
    a_c.Stroke(wave, 3 * a_s, Hex(0xfff0c0));
  }
}

}  // namespace

void MenuAndOptions(Picture& a_p) {
  const Vec button{78, 136};
  a_p.Button(a_p.Facts().optionsIcon, button, 1.2f);
  a_p.Ripple(button, 32);
  a_p.Finger(button + Vec{12, 16}, 0.5f, 0.85f);
  a_p.Arrow({152, 136}, {184, 136});
  a_p.Window({326, 136}, {260, 244});
  // Music, sound, and the digit on panels of 1, each with its switch, here all on.
  Canvas& c = a_p.canvas();
  const float x = 262, sw = 380;
  MusicNote(c, {x, 56}, 1.2f);
  a_p.Sprite("switch/on", {sw, 56}, {76, 40});
  Speaker(c, {x + 4, 108}, 1.2f);
  a_p.Sprite("switch/on", {sw, 108}, {76, 40});
  a_p.DrawBoard("_", {x, 160}, 44);
  a_p.Panel({.kind = eKind::Red, .number = 1, .oneShown = true}, {x, 160}, 44);
  a_p.Sprite("switch/on", {sw, 160}, {76, 40});
  // The tips and the records.
  a_p.Button("icon/tips_notify", {x + 22, 214}, 0.62f);
  a_p.Button("icon/crown", {sw, 214}, 0.62f);
}

}  // namespace art::tips
