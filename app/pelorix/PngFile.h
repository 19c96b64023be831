#pragma once
// Writes 8-bit RGBA pixels to a PNG file with libpng, which the font stack
// has already loaded.

#include <cstddef>
#include <cstdint>
#include <string>

// a_rgba holds a_height rows of a_width pixels, each row a_stride bytes from
// the last. False, with a_error set, when the file cannot be written.
bool WritePng(const std::string& a_path, int a_width, int a_height, const uint8_t* a_rgba, size_t a_stride,
              std::string& a_error);
