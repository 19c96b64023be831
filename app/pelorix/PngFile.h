#pragma once
// Writes 8-bit RGBA pixels to a PNG file with libpng, which the font stack
// has already loaded.

#include <cstddef>
#include <cstdint>
#include <string>

// a_rgba holds a_height rows of a_width pixels, each row a_stride bytes from
// the last. The picture goes to a fresh file beside a_path that is then
// renamed into place, so a_path is whole or as it was. Anything at a_path
// that is not a regular file (a link, a FIFO, a folder) is left alone and
// refused. False, with a_error set, when the file is not written.
bool WritePng(const std::string& a_path, int a_width, int a_height, const uint8_t* a_rgba, size_t a_stride,
              std::string& a_error);
