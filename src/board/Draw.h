#pragma once
// A source of uniform whole numbers in [min, max): the game's random stream,
// a shuffle's own generator, or a test's fixed list.

#include <cstdint>
#include <functional>

namespace board {

using Draw = std::function<int32_t(int32_t a_min, int32_t a_max)>;

}  // namespace board
