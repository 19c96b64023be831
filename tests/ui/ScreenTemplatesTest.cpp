/*
 * Checks the embedded templates against what the announcement and menu screens expect of them.
 * Each table row names a template, the elements looked up in it, the element that carries the
 * animation player and the states played by name. One parameterised test runs over the rows; it
 * looks up the elements, then makes a copy to examine the animation. The remaining tests cover the
 * list rows and the names kept in the resource catalogue.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreenStage.h"
#include "engine/ElementSearch.h"
#include "ui/UIEnemyAttack.h"

// Every element and animation state the screens look up, template by template,
// so a template that loses one fails here rather than on screen.
struct ScreenTemplateCase {
  std::string name;
  std::vector<std::string> elements;
  std::string animated;  // the element whose animation player the screen drives ("" for the root)
  // States needed by name. The entry is not listed, because the test takes it from the first place
  // in the player's list; an empty list therefore still gets the entry checks.
  std::vector<std::string> states;
};

class ScreenTemplates : public ::testing::TestWithParam<ScreenTemplateCase> {};

TEST_P(ScreenTemplates, HoldWhatTheScreensLookUp) {
  // Has to come before the library is used, since its constructor loads the embedded templates if
  // nothing has loaded them yet.
  testsupport::ScreenStage stage;
  const ScreenTemplateCase& c = GetParam();
  const engine::TemplateLibrary& lib = engine::TemplateLibrary::Instance();
  EXPECT_NO_THROW(lib.Require(c.name, c.elements));
  engine::ElementPtr copy = lib.Instantiate(c.name, nullptr);
  // In most rows the player sits on the root. For the player damage template it sits on the child
  // "footer", which is searched for in the copy.
  engine::Element* animated = c.animated.empty() ? copy.get() : engine::SearchPath(copy.get(), c.animated);
  // Both of these stop the test, because the lines below go through the pointers.
  ASSERT_NE(animated, nullptr);
  ASSERT_NE(animated->animator(), nullptr);
  for (const std::string& s : c.states) EXPECT_TRUE(animated->animator()->HasState(s)) << c.name << ": " << s;
  // A length of zero would mean there is no entry to play, and a looping one would never reach its
  // end.
  EXPECT_GT(animated->animator()->States().front().length, 0) << "the first state is the entry";
  EXPECT_FALSE(animated->animator()->States().front().loop) << "an entry that loops never ends";
}

// Names with a slash are paths, needed where several parents have a child of the same name, such
// as "btn1/text" and "btn2/text". The function at the end uses the template's name as the test's
// name, so every name must be unique and made of characters GoogleTest accepts there, which rules
// out spaces and dashes.
INSTANTIATE_TEST_SUITE_P(
    Screens, ScreenTemplates,
    ::testing::Values(ScreenTemplateCase{"StageIn", {"text_title", "map"}, "", {"stay", "out"}},
                      ScreenTemplateCase{"EnemyIn", {"image", "text_title"}, "", {"stay", "out"}},
                      ScreenTemplateCase{"EnemyDead", {"image"}, "", {}},
                      ScreenTemplateCase{"EnemyAttack", {"image"}, "", {}},
                      ScreenTemplateCase{UIEnemyAttack::kPlayerDamageTemplate, {"footer"}, "footer", {}},
                      ScreenTemplateCase{UIEnemyAttack::kRedTemplate, {}, "", {}},
                      ScreenTemplateCase{"Info", {"text_title", "text_main", "icon"}, "", {"stay", "out"}},
                      ScreenTemplateCase{"Config",
                                         {"bg", "window", "panel", "text_title", "text_ver", "btn_close", "btn1/text",
                                          "btn1/slider", "btn2/text", "btn2/slider", "btn3/text", "btn3/slider",
                                          "btn6/text", "btn7/text", "text_data", "btn8/text", "btn9/text", "btn10/text",
                                          "btn11/text"},
                                         "",
                                         {"stay"}},
                      ScreenTemplateCase{"Credit", {"bg", "btn_close", "text_title", "text_main"}, "", {"stay", "out"}},
                      ScreenTemplateCase{"Recode", {"bg", "btn_close", "text_title", "list"}, "", {"stay"}},
                      ScreenTemplateCase{"Tips",
                                         {"bg", "btn_close", "btn_ok", "text_title", "text_head1", "text_main",
                                          "text_btn", "icon"},
                                         "",
                                         {"stay", "out"}},
                      ScreenTemplateCase{"TipsList", {"bg", "btn_close", "text_title", "list"}, "", {"stay"}},
                      ScreenTemplateCase{"ShareNotice", {"text_title", "text_main", "text_picture", "icon"}, "",
                                         {"stay", "out"}}),
    [](const auto& a_info) { return a_info.param.name; });

// List rows are checked apart from the table, whose test would also demand an animation player.
TEST(ScreenTemplates, TheRecordsRowHoldsItsLabelAndItsValue) {
  testsupport::ScreenStage stage;
  EXPECT_NO_THROW(engine::TemplateLibrary::Instance().Require("RecodeList", {"text_0", "text_1"}));
}

TEST(ScreenTemplates, TheTipsListRowHoldsItsTitleAndItsButton) {
  testsupport::ScreenStage stage;
  EXPECT_NO_THROW(engine::TemplateLibrary::Instance().Require("TipsListRow", {"btn", "text_title"}));
}

TEST(ScreenTemplates, TheCataloguesNamesAreTheTemplates) {
  testsupport::ScreenStage stage;
  // The manager exists because the stage has just added it to its scene, so the stage must outlive
  // this reference.
  const ResMgr& res = *ResMgr::GetInstance();
  // The list is written by hand, so a new catalogue entry is checked only once it is added here.
  for (auto id : {ResMgr::eUIPrefab::StageIn, ResMgr::eUIPrefab::EnemyIn, ResMgr::eUIPrefab::EnemyDead,
                  ResMgr::eUIPrefab::EnemyAttack, ResMgr::eUIPrefab::Info, ResMgr::eUIPrefab::Config,
                  ResMgr::eUIPrefab::Recode, ResMgr::eUIPrefab::Credit, ResMgr::eUIPrefab::Tips})
    EXPECT_TRUE(engine::TemplateLibrary::Instance().Has(res.GetUIPrefab(id))) << res.GetUIPrefab(id);
}
