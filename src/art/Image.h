#pragma once
// An RGBA8 picture: straight alpha, bytes R, G, B, A, rows top to bottom.

#include <cstdint>
#include <vector>

namespace art {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;  // width * height * 4

  const uint8_t* At(int a_x, int a_y) const {
    return pixels.data() + (static_cast<size_t>(a_y) * width + a_x) * 4;
  }
};

}  // namespace art
