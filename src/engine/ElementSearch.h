#pragma once
// Finding elements by name. The quiet search is the one the rules use, where
// absence is normal; the strict one is for code that must find what it asks
// for and wants to say exactly what was missing, and where it looked.

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/Element.h"

namespace engine {

// The child search of the rules: first the direct children in order (the
// first exact match wins), then each child's subtree in order by the same rule.
// The parent's own name is never compared. Nothing for no parent.
Element* SearchChild(Element* a_parent, std::string_view a_name);

// SearchChild on each "/"-separated name in turn, each from the previous find.
Element* SearchPath(Element* a_parent, std::string_view a_path);

// As SearchChild, but only elements shown in the tree count, so a hidden or
// closing copy of a window never hides the one on screen. Inactive subtrees
// are not entered.
Element* SearchActiveChild(Element* a_parent, std::string_view a_name);

// The full name of an element from its root, "Scene/Game/footer/gauge0".
std::string PathOf(const Element* a_element);

struct ElementNotFound : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// As SearchPath, but throws ElementNotFound naming the path and where the
// search started.
Element& FindChildStrict(Element* a_parent, std::string_view a_path);

}  // namespace engine
