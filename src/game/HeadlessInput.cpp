/*
 * Finds elements by path and drives their buttons, or the scene's pointer, as a finger would.
 * Click and Press first ask Target for a button that can be used, then Run calls its handlers one
 * at a time. Release skips that check, because the button may have changed while the finger was
 * down. Drag knows nothing of buttons and lets the caller run the frames between pointer events.
 */
#include "game/HeadlessInput.h"

#include <functional>
#include <memory>

#include "engine/Element.h"
#include "engine/ElementSearch.h"
#include "engine/Scene.h"
#include "engine/UtilSearch.h"
#include "game/HeadlessScript.h"

namespace HeadlessInput {

namespace {

using Handler = std::function<void(const engine::PointerEvent&)>;

// Climbs from the element itself towards the root, so a label inside a button finds that button,
// and the nearest one wins.
engine::Element* ButtonHolder(engine::Element& a_element) {
  for (engine::Element* e = &a_element; e; e = e->parent())
    if (e->button()) return e;
  return nullptr;
}

// The holder of the button a finger on a_element would reach, or nothing with
// a_error set.
engine::Element* Target(engine::Element& a_element, std::string& a_error) {
  const std::string path = engine::PathOf(&a_element);
  if (!a_element.activeInHierarchy()) {
    a_error = "\"" + path + "\" is hidden";
    return nullptr;
  }
  engine::Element* holder = ButtonHolder(a_element);
  if (!holder) {
    a_error = "\"" + path + "\" has no button";
    return nullptr;
  }
  if (!holder->button()->interactable && !holder->button()->clickWhenOff) {
    a_error = "the button of \"" + engine::PathOf(holder) + "\" is not interactable";
    return nullptr;
  }
  return holder;
}

// Handlers may close the window the button is on; the holder stays alive
// until they are done.
void Run(engine::Element& a_holder, Handler engine::Button::*a_handler) {
  auto keep = a_holder.shared_from_this();
  const engine::Vec2 at = a_holder.WorldPosition();
  engine::Button* button = a_holder.button();
  // The button is looked up and tested anew for each handler, since an earlier handler of the same
  // tap may have removed it or switched it off.
  if (!button || !(button->*a_handler)) return;
  // While the button is off, clickWhenOff lets through onClick alone; press, release and exit stay
  // silent.
  const bool clickOff = a_handler == &engine::Button::onClick && button->clickWhenOff;
  if (button->interactable || clickOff) (button->*a_handler)({at, at});
}

}  // namespace

engine::Element* Find(engine::Element& a_root, std::string_view a_path, std::string& a_error) {
  engine::Element* at = &a_root;
  size_t start = 0;
  // The bound is inclusive so that an empty path or a trailing slash yields an empty name, which
  // fails below. For "a/b" start goes 0, 2, 4 and the loop ends after two names.
  while (start <= a_path.size()) {
    size_t end = a_path.find('/', start);
    if (end == std::string_view::npos) end = a_path.size();
    const std::string_view name = a_path.substr(start, end - start);
    // What is on screen first; a name found only hidden is still found, so
    // the tap can say it is hidden rather than missing.
    engine::Element* next = nullptr;
    if (!name.empty()) {
      next = engine::SearchActiveChild(at, name);
      if (!next) next = Util::FindChild(at, name);
    }
    if (!next) {
      a_error = "no element \"" + HeadlessScript::Echo(name) + "\" under \"" + engine::PathOf(at) + "\"";
      return nullptr;
    }
    at = next;
    start = end + 1;
  }
  return at;
}

std::string Click(engine::Element& a_element) {
  std::string error;
  engine::Element* holder = Target(a_element, error);
  if (!holder) return error;
  // Held across all four calls; the pointer kept inside Run lasts for one handler only.
  auto keep = holder->shared_from_this();
  Run(*holder, &engine::Button::onPress);
  Run(*holder, &engine::Button::onRelease);
  Run(*holder, &engine::Button::onClick);
  Run(*holder, &engine::Button::onExit);
  return {};
}

std::string Press(engine::Element& a_element) {
  std::string error;
  engine::Element* holder = Target(a_element, error);
  if (!holder) return error;
  Run(*holder, &engine::Button::onPress);
  return {};
}

std::string Release(engine::Element& a_element) {
  engine::Element* holder = ButtonHolder(a_element);
  if (!holder) return "\"" + engine::PathOf(&a_element) + "\" has no button";
  auto keep = holder->shared_from_this();
  Run(*holder, &engine::Button::onRelease);
  // The test is on the named element, not the holder: one hidden during the hold gets no click,
  // but the button still gets its release and exit.
  if (a_element.activeInHierarchy()) Run(*holder, &engine::Button::onClick);
  Run(*holder, &engine::Button::onExit);
  return {};
}

void Drag(engine::Scene& a_scene, engine::Vec2 a_from, float a_dx, const std::function<void()>& a_frame) {
  a_scene.PointerDown(a_from);
  a_frame();
  engine::Vec2 at = a_from;
  for (int step = 1; step <= kDragSteps; ++step) {
    // Worked out from the start point each time, so rounding does not pile up. With a_dx 100 and
    // four steps the offsets are 25, 50, 75 and 100.
    at.x = a_from.x + a_dx * static_cast<float>(step) / kDragSteps;
    a_scene.PointerMove(at);
    a_frame();
  }
  a_scene.PointerUp(at);
  a_frame();
}

}  // namespace HeadlessInput
