// pelorix-icons: writes the program's icon, drawn by the game's own art, at
// the sizes a desktop's icon theme asks for. Run by the build; not installed.

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "PngFile.h"
#include "art/SpriteArt.h"

namespace {

constexpr int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};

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
    std::string error = "cannot write " + file.string();
    if (ec || !image ||
        !WritePng(file.string(), image->width, image->height, image->pixels.data(),
                  static_cast<size_t>(image->width) * 4, error)) {
      std::fprintf(stderr, "pelorix-icons: %s\n", error.c_str());
      return 1;
    }
  }
  return 0;
}
