#include "PngFile.h"

#include <png.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "save/SaveFile.h"

bool WritePng(const std::string& a_path, int a_width, int a_height, const uint8_t* a_rgba, size_t a_stride,
              std::string& a_error) {
  // Only a regular file is replaced: a link there would have its target
  // written over, and a FIFO would hold the game until someone read it.
  struct stat st {};
  if (::lstat(a_path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
    a_error = "did not write " + a_path + ": something other than a regular file is there";
    return false;
  }
  // A folder that is not there is a mistake in the name, not one to make.
  const std::filesystem::path folder = std::filesystem::path(a_path).parent_path();
  if (std::error_code ec; !folder.empty() && !std::filesystem::is_directory(folder, ec)) {
    a_error = "cannot write " + a_path + ": there is no folder " + folder.string();
    return false;
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(a_width);
  image.height = static_cast<png_uint_32>(a_height);
  image.format = PNG_FORMAT_RGBA;
  const auto stride = static_cast<png_int_32>(a_stride);
  png_alloc_size_t size = 0;
  std::vector<uint8_t> png;
  if (png_image_write_to_memory(&image, nullptr, &size, 0, a_rgba, stride, nullptr)) {
    png.resize(size);
    if (!png_image_write_to_memory(&image, png.data(), &size, 0, a_rgba, stride, nullptr)) png.clear();
  }
  if (png.empty()) {
    a_error = "cannot write " + a_path + ": " + image.message;
    return false;
  }
  // A picture of the screen is whole or absent; it is not worth a flush to the disk.
  std::string why;
  if (SaveFile::Replace(a_path, std::string_view(reinterpret_cast<const char*>(png.data()), size), &why,
                        SaveFile::eSync::None))
    return true;
  a_error = why;
  return false;
}
