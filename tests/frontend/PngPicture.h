#pragma once
// Reads a PNG file back as 8-bit RGBA, to look at what a capture wrote.

#include <png.h>

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace testsupport {

struct PngPicture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;

  uint32_t Pixel(int a_x, int a_y) const {
    const uint8_t* p = &rgba[(static_cast<size_t>(a_y) * width + a_x) * 4];
    return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3];
  }
  // The colours of every other pixel of every other row.
  size_t SampledColours() const {
    std::set<uint32_t> colours;
    for (int y = 0; y < height; y += 2)
      for (int x = 0; x < width; x += 2) colours.insert(Pixel(x, y));
    return colours.size();
  }
};

// Nothing when the file is missing or not a PNG; a_error says why.
inline std::optional<PngPicture> ReadPng(const std::string& a_path, std::string& a_error) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, a_path.c_str())) {
    a_error = image.message;
    return std::nullopt;
  }
  image.format = PNG_FORMAT_RGBA;
  PngPicture picture;
  picture.width = static_cast<int>(image.width);
  picture.height = static_cast<int>(image.height);
  picture.rgba.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, picture.rgba.data(), 0, nullptr)) {
    a_error = image.message;
    return std::nullopt;
  }
  return picture;
}

}  // namespace testsupport
