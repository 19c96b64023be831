// The upgrade and reincarnation windows, template by template: every element
// their widgets look up and every animation state they play, so a template
// that loses one fails here rather than on screen.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreenStage.h"
#include "engine/ElementSearch.h"
#include "ui/UIReborn.h"
#include "ui/UIRebornList.h"
#include "ui/UIUpgrade.h"

namespace {

// What one template must contain. The name also becomes part of the test's name, so it has to be
// unique among the cases and made of letters, digits and underscores.
struct Case {
  std::string m_Name;
  std::vector<std::string> m_Elements;
  std::vector<std::string> m_States;  // on the template's root; empty when it has none
};

class ProgressionTemplates : public ::testing::TestWithParam<Case> {};

}  // namespace

TEST_P(ProgressionTemplates, HoldWhatTheWindowsLookUp) {
  testsupport::ScreenStage stage;
  const Case& c = GetParam();
  const engine::TemplateLibrary& lib = engine::TemplateLibrary::Instance();
  EXPECT_NO_THROW(lib.Require(c.m_Name, c.m_Elements));
  // With no parent, the copy belongs to this pointer alone and goes away at the end of the test.
  engine::ElementPtr copy = lib.Instantiate(c.m_Name, nullptr);
  // An empty list means that no states are required here, not that there is no animator:
  // RebornEffect has one, which the wipe test below examines.
  if (c.m_States.empty()) return;
  ASSERT_NE(copy->animator(), nullptr) << c.m_Name;
  for (const std::string& s : c.m_States) EXPECT_TRUE(copy->animator()->HasState(s)) << c.m_Name << ": " << s;
  // The first state is taken as the entry. It is the only one checked for looping.
  EXPECT_FALSE(copy->animator()->States().front().loop) << "an entry that loops never ends";
}

// Row and info templates are named through the widgets' own constants, so a changed constant is
// followed here. The closing lambda names each test after its template, which makes a failure
// readable as, for example, HoldWhatTheWindowsLookUp/Upgrade.
INSTANTIATE_TEST_SUITE_P(
    Windows, ProgressionTemplates,
    ::testing::Values(
        Case{"Upgrade", {"bg", "btn_close", "text_title", "coin/text_num", "list"}, {"stay", "out"}},
        Case{UIUpgrade::kRowTemplate, {"text_title", "text_main", "text_coin", "text_num", "icon", "btn", "btn/off"}, {}},
        Case{"Reborn",
             {"bg", "btn_close", "text_title", "text_cost", "text_stage", "text_stagenum", "text_btn", "gauge", "list",
              "btn_ok", "btn_ok/off"},
             {"stay", "out"}},
        Case{UIRebornList::kRowTemplate, {"text_title", "text_lv", "text_num", "plus/text_plus", "icon", "gauge"}, {}},
        Case{UIReborn::kInfoTemplate, {}, {}},
        Case{"RebornSlot", {"mask/null"}, {"stay", "out"}},
        Case{"RebornSlotItem0", {"icon", "text_title"}, {}}, Case{"RebornSlotItem1", {"icon", "text_title"}, {}},
        Case{"RebornSlotItem2", {"icon", "text_title"}, {}}, Case{"RebornSlotItem3", {"icon", "text_title"}, {}},
        Case{"RebornResult",
             {"text_item", "text_lva", "text_lvb", "text_numa", "text_numb", "text_cost", "coin/text_num", "icon",
              "btn_ok/text_btn", "btn_no/text_btn", "btn_no/off"},
             {}},
        Case{"RebornEffect", {}, {}}),
    [](const auto& a_info) { return a_info.param.m_Name; });

// The parameterised tests run under the prefix Windows, so this plain suite of the same name stays
// apart from them.
TEST(ProgressionTemplates, TheCataloguesNamesAreTheTemplates) {
  // The stage has to stand before GetInstance is dereferenced on the next line.
  testsupport::ScreenStage stage;
  const ResMgr& res = *ResMgr::GetInstance();
  for (auto id : {ResMgr::eUIPrefab::Upgrade, ResMgr::eUIPrefab::Reborn, ResMgr::eUIPrefab::RebornSlot,
                  ResMgr::eUIPrefab::RebornResult, ResMgr::eUIPrefab::RebornEffect})
    EXPECT_TRUE(engine::TemplateLibrary::Instance().Has(res.GetUIPrefab(id))) << res.GetUIPrefab(id);
}

TEST(ProgressionTemplates, TheWipeEndsOnItsOwn) {
  testsupport::ScreenStage stage;
  engine::ElementPtr copy = engine::TemplateLibrary::Instance().Instantiate("RebornEffect", nullptr);
  ASSERT_NE(copy->animator(), nullptr);
  const engine::AnimState& entry = copy->animator()->States().front();
  EXPECT_FALSE(entry.loop);
  // A length of zero would end the wipe before it showed anything, and a looping entry would never
  // end at all.
  EXPECT_GT(entry.length, 0);
  EXPECT_LE(entry.length, 1) << "it ends about when the fade has covered the screen";
}
