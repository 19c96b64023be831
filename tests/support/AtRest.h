#pragma once
// A screen at rest: each element's first state played to its end, so what is
// measured or drawn is the screen after its entry animations, not their first frame.

#include "engine/Element.h"

namespace testsupport {

void Settle(engine::Element& a_element);

}  // namespace testsupport
