// The skills: a board from a picture, a gauge's charge on the record, a skill
// aimed at a cell or a row, and what comes out: the board, the cells that
// changed where they are, the charge paid, or nothing for a gauge not full.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "BoardPicture.h"
#include "FightFixture.h"
#include "board/ParamDefine.h"
#include "fight/Skills.h"
#include "tables/ParamStage.h"

namespace {

using fight::Skill;
using fighttest::FightTest;

int32_t& ChargeOf(Skill a_skill) {
  SaveData& save = SaveData::Instance();
  switch (a_skill) {
    case Skill::Red: return save.m_BlockRed;
    case Skill::Blue: return save.m_BlockBlue;
    default: return save.m_BlockGreen;
  }
}

int32_t UsedCountOf(Skill a_skill) {
  const SaveData& save = SaveData::Instance();
  switch (a_skill) {
    case Skill::Red: return save.m_BlockSkillRedUsed;
    case Skill::Blue: return save.m_BlockSkillBlueUsed;
    default: return save.m_BlockSkillGreenUsed;
  }
}

// Hands out a_values in turn and counts how often it was asked.
struct ListDraw {
  std::vector<int32_t> values;
  std::shared_ptr<int32_t> asked = std::make_shared<int32_t>(0);
  board::Draw Draw() const {
    return [values = values, asked = asked](int32_t a_min, int32_t) {
      const size_t i = static_cast<size_t>((*asked)++);
      return i < values.size() ? values[i] : a_min;
    };
  }
};

// The costs without upgrades: the eraser 200, the slider 250, the palette 300.
struct SkillCase {
  const char* name;
  Skill skill;
  int32_t charge;
  const char* before;
  board::Cell target;
  bool toLeft;
  std::vector<int32_t> draws;
  // Empty when the skill does nothing; "." for the eraser's emptied cell.
  const char* after;
  std::vector<board::Cell> changed;
  int32_t chargeAfter;
};

class UseSkillTest : public FightTest, public ::testing::WithParamInterface<SkillCase> {};

TEST_P(UseSkillTest, TheSkillPaysAndChangesTheBoard) {
  const SkillCase& c = GetParam();
  const board::Board before = boardtest::BoardOf(c.before);
  ChargeOf(c.skill) = c.charge;
  Save().m_BlockTenComboCnt = 2;
  Save().m_ClickTotalCount = 7;
  Save().m_EnmeyHp = 50;
  const ListDraw draw{c.draws};
  const std::optional<fight::SkillUsed> used =
      fight::UseSkill(Save(), before, c.skill, {c.target, c.toLeft}, nullptr, draw.Draw());
  // Only a palette used draws, once for each value it is given.
  EXPECT_EQ(*draw.asked, used ? static_cast<int32_t>(c.draws.size()) : 0);
  EXPECT_EQ(ChargeOf(c.skill), c.chargeAfter);
  // A skill is no move, whatever it did.
  EXPECT_EQ(Save().m_BlockTenComboCnt, 2);
  EXPECT_EQ(Save().m_ClickTotalCount, 7);
  EXPECT_EQ(Save().m_EnmeyHp, 50);
  if (std::string(c.after).empty()) {
    EXPECT_FALSE(used.has_value());
    EXPECT_EQ(UsedCountOf(c.skill), 0);
    return;
  }
  ASSERT_TRUE(used.has_value());
  EXPECT_EQ(UsedCountOf(c.skill), 1);
  EXPECT_EQ(used->paid, c.charge - c.chargeAfter);
  EXPECT_EQ(used->tip, ParamTipsData::eTips::ID8);
  const board::CellSet emptied =
      used->erased ? used->erased->emptied : board::CellSet(before.width(), before.height());
  EXPECT_EQ(boardtest::Draw(used->board, emptied), c.after);
  EXPECT_EQ(std::vector<board::Cell>(used->changed.begin(), used->changed.end()), c.changed);
  EXPECT_EQ(used->erased.has_value(), c.skill == Skill::Red);
  EXPECT_EQ(used->strike.damage, 0);
  EXPECT_FALSE(used->strike.treasure.has_value());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Skills, UseSkillTest,
    ::testing::Values(
        SkillCase{"EraserTakesThePanel", Skill::Red, 230, "R1 B2 / G3 R4", {1, 0}, false, {},
                  "R1 . / G3 R4", {}, 30},
        // A chest erased pays no treasure, a blank panel goes like any other.
        SkillCase{"EraserOnAGoldChest", Skill::Red, 200, "X5 B2 / G3 R4", {0, 0}, false, {},
                  ". B2 / G3 R4", {}, 0},
        SkillCase{"EraserOnABlankPanel", Skill::Red, 200, "R1 B2 / _ R4", {0, 1}, false, {},
                  "R1 B2 / . R4", {}, 0},
        SkillCase{"EraserOneShort", Skill::Red, 199, "R1 B2 / G3 R4", {1, 0}, false, {},
                  "", {}, 199},
        SkillCase{"EraserOffTheBoard", Skill::Red, 200, "R1 B2 / G3 R4", {2, 0}, false, {},
                  "", {}, 200},
        SkillCase{"SliderToTheLeft", Skill::Blue, 250, "R1 B2 G3 / G1 B2 R3", {0, 1}, true, {},
                  "R1 B2 G3 / B2 R3 G1", {{0, 1}, {1, 1}, {2, 1}}, 0},
        // The slider takes its row from the target; the column does not matter.
        SkillCase{"SliderToTheRight", Skill::Blue, 400, "R1 B2 G3 / G1 B2 R3", {2, 0}, false, {},
                  "G3 R1 B2 / G1 B2 R3", {{0, 0}, {1, 0}, {2, 0}}, 150},
        SkillCase{"SliderOneShort", Skill::Blue, 249, "R1 B2 G3 / G1 B2 R3", {0, 1}, true, {},
                  "", {}, 249},
        SkillCase{"SliderBelowTheBoard", Skill::Blue, 250, "R1 B2 G3 / G1 B2 R3", {0, 2}, true, {},
                  "", {}, 250},
        // Red is drawn for the tapped red and drawn again; then green.
        SkillCase{"PaletteRedToGreen", Skill::Green, 300, "R1 B2 R3 / G4 R5 X6", {2, 0}, false,
                  {0, 0, 2},
                  "G1 B2 G3 / G4 G5 X6", {{0, 0}, {2, 0}, {1, 1}}, 0},
        SkillCase{"PaletteOnAGoldChest", Skill::Green, 999, "X1 B2 / X3 R4", {0, 1}, false, {1},
                  "B1 B2 / B3 R4", {{0, 0}, {0, 1}}, 699},
        SkillCase{"PaletteOnABlankPanel", Skill::Green, 300, "_ B2 / G3 _", {0, 0}, false, {0},
                  "R1 B2 / G3 R1", {{0, 0}, {1, 1}}, 0},
        SkillCase{"PaletteOneShort", Skill::Green, 299, "R1 B2 / G3 R4", {0, 0}, false, {1},
                  "", {}, 299},
        SkillCase{"NoSkill", Skill::None, 999, "R1 B2 / G3 R4", {0, 0}, false, {},
                  "", {}, 999}),
    [](const auto& a_info) { return std::string(a_info.param.name); });
// clang-format on

TEST_F(FightTest, TheEraserNotesItsPanelAndCountsNoMove) {
  Save().m_BlockRed = 200;
  Save().m_EnmeyStepCount = 3;
  const std::optional<fight::SkillUsed> used = fight::UseSkill(
      Save(), boardtest::BoardOf("R9 B2 / G3 R4"), Skill::Red, {{0, 0}}, nullptr, nullptr);
  ASSERT_TRUE(used.has_value());
  EXPECT_FALSE(used->strike.ten);
  EXPECT_EQ(Save().m_EnmeyStepCount, 3) << "a boss's steps stay";
  EXPECT_EQ(Save().m_RecodeTenEraseTotal, 0);
  // The erased panel counts its own number once more as it goes, as the
  // panel on screen does.
  EXPECT_EQ(Save().m_RecodePaneNumMax, 18);
  // An erased ten counts as a ten-erase for the tip, though not in the records.
  Save().m_BlockRed = 200;
  const std::optional<fight::SkillUsed> ten = fight::UseSkill(
      Save(), boardtest::BoardOf("R10 B2 / G3 R4"), Skill::Red, {{0, 0}}, nullptr, nullptr);
  ASSERT_TRUE(ten.has_value());
  EXPECT_TRUE(ten->strike.ten);
  EXPECT_EQ(Save().m_RecodeTenEraseTotal, 0);
}

TEST_F(FightTest, TheEraserLeavesABossWithNoHitPointsAtOne) {
  const ParamEnemy& boss = ParamStage::Get(1, 5).GetMonster();
  for (const auto& [number, hpAfter] : {std::pair{3, 1}, std::pair{10, 0}}) {
    SCOPED_TRACE(number);
    Save().m_BlockRed = 200;
    Save().m_EnmeyHp = 0;
    const std::string picture = "R" + std::to_string(number) + " B2 / G3 R4";
    const std::optional<fight::SkillUsed> used =
        fight::UseSkill(Save(), boardtest::BoardOf(picture), Skill::Red, {{0, 0}}, &boss, nullptr);
    ASSERT_TRUE(used.has_value());
    EXPECT_EQ(Save().m_EnmeyHp, hpAfter);
    EXPECT_EQ(used->strike.guarded, hpAfter == 1);
  }
}

struct GaugeCase {
  Skill skill;
  int32_t charge;
  int32_t upgrade;  // the skill's cost upgrade level
  int32_t cost;
  bool usable;
  int32_t needed;
};

class GaugeTest : public FightTest, public ::testing::WithParamInterface<GaugeCase> {};

TEST_P(GaugeTest, AGaugeIsUsableFromItsCostAndSaysWhatItNeeds) {
  const GaugeCase& c = GetParam();
  if (c.skill != Skill::None) {
    ChargeOf(c.skill) = c.charge;
    Save().m_Upgrade[3 + static_cast<size_t>(c.skill)] = c.upgrade;
  }
  const fight::Gauge gauge = fight::GaugeOf(Save(), c.skill);
  EXPECT_EQ(gauge.charge, c.skill == Skill::None ? 0 : c.charge);
  EXPECT_EQ(gauge.cost, c.cost);
  EXPECT_EQ(gauge.usable, c.usable);
  EXPECT_EQ(gauge.needed, c.needed);
}

INSTANTIATE_TEST_SUITE_P(Gauges, GaugeTest,
                         ::testing::Values(GaugeCase{Skill::Red, 199, 0, 200, false, 1},
                                           GaugeCase{Skill::Red, 200, 0, 200, true, 0},
                                           GaugeCase{Skill::Red, 999, 0, 200, true, 0},
                                           GaugeCase{Skill::Red, 99, 100, 100, false, 1},
                                           GaugeCase{Skill::Blue, 0, 1, 249, false, 249},
                                           GaugeCase{Skill::Green, 300, 0, 300, true, 0},
                                           GaugeCase{Skill::None, 999, 0, 0, false, 0}));

}  // namespace
