// pelorix-icons: writes the program's icon, drawn by the game's own art, at
// the sizes a desktop's icon theme asks for. Run by the build; not installed.

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "art/SpriteArt.h"

namespace {

constexpr int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};

bool WritePng(const art::Image& a_image, const std::filesystem::path& a_path) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(a_image.pixels.data()),
                                                            a_image.width, a_image.height, 32, a_image.width * 4,
                                                            SDL_PIXELFORMAT_RGBA32);
  if (!surface) return false;
  const bool ok = IMG_SavePNG(surface, a_path.c_str()) == 0;
  SDL_FreeSurface(surface);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: pelorix-icons DIR NAME\n"
                         "  writes DIR/hicolor/<size>x<size>/apps/NAME.png for every icon size\n");
    return 2;
  }
  const std::filesystem::path root = std::filesystem::path(argv[1]) / "hicolor";
  for (int size : kSizes) {
    const std::string side = std::to_string(size);
    const std::filesystem::path dir = root / (side + "x" + side) / "apps";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    const std::optional<art::Image> image = art::RenderSprite("icon/app", size, size);
    const std::filesystem::path file = dir / (std::string(argv[2]) + ".png");
    if (ec || !image || !WritePng(*image, file)) {
      std::fprintf(stderr, "pelorix-icons: cannot write %s\n", file.c_str());
      return 1;
    }
  }
  return 0;
}
