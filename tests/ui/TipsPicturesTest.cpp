// Every page of the tips table has a real picture: the catalogue names one,
// the art draws it at the size asked for, and no two pictures are the same.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "art/SpriteArt.h"
#include "art/tips/TipsFacts.h"
#include "engine/ElementSearch.h"
#include "engine/TemplateLibrary.h"
#include "save/ParamCalc.h"
#include "save/SaveData.h"
#include "tables/ParamStage.h"
#include "tables/ParamTips.h"
#include "ui/ResMgr.h"

namespace {

std::set<int32_t> PictureIdsOfThePages() {
  std::set<int32_t> ids;
  for (int32_t position = 0; position < ParamTips::GetTipsNum(); ++position)
    for (const ParamTips::Mess& page : ParamTips::Get(position).m_Mes) ids.insert(page.img_id);
  return ids;
}

TEST(TipsPictures, EveryPageResolvesToAPictureDrawnAtTheSizeAskedFor) {
  ResMgr res;
  for (int32_t id : PictureIdsOfThePages()) {
    const std::string& sprite = res.GetTipsImage(id);
    ASSERT_FALSE(sprite.empty()) << id;
    // The tips window's size, twice that for a HiDPI screen, and a thumbnail.
    for (auto [w, h] : {std::pair{480, 270}, std::pair{960, 540}, std::pair{160, 90}}) {
      const auto img = art::RenderSprite(sprite, w, h);
      ASSERT_TRUE(img) << sprite;
      ASSERT_EQ(img->width, w);
      ASSERT_EQ(img->height, h);
      int opaque = 0;
      std::unordered_set<uint32_t> colours;
      for (size_t i = 0; i < img->pixels.size(); i += 4) {
        opaque += img->pixels[i + 3] == 255;
        colours.insert(img->pixels[i] << 16 | img->pixels[i + 1] << 8 | img->pixels[i + 2]);
      }
      // A picture fills its frame, and is drawn, not a fill.
      EXPECT_GT(opaque, w * h * 9 / 10) << sprite << " " << w << "x" << h;
      EXPECT_GT(colours.size(), 500u) << sprite << " " << w << "x" << h;
    }
  }
}

TEST(TipsPictures, PagesUseAllThirtySevenAndNoneUsesSlotZero) {
  std::set<int32_t> expected;
  for (int32_t id = 1; id <= 37; ++id) expected.insert(id);
  EXPECT_EQ(PictureIdsOfThePages(), expected);
  // Slot 0 is still a picture, never an empty name.
  ResMgr res;
  EXPECT_TRUE(art::RenderSprite(res.GetTipsImage(0), 96, 96));
}

// Premultiplied colour averaged over a_k x a_k blocks.
std::vector<float> Blocks(const art::Image& a_img, int a_k) {
  const int w = a_img.width / a_k, h = a_img.height / a_k;
  std::vector<float> out(static_cast<size_t>(w) * h * 3, 0.0f);
  for (int y = 0; y < h * a_k; ++y)
    for (int x = 0; x < w * a_k; ++x) {
      const uint8_t* p = a_img.At(x, y);
      for (int c = 0; c < 3; ++c)
        out[(static_cast<size_t>(y / a_k) * w + x / a_k) * 3 + c] +=
            p[c] * p[3] / (255.0f * 255.0f * a_k * a_k);
    }
  return out;
}

TEST(TipsPictures, NoTwoPicturesAreAlike) {
  ResMgr res;
  std::vector<std::pair<int32_t, std::vector<float>>> pictures;
  for (int32_t id = 1; id <= 37; ++id) {
    const auto img = art::RenderSprite(res.GetTipsImage(id), 240, 135);
    ASSERT_TRUE(img) << id;
    pictures.emplace_back(id, Blocks(*img, 3));
  }
  for (size_t a = 0; a < pictures.size(); ++a)
    for (size_t b = a + 1; b < pictures.size(); ++b) {
      float diff = 0;
      const std::vector<float>& pa = pictures[a].second;
      const std::vector<float>& pb = pictures[b].second;
      for (size_t i = 0; i < pa.size(); ++i) diff += std::fabs(pa[i] - pb[i]);
      // The three "gauge full" pictures share their layout and are the closest pair.
      EXPECT_GT(diff / pa.size(), 0.02f)
          << "tips " << pictures[a].first << " and " << pictures[b].first;
    }
}

// The numbers and icons the pictures show are the game's: the catalogue hands
// over the tables' own, and each picture that shows one is drawn from it.
TEST(TipsPictures, ShowTheGamesOwnNumbersAndIcons) {
  ResMgr res;
  const art::tips::TipsFacts* given = art::tips::GetTipsFacts();
  ASSERT_NE(given, nullptr);
  const art::tips::TipsFacts facts = *given;
  EXPECT_EQ(facts.bossSteps,
            ParamStage::Get(1, ParamStage::kEnemyNum).GetMonster().GetBattleStep());
  EXPECT_EQ(facts.satanSteps, ParamStage::GetSatan(1, 1).GetMonster().GetBattleStep());
  EXPECT_EQ(facts.rebornOpenStage, ParamCalc::kRebornOpenLv);
  EXPECT_EQ(facts.onesShowDigit, SaveData().m_IsOnePaneDisp) << "a new player's board";
  const engine::ElementPtr game = engine::TemplateLibrary::Instance().Instantiate("Game", nullptr);
  const engine::Element* gear = engine::SearchPath(game.get(), "footer/btn_menu/icon");
  ASSERT_TRUE(gear && gear->image());
  EXPECT_EQ(facts.optionsIcon, gear->image()->sprite) << "the footer's options button";

  // Each picture changes with the fact it shows, and only then.
  struct Shown {
    int picture;
    void (*change)(art::tips::TipsFacts&);
  };
  const Shown kShown[] = {
      {1, [](art::tips::TipsFacts& f) { f.onesShowDigit = !f.onesShowDigit; }},
      {32, [](art::tips::TipsFacts& f) { f.bossSteps += 7; }},
      {28, [](art::tips::TipsFacts& f) { f.satanSteps += 7; }},
      {31, [](art::tips::TipsFacts& f) { f.rebornOpenStage += 7; }},
      {37, [](art::tips::TipsFacts& f) { f.optionsIcon = "icon/info"; }},
  };
  for (const Shown& shown : kShown) {
    const std::string& sprite = res.GetTipsImage(shown.picture);
    const auto before = art::RenderSprite(sprite, 240, 135);
    art::tips::TipsFacts changed = facts;
    shown.change(changed);
    art::tips::SetTipsFacts(changed);
    const auto after = art::RenderSprite(sprite, 240, 135);
    art::tips::SetTipsFacts(facts);
    ASSERT_TRUE(before && after) << sprite;
    EXPECT_NE(before->pixels, after->pixels) << sprite;
    EXPECT_EQ(art::RenderSprite(sprite, 240, 135)->pixels, before->pixels) << sprite;
  }
}

}  // namespace
