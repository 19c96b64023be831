/*
 * Advances an element's animator by the length of the state it is in, then does the same for its
 * children, parent before child.
 */
#include "AtRest.h"

#include "engine/Animation.h"

namespace testsupport {

void Settle(engine::Element& a_element) {
  if (engine::Animator* animator = a_element.animator())
    for (const engine::AnimState& state : animator->States())
      if (state.name == animator->CurrentState()) animator->Advance(a_element, state.length);
  for (size_t i = 0; i < a_element.childCount(); ++i) Settle(*a_element.child(i));
}

}  // namespace testsupport
