// The screen data holds every element the board looks up.

#include <gtest/gtest.h>

#include "engine/ElementSearch.h"
#include "engine/TemplateLibrary.h"
#include "FreshGame.h"

namespace boardtest {
namespace {

TEST(TemplatesTest, TheBoardFindsEveryPartItLooksUp) {
  testsupport::FreshGame fresh;
  engine::TemplateLibrary& lib = engine::TemplateLibrary::Instance();
  // The library is a singleton that another test in the same process may already have filled, so
  // it is loaded only when empty.
  if (lib.Names().empty()) lib.LoadEmbedded();
  EXPECT_NO_THROW(lib.Require("Panel", {"set", "bg", "max", "text", "num", "sword"}));
  EXPECT_NO_THROW(lib.Require("BlockSword", {}));
  EXPECT_NO_THROW(lib.Require("Game", {"mask/top", "masknext/top", "footer/gauge0", "footer/gauge1", "footer/gauge2",
                                       "footer/btn_coin", "btn_reborn/rim", "btn_menu", "btn_record/android",
                                       "btn_record/ios", "btn_box", "btn_boss"}));

  // Require is given element names only; the animator, its states and the button are checked on a
  // real instance.
  engine::ElementPtr panel = lib.Instantiate("Panel", nullptr);
  engine::Element* set = engine::SearchChild(panel.get(), "set");
  ASSERT_NE(set, nullptr);
  ASSERT_NE(set->animator(), nullptr);
  // States are looked up by string, so a misspelt or missing one would not show at compile time.
  for (const char* state : {"stay", "small", "inn", "fix", "delete", "group", "ten", "tenfinish"})
    EXPECT_TRUE(set->animator()->HasState(state)) << state;
  // Nothing has been played yet, so this is the state a new panel starts in.
  EXPECT_EQ(set->animator()->CurrentState(), "stay");
  EXPECT_NE(panel->button(), nullptr);
}

}  // namespace
}  // namespace boardtest
