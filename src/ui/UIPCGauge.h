#pragma once
// The player's five hearts in the footer. Each heart has an "empty" overlay;
// the overlays of the hearts still held are hidden.

#include <array>
#include <cstdint>

#include "engine/Element.h"

class UIPCGauge {
 public:
  static constexpr int kHartNum = 5;
  static constexpr std::array<const char*, kHartNum> kHartNames = {"hp0off", "hp1off", "hp2off",
                                                                   "hp3off", "hp4off"};

  // Finds "gauge" and the five overlays under a_root ("pc_gauge").
  explicit UIPCGauge(engine::Element* a_root);

  // Hearts 1 to a_hp show full, the rest empty; a count outside 0 .. 5 shows
  // the nearest of them.
  void SetVal(int32_t a_hp);

  engine::ElementRef m_goRoot;
  engine::ElementRef m_goGauge;
  std::array<engine::ElementRef, kHartNum> m_goHarts;
};
