#pragma once
// Pointer input for a driver without a window: presses and clicks go straight
// to the button of a named element, in the order a finger would cause them
// (press, release, click, leave), without any hit test.

#include <string>
#include <string_view>

namespace engine {
class Element;
}

namespace HeadlessInput {

// The element reached by each "/"-separated name in turn from a_root, or
// nothing with a_error saying which name was missing and where. Each name
// takes its first match that is shown, and only without one a hidden match,
// so a window on its way out never stands in for the one on screen.
engine::Element* Find(engine::Element& a_root, std::string_view a_path, std::string& a_error);

// The element and its nearest button up the chain must be seen and
// interactable; otherwise nothing runs and the result says why. Empty on success.
std::string Click(engine::Element& a_element);
std::string Press(engine::Element& a_element);
// Release, then the click when the element is still seen, then the leave.
std::string Release(engine::Element& a_element);

}  // namespace HeadlessInput
