#pragma once
// A source of uniform whole numbers in [min, max): the game's random stream,
// a shuffle's own generator, or a test's fixed list.

#include <cstdint>
#include <functional>

#include "board/FunctionRef.h"

namespace board {

// A rule draws through the caller's source for the length of its call.
using DrawRef = FunctionRef<int32_t(int32_t a_min, int32_t a_max)>;
// A source kept to draw from later.
using Draw = std::function<int32_t(int32_t a_min, int32_t a_max)>;

}  // namespace board
