/*
 * Hands the pixels to libpng's simplified API in a single call, passing on its message on failure.
 */
#include "PngFile.h"

#include <png.h>

bool WritePng(const std::string& a_path, int a_width, int a_height, const uint8_t* a_rgba, size_t a_stride,
              std::string& a_error) {
  // Zeroed first, as libpng needs the struct's opaque pointer null before a write.
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(a_width);
  image.height = static_cast<png_uint_32>(a_height);
  image.format = PNG_FORMAT_RGBA;
  if (png_image_write_to_file(&image, a_path.c_str(), 0, a_rgba, static_cast<png_int_32>(a_stride), nullptr))
    return true;
  // libpng removes what it had begun to write.
  a_error = "cannot write " + a_path + ": " + image.message;
  return false;
}
