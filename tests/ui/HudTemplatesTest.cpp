#include <string>
#include <vector>

#include "HudFixture.h"
#include "engine/ElementSearch.h"
#include "engine/TemplateLibrary.h"
#include "game/GameHost.h"

namespace {

using HudTemplatesTest = testsupport::HudFixture;

// Every element the header, footer and pop-up widgets look up, template by
// template, as they look them up.
TEST_F(HudTemplatesTest, TemplatesHoldEveryElementTheWidgetsFind) {
  // Several elements share a last name, such as gauge under enemy_gauge, left_gauge and
  // right_gauge, so the full path is needed to tell which one is missing.
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"GameHeader",
       {"enemy_gauge",
        "enemy_gauge/gauge",
        "enemy_gauge/gaugered",
        "enemy_gauge/text_num",
        "text_enemynum",
        "text_stagenum",
        "text_stage",
        "text_enemy",
        "face",
        "map",
        "combo",
        "combo/text_combo",
        "combo/text_combonum",
        "combo/text_next",
        "crown",
        "crown/0",
        "crown/1",
        "crown/2",
        "crown/3",
        "crown/text_crown",
        "left_gauge/roll",
        "left_gauge/gauge",
        "left_gauge/dot",
        "right_gauge/roll",
        "right_gauge/gauge",
        "right_gauge/dot",
        "boss",
        "boss/text_boss"}},
      {"GameFooter", {"gauge", "hp0off", "hp1off", "hp2off", "hp3off", "hp4off"}},
      {"SkillGauge", {"text_num0", "text_num1", "rim", "gauge"}},
      {"Balloon", {"num", "text"}},
      {"Combo", {"text"}},
      {"FaceDamage", {"header", "header/text_damage"}},
  };
  for (const auto& [name, elements] : cases)
    EXPECT_NO_THROW(Templates().Require(name, elements)) << name;
}

TEST_F(HudTemplatesTest, FaceAndPopUpsCarryTheirAnimations) {
  engine::Element* header = Make("GameHeader");
  const engine::Animator* face = Find(header, "face").animator();
  // A fatal check, because the lines below dereference the animator.
  ASSERT_NE(face, nullptr);
  for (const char* state : {"stay", "damage", "damage10", "guard", "attack"})
    EXPECT_TRUE(face->HasState(state)) << state;
  EXPECT_EQ(face->CurrentState(), "stay") << "a new face starts at rest";
  // Combo carries its animator on the root, FaceDamage on its header child.
  EXPECT_NE(Make("Combo")->animator(), nullptr);
  EXPECT_NE(Find(Make("FaceDamage"), "header").animator(), nullptr);
  // Its drawing is the skill gauge's own, so including it brings the button.
  EXPECT_NE(Make("SkillGauge")->button(), nullptr);
}

}  // namespace

namespace {

// The footer's coin count reads clear of the coin button above it, and stays
// on the screen below.
TEST(FooterLayout, TheCoinCountSitsBelowItsButtonOnTheScreen) {
  const engine::ElementPtr game = engine::TemplateLibrary::Instance().Instantiate("Game", nullptr);
  const engine::Rect button = engine::SearchPath(game.get(), "footer/btn_coin")->WorldRect();
  const engine::Element* count = engine::SearchPath(game.get(), "footer/coin/text_num");
  ASSERT_TRUE(count && count->text());
  // The digits' height, and the box they are centred in.
  const float digits = count->text()->fontSize, middle = count->WorldPosition().y;
  EXPECT_LE(middle + digits / 2, button.y) << "under the button's edge";
  EXPECT_GE(middle - digits / 2, -GameHost::kCanvasHeight / 2) << "off the screen";
}

}  // namespace
