#pragma once
// Elements waiting to be destroyed. Destruction happens at the end of a frame,
// after every behaviour has run, or once a delay of frame time has passed.

#include <vector>

#include "engine/Element.h"

namespace engine {

class DestroyQueue {
 public:
  static void Add(Element* a_element, float a_delay);
  // Counts a_dt off every delay and removes the elements that are due.
  static void Process(float a_dt);
  static bool Empty();
  // Seconds of frame time until the next delayed destruction; infinity for none.
  static float NextDue();
  static void Reset();
};

}  // namespace engine
