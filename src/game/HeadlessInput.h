#pragma once
// Pointer input for a driver without a window: presses and clicks go straight
// to the button of a named element, in the order a finger would cause them
// (press, release, click, leave), without any hit test. A drag goes through
// the scene's own pointer routing instead, as a finger's would.

#include <functional>
#include <string>
#include <string_view>

#include "engine/Math.h"

namespace engine {
class Element;
class Scene;
}

namespace HeadlessInput {

// The element reached by each "/"-separated name in turn from a_root, or
// nothing with a_error saying which name was missing and where. Each name
// takes its first match that is shown, and only without one a hidden match,
// so a window on its way out never stands in for the one on screen.
engine::Element* Find(engine::Element& a_root, std::string_view a_path, std::string& a_error);

// The element and its nearest button up the chain must be seen and
// interactable, or take its click while off; otherwise nothing runs and the
// result says why. Empty on success.
std::string Click(engine::Element& a_element);
std::string Press(engine::Element& a_element);
// Release, then the click when the element is still seen, then the leave.
std::string Release(engine::Element& a_element);

// Steps of a drag, each followed by a frame.
constexpr int kDragSteps = 4;
// A finger down at a_from, moved a_dx canvas units sideways in kDragSteps
// steps and lifted there; a_frame runs one frame after the press, after each
// step and after the lift, so the game sees every part of it.
void Drag(engine::Scene& a_scene, engine::Vec2 a_from, float a_dx, const std::function<void()>& a_frame);

}  // namespace HeadlessInput
