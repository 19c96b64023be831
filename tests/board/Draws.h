#pragma once
// Draws for the board's tests: a seeded stream, or a fixed list that also
// counts what was asked of it.

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "board/Draw.h"

namespace boardtest {

inline board::Draw SeededDraw(uint32_t a_seed) {
  auto engine = std::make_shared<std::mt19937>(a_seed);
  return [engine](int32_t a_min, int32_t a_max) {
    if (a_max <= a_min) return a_min;
    return std::uniform_int_distribution<int32_t>(a_min, a_max - 1)(*engine);
  };
}

// Hands out a_values in turn (the last one again once they run out) and keeps
// each range it was asked for.
struct ScriptedDraw {
  std::vector<int32_t> values;
  std::shared_ptr<std::vector<std::pair<int32_t, int32_t>>> asked = std::make_shared<std::vector<std::pair<int32_t, int32_t>>>();

  board::Draw Draw() {
    return [values = values, asked = asked](int32_t a_min, int32_t a_max) {
      const size_t i = asked->size();
      asked->push_back({a_min, a_max});
      return values.empty() ? a_min : values[i < values.size() ? i : values.size() - 1];
    };
  }
};

}  // namespace boardtest
