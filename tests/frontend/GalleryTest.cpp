#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>
#include <sys/wait.h>

#include "Gallery.h"
#include "TempDir.h"
#include "sound/RecordingAudioBackend.h"
#include "tables/ParamTips.h"
#include "ui/ResMgr.h"

namespace {

TEST(Gallery, CaptureOfItsTopIsDrawn) {
  testsupport::TempDir dir;
  const std::string png = (dir.path() / "gallery.png").string();
  const std::string command = std::string("\"") + PELORIX_APP + "\" --gallery --screenshot \"" + png +
                              "\" --frames 3 --data-dir \"" + (dir.path() / "data").string() + "\" >/dev/null 2>&1";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;

  SDL_Surface* loaded = IMG_Load(png.c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(image, nullptr);
  std::set<uint32_t> colours;
  for (int y = 0; y < image->h; y += 2) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(image->pixels) + y * image->pitch);
    for (int x = 0; x < image->w; x += 2) colours.insert(row[x]);
  }
  SDL_FreeSurface(image);
  // An empty page is one background colour; panels and captions give hundreds.
  EXPECT_GT(colours.size(), 200u);
}

void CollectTipsPictures(const engine::Element& a_element, std::vector<std::string>& a_sprites) {
  if (a_element.name() == "tips_picture" && a_element.image()) a_sprites.push_back(a_element.image()->sprite);
  for (const auto& child : a_element.children()) CollectTipsPictures(*child, a_sprites);
}

TEST(Gallery, ShowsEveryTipsPageWithItsPictureInTableOrder) {
  RecordingAudioBackend audio{[](AudioClipId) { return 0.5f; }};
  Gallery gallery(audio);
  std::vector<std::string> shown;
  CollectTipsPictures(gallery.scene().root(), shown);
  const ResMgr* res = ResMgr::GetInstance();
  ASSERT_NE(res, nullptr);
  std::vector<std::string> pages;
  for (int32_t position = 0; position < ParamTips::GetTipsNum(); ++position)
    for (const ParamTips::Mess& page : ParamTips::Get(position).m_Mes) pages.push_back(res->GetTipsImage(page.img_id));
  EXPECT_EQ(shown, pages);
}

}  // namespace
