// Every picture renders, is deterministic, keeps its look across sizes, and
// the three panel colours stay apart for colour-blind players.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "art/SpriteArt.h"
#include "art/tips/TipsFacts.h"

namespace {

// The tips pictures show numbers and icons the game hands over; here, any that
// look like the game's, since these tests are of the drawing.
class TipsFactsGiven : public ::testing::Environment {
 public:
  // Runs before the first test, so the facts are in place when the tips pictures are drawn.
  void SetUp() override { art::tips::SetTipsFacts({100, 30, 17, false, "icon/menu"}); }
};
// Registered while the globals are initialised, ahead of the test run; GoogleTest owns the object
// and deletes it.
const auto* const kTipsFacts = ::testing::AddGlobalTestEnvironment(new TipsFactsGiven);

// Plain fills are single-coloured on purpose.
bool IsPlainFill(const std::string& a_id) { return a_id == "ui/dim" || a_id == "ui/white" || a_id == "ui/cover"; }

struct Stats {
  int solid = 0;  // pixels at least half opaque
  bool varied = false;
};

// A pixel differs from the first one if any of its four bytes does, alpha included, so a
// single-coloured shape on a clear ground still counts as varied.
Stats Measure(const art::Image& a_img) {
  Stats s;
  const uint8_t* first = a_img.pixels.data();
  for (size_t i = 0; i < a_img.pixels.size(); i += 4) {
    if (a_img.pixels[i + 3] >= 128) ++s.solid;
    if (!std::equal(first, first + 4, a_img.pixels.data() + i)) s.varied = true;
  }
  return s;
}

// Premultiplied colour averaged over a_k x a_k blocks, 0..1.
std::vector<float> Downsample(const art::Image& a_img, int a_k) {
  // Columns and rows left over by the division are dropped; the loops below stop at the last full
  // block, which keeps the output index in range.
  const int w = a_img.width / a_k, h = a_img.height / a_k;
  std::vector<float> out(static_cast<size_t>(w) * h * 4, 0.0f);
  for (int y = 0; y < h * a_k; ++y)
    for (int x = 0; x < w * a_k; ++x) {
      const uint8_t* p = a_img.At(x, y);
      const float a = p[3] / 255.0f;
      float* o = &out[(static_cast<size_t>(y / a_k) * w + x / a_k) * 4];
      // Weighting by alpha keeps the hidden colour of clear pixels out of the average: with a_k 2,
      // one opaque white pixel and three clear ones give 0.25 in every channel.
      for (int c = 0; c < 3; ++c) o[c] += p[c] / 255.0f * a / (a_k * a_k);
      o[3] += a / (a_k * a_k);
    }
  return out;
}

// Both lists must have the same length and hold something; the first one's size drives the loop
// and the division.
float MeanAbsDiff(const std::vector<float>& a_a, const std::vector<float>& a_b) {
  float sum = 0;
  for (size_t i = 0; i < a_a.size(); ++i) sum += std::fabs(a_a[i] - a_b[i]);
  return sum / static_cast<float>(a_a.size());
}

TEST(SpriteArt, EveryIdRendersAPictureAtSeveralSizes) {
  ASSERT_FALSE(art::AllSpriteIds().empty());
  for (const std::string& id : art::AllSpriteIds()) {
    // A square, a wide and a tall shape, so a picture that only works in one proportion is caught.
    for (auto [w, h] : {std::pair{48, 48}, std::pair{160, 90}, std::pair{90, 160}}) {
      const auto img = art::RenderSprite(id, w, h);
      ASSERT_TRUE(img) << id;
      ASSERT_EQ(img->width, w);
      ASSERT_EQ(img->height, h);
      ASSERT_EQ(img->pixels.size(), static_cast<size_t>(w) * h * 4);
      if (IsPlainFill(id)) continue;
      const Stats s = Measure(*img);
      EXPECT_GT(s.solid, 0) << id << " " << w << "x" << h;
      EXPECT_TRUE(s.varied) << id << " " << w << "x" << h;
    }
  }
}

TEST(SpriteArt, PlainFillsAreUniform) {
  const auto dim = art::RenderSprite("ui/dim", 1, 1);
  ASSERT_TRUE(dim);
  EXPECT_EQ(dim->pixels[0] + dim->pixels[1] + dim->pixels[2], 0);
  // The dim must darken what lies behind it yet let it through, so its alpha has to lie between 65
  // and 249.
  EXPECT_GT(dim->pixels[3], 64);
  EXPECT_LT(dim->pixels[3], 250);
  const auto white = art::RenderSprite("ui/white", 7, 5);
  ASSERT_TRUE(white);
  for (uint8_t v : white->pixels) ASSERT_EQ(v, 255);
  // The screen cover is tinted and faded by the game: it must hide the screen fully on its own.
  const auto cover = art::RenderSprite("ui/cover", 9, 16);
  ASSERT_TRUE(cover);
  for (size_t i = 0; i < cover->pixels.size(); i += 4) {
    ASSERT_EQ(cover->pixels[i + 3], 255) << i;
    // The three channels together stay under 96, which is an average under 32 each.
    ASSERT_LT(cover->pixels[i] + cover->pixels[i + 1] + cover->pixels[i + 2], 3 * 32) << i;
    ASSERT_TRUE(std::equal(cover->pixels.begin(), cover->pixels.begin() + 4, cover->pixels.begin() + i)) << i;
  }
}

// Weighted brightness from 0 to 1, taken straight from the stored bytes; the weights add up to 1.
float Lightness(const uint8_t* a_p) { return (0.3f * a_p[0] + 0.59f * a_p[1] + 0.11f * a_p[2]) / 255.0f; }

TEST(SpriteArt, LogoIsRingedInDarkInk) {
  // Where the word meets the backdrop it must be dark, or it would melt into bright skies.
  const auto logo = art::RenderSprite("ui/logo", 560, 220);
  ASSERT_TRUE(logo);
  int edge = 0, dark = 0, bright = 0;
  // The outermost pixels are left out because the four neighbours of each pixel are read.
  for (int y = 1; y + 1 < logo->height; ++y)
    for (int x = 1; x + 1 < logo->width; ++x) {
      const uint8_t* p = logo->At(x, y);
      // Soft, partly clear edge pixels are passed over, so the ink is judged on pixels that show
      // their full colour.
      if (p[3] < 250) continue;
      if (Lightness(p) > 0.7f) ++bright;
      // A pixel is on the border when at least one of its four direct neighbours is less than half
      // opaque.
      const bool border = logo->At(x - 1, y)[3] < 128 || logo->At(x + 1, y)[3] < 128 ||
                          logo->At(x, y - 1)[3] < 128 || logo->At(x, y + 1)[3] < 128;
      if (!border) continue;
      ++edge;
      dark += Lightness(p) < 0.25f;
    }
  ASSERT_GT(edge, 0);
  // More than nine tenths must be dark: of 1000 border pixels, at least 901. The remainder leaves
  // room for a few lighter ones.
  EXPECT_GT(dark, edge * 9 / 10);
  // At 560 by 220 this asks for more than 6160 light pixels, so a logo that is dark all over
  // fails.
  EXPECT_GT(bright, logo->width * logo->height / 20);  // the letters themselves are light
}

TEST(SpriteArt, PanelGlowIsAWhiteRingWithAClearMiddle) {
  for (int side : {64, 128}) {
    const auto glow = art::RenderSprite("ui/panel_glow", side, side);
    ASSERT_TRUE(glow);
    // The rim is probed 5 percent in from the edge, rounded down: pixel 3 for side 64, with 60
    // opposite, and pixel 6 for side 128, with 121 opposite.
    const int mid = side / 2, rim = side * 5 / 100;
    EXPECT_EQ(glow->At(mid, mid)[3], 0) << side;  // the panel's number stays untouched
    for (auto [x, y] : {std::pair{mid, rim}, std::pair{rim, mid}, std::pair{side - 1 - rim, mid}, std::pair{mid, side - 1 - rim}}) {
      const uint8_t* p = glow->At(x, y);
      EXPECT_GT(p[3], 200) << side << " at " << x << "," << y;
      EXPECT_GT(std::min({p[0], p[1], p[2]}), 240) << side << " at " << x << "," << y;  // white, so a tint shows true
    }
  }
}

TEST(SpriteArt, IdsAreUniqueAndCoverTheGame) {
  const auto& ids = art::AllSpriteIds();
  const std::set<std::string> unique(ids.begin(), ids.end());
  // The set drops duplicates, so an id listed twice makes it smaller than the list.
  EXPECT_EQ(unique.size(), ids.size());
  const char* monsters[] = {"Slime", "Goblin", "Oak", "Trent", "Lizardman", "Skeleton", "Chimera",
                            "Gargoyle", "Cerberus", "Mommy", "Minotaur", "Basilisk", "Troll", "Ghost",
                            "Dullahan", "Golem", "Cyclops", "Medusa", "Behemoth", "Dragon", "Satan"};
  std::vector<std::string> wanted = {"panel/red", "panel/blue", "panel/green", "panel/box", "panel/blank",
                                     "panel_max/red", "panel_max/blue", "panel_max/green", "panel_max/box",
                                     "sword", "icon/upgrade_locked", "icon/adsbox/1", "icon/adsbox/2",
                                     "switch/on", "switch/off", "ui/cell", "fx/shock_rim", "ui/cover",
                                     "ui/logo", "ui/panel_glow", "ui/button", "ui/button_pressed"};
  for (const char* m : monsters) {
    wanted.push_back(std::string("monster/") + m);
    wanted.push_back(std::string("monster_face/") + m);
  }
  for (int i = 0; i <= 8; ++i) wanted.push_back("bg/" + std::to_string(i));
  for (int i = 0; i <= 9; ++i) wanted.push_back("icon/upgrade/" + std::to_string(i));
  for (int i = 0; i <= 5; ++i) wanted.push_back("icon/item/" + std::to_string(i));
  for (int i = 0; i <= 3; ++i) wanted.push_back("icon/reborn/" + std::to_string(i));
  for (int i = 0; i <= 2; ++i) wanted.push_back("icon/skill/" + std::to_string(i));
  // The check goes one way: ids beyond the wanted ones are allowed, and each missing one is
  // reported by name.
  for (const std::string& id : wanted) EXPECT_TRUE(unique.count(id)) << id;
}

TEST(SpriteArt, RenderingIsDeterministic) {
  for (const std::string& id : art::AllSpriteIds()) {
    const auto a = art::RenderSprite(id, 72, 96);
    const auto b = art::RenderSprite(id, 72, 96);
    ASSERT_TRUE(a && b);
    // Compares every byte, so even a one-step change in one channel between two renders fails.
    EXPECT_EQ(a->pixels, b->pixels) << id;
  }
}

TEST(SpriteArt, RefusesUnknownIdsAndBadSizes) {
  struct Case {
    const char* id;
    int w, h;
  };
  // Ids are matched exactly, capitals included, and the size cases use an id that does render, so
  // only the size can be the reason for refusal.
  const Case cases[] = {{"panel/purple", 64, 64}, {"", 64, 64}, {"monster/", 64, 64},
                        {"monster/slime", 64, 64}, {"tips/0", 64, 64}, {"tips/38", 64, 64}, {"panel/red", 0, 64},
                        {"panel/red", 64, -1}, {"panel/red", art::kMaxSpriteSide + 1, 64}};
  for (const Case& c : cases) EXPECT_FALSE(art::RenderSprite(c.id, c.w, c.h)) << c.id << " " << c.w << "x" << c.h;
}

TEST(SpriteArt, ASmallRenderLooksLikeTheLargeOneShrunk) {
  for (const std::string& id : art::AllSpriteIds()) {
    const auto small = art::RenderSprite(id, 96, 96);
    const auto large = art::RenderSprite(id, 384, 384);
    ASSERT_TRUE(small && large);
    // A block size of 1 leaves the small picture's size alone but turns it into the same
    // premultiplied floats; blocks of 4 bring 384 down to 96, so both lists match in length.
    const float diff = MeanAbsDiff(Downsample(*small, 1), Downsample(*large, 4));
    // On the 0 to 1 scale, 0.03 is just under 8 of 255 steps on average, which allows for
    // differences in edge smoothing.
    EXPECT_LT(diff, 0.03f) << id;
  }
}

// Mean perceptual lightness (CIE L*, 0..100) of the opaque face pixels.
float MeanLightness(const art::Image& a_img) {
  // Undoes the sRGB curve, since the luminance weights below apply to linear light.
  auto lin = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
  double sum = 0;
  int n = 0;
  for (size_t i = 0; i < a_img.pixels.size(); i += 4) {
    if (a_img.pixels[i + 3] < 250) continue;
    const float y = 0.2126f * lin(a_img.pixels[i] / 255.0f) + 0.7152f * lin(a_img.pixels[i + 1] / 255.0f) +
                    0.0722f * lin(a_img.pixels[i + 2] / 255.0f);
    // Very dark values use the straight part of the L* curve, the others its cube root: a
    // luminance of 1 gives 100, and 0.18 gives about 49.5.
    sum += y > 0.008856f ? 116 * std::cbrt(y) - 16 : 903.3f * y;
    ++n;
  }
  return n ? static_cast<float>(sum / n) : 0;
}

// Bright emblem pixels of the face's middle, where the motif sits.
std::vector<bool> EmblemMask(const art::Image& a_img) {
  std::vector<float> lum;
  // Covers the middle three fifths each way: for a side of 128, pixels 25 to 101, which makes 77
  // by 77 or 5929 entries.
  for (int y = a_img.height / 5; y < a_img.height * 4 / 5; ++y)
    for (int x = a_img.width / 5; x < a_img.width * 4 / 5; ++x) {
      const uint8_t* p = a_img.At(x, y);
      lum.push_back(0.3f * p[0] + 0.59f * p[1] + 0.11f * p[2]);
    }
  // Sorting works on a copy because the mask needs the brightness values in their pixel order.
  std::vector<float> sorted = lum;
  std::nth_element(sorted.begin(), sorted.begin() + sorted.size() / 2, sorted.end());
  const float median = sorted[sorted.size() / 2];
  std::vector<bool> mask;
  // Measured against the face's own median, so a panel that is lighter overall does not get a
  // fuller mask for that alone.
  for (float v : lum) mask.push_back(v > median + 20);
  return mask;
}

TEST(SpriteArt, PanelColoursDifferInLightnessAndEmblem) {
  const char* ids[] = {"panel/red", "panel/blue", "panel/green"};
  float light[3];
  std::vector<bool> masks[3];
  for (int i = 0; i < 3; ++i) {
    const auto img = art::RenderSprite(ids[i], 128, 128);
    ASSERT_TRUE(img);
    light[i] = MeanLightness(*img);
    masks[i] = EmblemMask(*img);
  }
  // Starting b after a visits each pair once: red with blue, red with green, blue with green.
  for (int a = 0; a < 3; ++a)
    for (int b = a + 1; b < 3; ++b) {
      EXPECT_GT(std::fabs(light[a] - light[b]), 12.0f) << ids[a] << " vs " << ids[b];
      int differ = 0;
      for (size_t i = 0; i < masks[a].size(); ++i) differ += masks[a][i] != masks[b][i];
      // With 5929 entries more than 592 must differ. The masks can be compared entry by entry
      // because all three panels are rendered at one size.
      EXPECT_GT(differ, static_cast<int>(masks[a].size() / 10)) << ids[a] << " vs " << ids[b];
    }
}

}  // namespace
