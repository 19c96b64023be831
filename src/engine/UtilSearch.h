#pragma once
// The element lookups of Util, beside its clamps: the rules find every view
// element by name under a root, quietly, because absence is sometimes normal.

#include <string_view>
#include <type_traits>

#include "engine/Behaviour.h"
#include "engine/ElementSearch.h"

namespace Util {

// Same as SearchChild.
inline engine::Element* FindChild(engine::Element* a_parent, std::string_view a_name) {
  return engine::SearchChild(a_parent, a_name);
}

inline engine::Element* SearchChild(engine::Element* a_parent, std::string_view a_name) {
  return engine::SearchChild(a_parent, a_name);
}

// The component or behaviour of kind T on the element SearchChild finds, or
// nothing when there is no such element (or it lacks one).
template <class T>
T* SearchChild(engine::Element* a_parent, std::string_view a_name) {
  engine::Element* e = engine::SearchChild(a_parent, a_name);
  if (!e) return nullptr;
  if constexpr (std::is_base_of_v<engine::Behaviour, T>) return e->GetBehaviour<T>().get();
  else if constexpr (std::is_same_v<T, engine::Text>) return e->text();
  else if constexpr (std::is_same_v<T, engine::Image>) return e->image();
  else if constexpr (std::is_same_v<T, engine::RawImage>) return e->rawImage();
  else if constexpr (std::is_same_v<T, engine::Button>) return e->button();
  else if constexpr (std::is_same_v<T, engine::Animator>) return e->animator();
  else static_assert(sizeof(T) == 0, "not a component or behaviour");
}

// Destroys the referenced element, if it still exists, and clears the reference.
inline void SafeDestroy(engine::ElementRef& a_ref) {
  if (engine::Element* e = a_ref.get()) e->Destroy();
  a_ref.reset();
}

// The same for a screen kept as its holder and its behaviour: both are forgotten.
template <class T>
void SafeDestroy(engine::ElementRef& a_holder, engine::BehaviourRef<T>& a_screen) {
  SafeDestroy(a_holder);
  a_screen.reset();
}

}  // namespace Util
