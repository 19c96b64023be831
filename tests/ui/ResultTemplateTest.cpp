/*
 * Checks that the embedded Result and Ads templates contain the elements their windows look up by
 * name or path, and that both have an animation player with the states "stay" and "out".
 */
#include <gtest/gtest.h>

#include "engine/TemplateLibrary.h"

TEST(ResultTemplates, HoldEveryElementTheWindowsLookUp) {
  engine::TemplateLibrary& lib = engine::TemplateLibrary::Instance();
  // The library is one instance shared by all tests in the process, so it is loaded just when no
  // earlier test has done so.
  if (lib.Names().empty()) lib.LoadEmbedded();
  EXPECT_NO_THROW(lib.Require(
      "Result", {"bg", "eff", "text_title", "text_head1", "text_head2", "clear", "image_enemy", "text_cont0",
                 "text_cont0num", "text_cont2", "text_cont2num", "text_cont3", "text_cont3num3", "text_cont4",
                 "text_cont4num", "text_cont5", "text_cont5num", "text_cont6", "text_cont6num", "over", "over/gauge",
                 "over/text_num", "text_cont", "coin", "coin/text_num", "btn_ok", "text_btn", "btn_twitter",
                 "btn_android", "btn_ios"}));
  EXPECT_NO_THROW(lib.Require("Ads", {"bg", "icon", "text_title", "text_main", "text_item", "btn_ok", "text_btn",
                                      "btn_close"}));
  for (const char* name : {"Result", "Ads"}) {
    // Has to be a real copy, since the animation player is reached through an instantiated
    // element; it needs no parent for this.
    engine::ElementPtr e = lib.Instantiate(name, nullptr);
    ASSERT_NE(e->animator(), nullptr) << name;
    for (const char* state : {"stay", "out"}) EXPECT_TRUE(e->animator()->HasState(state)) << name << " " << state;
  }
}
