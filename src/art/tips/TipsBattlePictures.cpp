// Pictures of the fight itself: the enemy's blow and the hearts, bosses and
// their step limit, and Satan.

#include "art/IconParts.h"
#include "art/Toon.h"
#include "art/tips/TipsPictures.h"

namespace art::tips {

namespace {

// The header's count of steps left against a boss or Satan.
void StepsLeft(Picture& a_p, Vec a_centre, int a_steps, float a_alpha = 1) {
  Canvas& c = a_p.canvas();
  c.Save();
  c.SetOpacity(a_alpha);
  a_p.Sprite("ui/gauge_frame", a_centre, {110, 40});
  icon::Footprint(c, a_centre + Vec{-34, 5}, 8.5f, -0.25f);
  icon::Footprint(c, a_centre + Vec{-20, -3}, 8.5f, 0.2f);
  a_p.Number(std::to_string(a_steps), a_centre + Vec{16, 0}, 22);
  c.Restore();
}

// A stuck board: no two neighbours share a colour.
constexpr const char* kStuck = "R B G / G R B / B G R";

}  // namespace

void EnemyStrikesAndShuffles(Picture& a_p) {
  a_p.DrawBoard(kStuck, {78, 138}, 44);
  a_p.Forbidden({118, 88}, 18);
  a_p.Arrow({146, 138}, {170, 138}, 14);
  // The enemy strikes and a heart is lost...
  a_p.Sprite("monster_face/Trent", {240, 78}, 96);
  a_p.Claws({240, 170}, 50);
  a_p.Hearts({240, 224}, 24, 4);
  a_p.Burst({240 + 2 * 31.2f, 224}, 18, Hex(0xff5a6a));
  a_p.Sprite("icon/heart_empty", {240 + 2 * 31.2f, 224}, 24);
  // ...and the board is shuffled.
  a_p.Arrow({310, 138}, {334, 138}, 14);
  const Vec shuffled{402, 138};
  a_p.DrawBoard("G G B / R B B / R G R", shuffled, 44);
  a_p.Motion({shuffled + Vec{-56, -52}, shuffled + Vec{0, -78}, shuffled + Vec{58, -50}}, 5,
             Hex(0xffd24a));
  a_p.Motion({shuffled + Vec{56, 52}, shuffled + Vec{0, 78}, shuffled + Vec{-58, 50}}, 5,
             Hex(0xffd24a));
}

void SatanComes(Picture& a_p) {
  // Satan on its own dark ground, after every fourth stage.
  Canvas& c = a_p.canvas();
  const Path stage = Path().AddRoundRect(150, 16, 180, 176, 16);
  c.PushClip(stage);
  a_p.Sprite("bg/8", {240, 104}, {180, 320});
  c.PopClip();
  c.Stroke(stage, 3, toon::kInk);
  a_p.Sprite("monster/Satan", {240, 110}, 168);
  const float y = 228;
  int slot = 0;
  for (int stageNum = 1; stageNum <= 8; ++stageNum) {
    const float x = 36 + slot++ * 41.0f;
    a_p.Tag(stageNum, {x, y}, 26);
    if (stageNum % 4 == 0) {
      const float sx = 36 + slot++ * 41.0f;
      a_p.Glow({sx, y}, 26, Color{1, 0.3f, 0.3f, 0.6f});
      a_p.Sprite("monster_face/Satan", {sx, y}, 34);
    }
  }
  // Its step limit, the ten-erase it must fall to, and the crown that counts its defeats.
  StepsLeft(a_p, {76, 44}, a_p.Facts().satanSteps);
  const Picture::Board group = a_p.DrawBoard("B3! B7!", {76, 124}, 44);
  a_p.Comet(group.At(1, 0) + Vec{10, 0}, {210, 112}, 12, Hex(0xffb070));
  a_p.Sprite("icon/crown", {396, 60}, 64);
  a_p.Number("1", {446, 62}, 30);
  a_p.HpBar({404, 128}, 120, 1, "");
}

void BossIsTheFifth(Picture& a_p) {
  const char* enemies[] = {"monster_face/Slime", "monster_face/Goblin", "monster_face/Oak",
                           "monster_face/Trent"};
  for (int i = 0; i < 4; ++i) {
    const float x = 46 + i * 74.0f;
    a_p.Sprite(enemies[i], {x, 108}, 60);
    a_p.Tag(i + 1, {x, 162}, 28);
  }
  a_p.Arrow({318, 108}, {342, 108}, 14);
  a_p.Glow({404, 100}, 78, Color{1, 0.4f, 0.3f, 0.6f});
  a_p.Sprite("monster_face/Cyclops", {404, 100}, 116);
  a_p.Tag(5, {404, 172}, 30);
  StepsLeft(a_p, {404, 222}, a_p.Facts().bossSteps);
}

void BossEscapes(Picture& a_p) {
  // The steps left count down in the header...
  const int counts[] = {2, 1, 0};
  for (int i = 0; i < 3; ++i) {
    StepsLeft(a_p, {84 + i * 156.0f, 46}, counts[i]);
    if (i < 2) a_p.Arrow({144 + i * 156.0f, 46}, {180 + i * 156.0f, 46}, 14);
  }
  // ...and at 0 the boss runs off.
  for (int i = 0; i < 3; ++i) {
    a_p.canvas().Save();
    a_p.canvas().SetOpacity(0.2f + i * 0.4f);
    a_p.Sprite("monster_face/Cyclops", {150 + i * 104.0f, 176}, 104);
    a_p.canvas().Restore();
  }
  for (float dy : {-28.0f, 0.0f, 28.0f})
    a_p.Motion({{80, 176 + dy}, {140, 176 + dy}}, 5, Color{1, 1, 1, 0.6f});
  a_p.Motion({{400, 196}, {440, 150}, {452, 100}}, 8, Hex(0xffd24a));
}

void BossNeedsATenErase(Picture& a_p) {
  // A sum stops at a shield: the boss keeps 1 hit point.
  const Picture::Board sum = a_p.DrawBoard("R2 R3", {72, 72}, 50);
  a_p.Comet(sum.At(1, 0) + Vec{12, 0}, {232, 72}, 12, Hex(0xffb0a0));
  a_p.Sprite("monster_face/Medusa", {278, 72}, 88);
  a_p.Sprite("fx/shock_rim", {278, 72}, 112, Color{0.6f, 0.85f, 1, 1});
  a_p.HpBar({404, 72}, 112, 0.02f, "1");
  // A ten-erase finishes it.
  a_p.canvas().Stroke(Path().MoveTo({40, 136}).LineTo({440, 136}), 2, Color{1, 1, 1, 0.15f});
  const Picture::Board ten = a_p.DrawBoard("B4! B6!", {72, 200}, 50);
  a_p.Comet(ten.At(1, 0) + Vec{12, 0}, {246, 200}, 20, Hex(0xffb070));
  a_p.Sprite("monster_face/Medusa", {278, 200}, 88, Color{0.75f, 0.75f, 0.8f, 1});
  a_p.Burst({270, 200}, 40, Hex(0xffa03a));
  a_p.HpBar({404, 200}, 112, 0, "0");
}

void LastHeart(Picture& a_p) {
  a_p.Sprite("monster_face/Golem", {240, 76}, 104);
  a_p.Motion({{200, 120}, {150, 160}, {112, 186}}, 6, Hex(0xff6a5a));
  const Vec first{96, 214};
  a_p.Glow(first, 52, Color{1, 0.25f, 0.3f, 0.7f});
  a_p.Hearts({240, 214}, 46, 1);
}

void HeartsRefill(Picture& a_p) {
  // No hearts left: they fill up again...
  a_p.Hearts({106, 42}, 26, 0);
  a_p.Arrow({196, 42}, {224, 42}, 14);
  a_p.Hearts({316, 42}, 26, 5);
  // ...and the board starts afresh...
  a_p.DrawBoard("R12 B G7 / G B25 R / B3 G R9", {96, 160}, 46);
  a_p.Arrow({178, 160}, {208, 160}, 14);
  a_p.DrawBoard("R B G / G B R / B G R", {286, 160}, 46);
  // ...while the stage and the coins stay.
  a_p.Tag(12, {406, 124}, 40);
  a_p.Tick({446, 104}, 14);
  a_p.Sprite("icon/coin", {384, 200}, 36);
  a_p.Number("3500", {428, 200}, 18);
  a_p.Tick({446, 176}, 14);
}

}  // namespace art::tips
