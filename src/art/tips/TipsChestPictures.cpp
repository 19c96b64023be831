// Pictures of the chests the footer's chest button offers: bronze for a tap,
// silver for a video watched to the end, each for a few moves only.

#include "art/tips/TipsPictures.h"

namespace art::tips {

namespace {

constexpr const char* kBronze = "icon/adsbox/2";
constexpr const char* kSilver = "icon/adsbox/1";

// The chest button with the moves its offer has left.
void ChestButton(Picture& a_p, const char* a_chest, Vec a_centre, float a_scale, int a_left) {
  a_p.Rim(a_centre, Vec{110, 70} * a_scale);
  a_p.Button(a_chest, a_centre, a_scale);
  a_p.Tag(a_left, a_centre + Vec{42, -30} * a_scale, 26 * a_scale);
}

}  // namespace

void BronzeChestOffered(Picture& a_p) {
  // The footer's buttons, the chest button on the right shining with its offer.
  a_p.canvas().Fill(Path().AddRoundRect(14, 186, kWidth - 28, 70, 16),
                    Color{0.03f, 0.02f, 0.08f, 0.55f});
  const char* icons[] = {"icon/coin", "icon/reborn/0", "icon/info", "icon/crown"};
  for (int i = 0; i < 4; ++i) a_p.Button(icons[i], {62 + i * 84.0f, 220}, 0.62f);
  const Vec chest{410, 220};
  ChestButton(a_p, kBronze, chest, 0.72f, 10);
  a_p.Ripple(chest, 26);
  a_p.Finger(chest + Vec{10, 14}, 0.3f, 0.7f);
  a_p.Motion({chest + Vec{-20, -40}, {360, 150}, {316, 130}}, 6);
  // The chest's window shows what it holds before it is opened: one of
  // coins, a heart, a potion or a combo boost.
  a_p.Window({200, 94}, {300, 152});
  a_p.Sprite(kBronze, {110, 94}, 78);
  a_p.Arrow({152, 94}, {178, 94}, 14);
  a_p.Glow({222, 94}, 44);
  a_p.Sprite("icon/item/0", {222, 94}, 66);
  const char* choices[] = {"icon/item/0", "icon/item/2", "icon/item/3", "icon/item/1"};
  for (int i = 0; i < 4; ++i) {
    const Vec at{296 + (i % 2) * 40.0f, 72 + (i / 2) * 44.0f};
    a_p.Sprite(choices[i], at, 34, i == 0 ? Color{1, 1, 1, 1} : Color{1, 1, 1, 0.6f});
  }
}

void ChestOfferRunsOut(Picture& a_p) {
  // Every move counts the offer down; at the end the button is gone.
  const char* chests[] = {kBronze, kSilver};
  for (int row = 0; row < 2; ++row) {
    const float y = 76 + row * 120.0f;
    for (int i = 0; i < 4; ++i) {
      const Vec at{62 + i * 118.0f, y};
      if (i < 3) {
        ChestButton(a_p, chests[row], at, 0.74f, 3 - i);
      } else {
        a_p.canvas().Save();
        a_p.canvas().SetOpacity(0.22f);
        a_p.Button(chests[row], at, 0.74f);
        a_p.canvas().Restore();
        a_p.Sprite("fx/spark", at + Vec{-16, -12}, 30);
        a_p.Sprite("fx/spark", at + Vec{18, 10}, 22);
      }
      if (i == 3) continue;
      // A move on the board between two counts.
      const Vec step{at.x + 59, y};
      a_p.Arrow(step - Vec{16, -8}, step + Vec{16, 8}, 12);
      a_p.DrawBoard("G", step - Vec{0, 44}, 26);
      a_p.Ripple(step - Vec{0, 44}, 12);
    }
  }
}

void SilverChestByVideo(Picture& a_p) {
  // The silver chest opens once a video has played to its end...
  const Vec chest{62, 84};
  ChestButton(a_p, kSilver, chest, 0.8f, 20);
  a_p.Ripple(chest, 26);
  a_p.Finger(chest + Vec{12, 16}, 0.5f, 0.7f);
  a_p.Arrow({118, 84}, {148, 84}, 16);
  const Path screen = Path().AddRoundRect(160, 40, 140, 88, 12);
  a_p.canvas().Fill(screen,
                    Paint::Linear({0, 40}, {0, 128}, {{0, Hex(0x2a2f55)}, {1, Hex(0x10122a)}}));
  a_p.canvas().Stroke(screen, 3.5f, Hex(0xc9d3e6));
  a_p.canvas().Fill(Path().AddPolygon({{218, 58}, {218, 96}, {248, 77}}), Color{1, 1, 1, 0.9f});
  a_p.Gauge({230, 114}, 118, 1);
  a_p.Tick({292, 46}, 16);
  a_p.Arrow({312, 84}, {342, 84}, 16);
  a_p.Glow({404, 84}, 56);
  a_p.Sprite(kSilver, {404, 90}, 84);
  a_p.Sprite("icon/item/0", {404, 48}, 56);
  // ...and holds more than a bronze one.
  a_p.canvas().Stroke(Path().MoveTo({40, 152}).LineTo({440, 152}), 2, Color{1, 1, 1, 0.15f});
  a_p.Sprite(kBronze, {84, 210}, 74);
  a_p.Sprite("icon/coin", {152, 214}, 34);
  a_p.Sprite(kSilver, {286, 210}, 74);
  a_p.Sprite("icon/item/0", {364, 206}, 64);
  a_p.Sprite("icon/item/0", {418, 214}, 52);
}

}  // namespace art::tips
