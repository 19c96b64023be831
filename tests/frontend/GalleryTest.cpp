#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <set>
#include <string>
#include <sys/wait.h>

#include "TempDir.h"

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

}  // namespace
