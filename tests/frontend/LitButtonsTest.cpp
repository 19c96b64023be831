// A button under the mouse lights up: its pictures gain their own colours, a
// plain rectangle gains a flat light. On a pale rectangle that light is white,
// and the button turns into a white block; no button of any screen may have one.

#include <gtest/gtest.h>

#include <string>

#include "AtRest.h"
#include "DisplayList.h"
#include "FreshGame.h"
#include "engine/Animation.h"
#include "engine/ElementSearch.h"
#include "engine/Scene.h"
#include "engine/TemplateLibrary.h"

namespace {

using testsupport::Settle;

// The buttons under a_element whose lit look whitens a plain rectangle.
void WhitenedWhenLit(engine::Scene& a_scene, engine::Element& a_element, std::string& a_faults) {
  if (a_element.button()) {
    ButtonLooks looks;
    looks.lit = &a_element;
    DisplayList list;
    BuildDisplayList(a_scene, list, looks);
    for (const DrawItem& item : list) {
      if (item.kind != DrawItem::eKind::Rect || item.glow <= 0 || item.alpha * item.color.a <= 0) continue;
      if (item.color.r + item.glow >= 1 && item.color.g + item.glow >= 1 && item.color.b + item.glow >= 1)
        a_faults += engine::PathOf(&a_element) + " turns white when lit\n";
    }
  }
  for (size_t i = 0; i < a_element.childCount(); ++i) WhitenedWhenLit(a_scene, *a_element.child(i), a_faults);
}

TEST(LitButtons, NoButtonTurnsIntoAWhiteBlockUnderTheMouse) {
  testsupport::FreshGame game;
  const engine::TemplateLibrary& library = engine::TemplateLibrary::Instance();
  std::string faults;
  for (const std::string& name : library.Names()) {
    engine::Scene scene;
    engine::Element* screen = library.Instantiate(name, &scene.root()).get();
    Settle(*screen);
    WhitenedWhenLit(scene, *screen, faults);
  }
  EXPECT_EQ(faults, "");
}

}  // namespace
