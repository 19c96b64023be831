#pragma once
// The save file's cipher key and IV. Both are build settings: a build can read only
// the files written by a build configured with the same values.

#include <array>
#include <cstdint>

namespace SaveKeys {

using Block = std::array<uint8_t, 16>;

// The configured key source as 16 bytes: a shorter source is extended with zero
// bytes, a longer one cut.
const Block& Key();
// The IV handed to the cipher; ECB does not use it, but it is kept so the cipher
// is built exactly as every other build builds it.
const Block& Iv();

}  // namespace SaveKeys
