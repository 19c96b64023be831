// Pictures written to PNG come back pixel for pixel, whatever the row pitch,
// and a file that cannot be written is said so.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "PngFile.h"
#include "PngPicture.h"
#include "TempDir.h"

namespace {

TEST(PngFile, PixelsComeBackAsTheyWereWrittenForEveryRowPitch) {
  constexpr int kWidth = 5, kHeight = 3;
  // Rows padded past their pixels, as a surface's are, must not leak in.
  for (size_t padding : {size_t{0}, size_t{3}, size_t{12}}) {
    // In bytes: 20, 23 and 32 for the three paddings. With 23, rows do not even start on a
    // multiple of four.
    const size_t stride = kWidth * 4 + padding;
    // The filler is a value that no channel below takes, so a padding byte read as part of a pixel
    // always shows.
    std::vector<uint8_t> pixels(stride * kHeight, 0xEE);
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        uint8_t* p = &pixels[y * stride + x * 4];
        // Each channel follows its own formula, so swapped channels, rows or columns give a
        // mismatch. The half-transparent diagonal shows that alpha is stored, and that colours are
        // not changed by it.
        p[0] = static_cast<uint8_t>(x * 50);
        p[1] = static_cast<uint8_t>(y * 100);
        p[2] = static_cast<uint8_t>(255 - x * y * 10);
        p[3] = static_cast<uint8_t>(x == y ? 128 : 255);
      }
    testsupport::TempDir dir;
    const std::string path = (dir.path() / "picture.png").string();
    std::string error;
    ASSERT_TRUE(WritePng(path, kWidth, kHeight, pixels.data(), stride, error)) << error;

    const auto read = testsupport::ReadPng(path, error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->width, kWidth);
    EXPECT_EQ(read->height, kHeight);
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        const uint8_t* p = &pixels[y * stride + x * 4];
        // Packed the way PngPicture::Pixel packs, red in the highest byte and alpha in the lowest.
        const uint32_t expected = uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3];
        EXPECT_EQ(read->Pixel(x, y), expected) << x << "," << y << " padding " << padding;
      }
  }
}

TEST(PngFile, AFolderThatIsNotThereGivesAReasonAndNoFile) {
  testsupport::TempDir dir;
  // The parent folder is deliberately not created: the writer must fail, not make it, and must
  // name the path in its reason.
  const std::filesystem::path path = dir.path() / "missing" / "picture.png";
  const std::vector<uint8_t> pixel{1, 2, 3, 4};
  std::string error;
  EXPECT_FALSE(WritePng(path.string(), 1, 1, pixel.data(), 4, error));
  EXPECT_NE(error.find(path.string()), std::string::npos) << error;
  EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
