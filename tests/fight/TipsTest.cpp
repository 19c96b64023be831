// The tips a wait for a touch raises from the record, the enemy and what the
// board shows, and which raised tip is told next.

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "FightFixture.h"
#include "fight/Tips.h"
#include "save/ParamCalc.h"

namespace {

using Tip = ParamTipsData::eTips;
using TipsTest = fighttest::FightTest;

// Lists the raised tips by their position in the set, which is the tip's enum value. Expected
// lists must therefore be written in that same order, or equal sets would compare as different.
std::vector<Tip> Raised(const fight::TipSet& a_set) {
  std::vector<Tip> raised;
  for (size_t position = 0; position < a_set.size(); ++position)
    if (a_set[position]) raised.push_back(static_cast<Tip>(position));
  return raised;
}

// Starts with every tip lowered, so only those named are raised; naming one twice changes nothing.
fight::TipSet SetOf(std::initializer_list<Tip> a_tips) {
  fight::TipSet set{};
  for (const Tip tip : a_tips) set[static_cast<size_t>(tip)] = true;
  return set;
}

TEST_F(TipsTest, AWaitRaisesTheTipsOfWhatTheFightShows) {
  struct Case {
    const char* what;
    std::function<void(SaveData&)> setUp;
    fight::TipSigns signs;
    bool boss;
    std::vector<Tip> due;
  };
  // Each case expects ID0, so what a case shows is the tip beside it. In the five signs, the first
  // raises ID3 and the other four together raise ID9, ID10, ID11 and ID13.
  const Case cases[] = {
      {"a fresh game at stage 1", [](SaveData&) {}, {}, false, {Tip::ID0}},
      {"a group summing to ten",
       [](SaveData&) {},
       {true, false, false, false, false},
       false,
       {Tip::ID0, Tip::ID3}},
      {"what the board and the enemy's turn raised",
       [](SaveData&) {},
       {false, true, true, true, true},
       false,
       {Tip::ID0, Tip::ID9, Tip::ID10, Tip::ID11, Tip::ID13}},
      {"the red and the green gauge full",
       [](SaveData& a_save) {
         // The three gauges sit around the limit: red exactly at the amount its skill uses and
         // green 3 above it count as full, blue 1 below does not. So ID5 and ID7 are due and there
         // is no third tip.
         a_save.m_BlockRed = a_save.GetBlockSkillRedUsed();
         a_save.m_BlockGreen = a_save.GetBlockSkillGreenUsed() + 3;
         a_save.m_BlockBlue = a_save.GetBlockSkillBlueUsed() - 1;
       },
       {},
       false,
       {Tip::ID0, Tip::ID5, Tip::ID7}},
      {"the last life",
       [](SaveData& a_save) { a_save.m_PlayerLife = 1; },
       {},
       false,
       {Tip::ID0, Tip::ID25}},
      {"a boss", [](SaveData&) {}, {}, true, {Tip::ID0, Tip::ID23}},
      {"reincarnation open",
       [](SaveData& a_save) { a_save.m_NowStageLevel = ParamCalc::kRebornOpenLv; },
       {},
       false,
       {Tip::ID0, Tip::ID21}},
      {"Satan at the stage reincarnation opens with",
       [](SaveData& a_save) {
         a_save.m_NowStageLevel = ParamCalc::kRebornOpenLv;
         // Same stage as the case before, but with Satan present ID21 is held back.
         a_save.m_EnemySatan = true;
       },
       {},
       false,
       {Tip::ID0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Init runs before each case's own setup, so a full gauge or a last life from one case cannot
    // raise a tip in the next.
    Save().Init();
    c.setUp(Save());
    // The enemy is taken from stage 1 even when a case sets another level, since the stage is read
    // from the record and only the boss tip depends on the enemy.
    const ParamEnemy& enemy = ParamStage::Get(1, c.boss ? ParamStage::kEnemyNum : 1).GetMonster();
    ASSERT_EQ(enemy.IsBoss(), c.boss);
    EXPECT_EQ(Raised(fight::WaitTips(Save(), &enemy, c.signs)), c.due);
  }
}

TEST_F(TipsTest, TheStagesThatBringSomethingNewRaiseTheirTip) {
  // A stage's tip belongs to that stage alone: 6 does not raise ID14 again, and 7 raises nothing
  // beyond ID0.
  const std::pair<int32_t, std::vector<Tip>> cases[] = {{2, {Tip::ID0, Tip::ID19}},
                                                        {3, {Tip::ID0, Tip::ID14}},
                                                        {6, {Tip::ID0, Tip::ID15}},
                                                        {7, {Tip::ID0}}};
  for (const auto& [level, due] : cases) {
    SCOPED_TRACE(level);
    Save().Init();
    Save().m_NowStageLevel = level;
    EXPECT_EQ(Raised(fight::WaitTips(Save(), nullptr, {})), due);
  }
}

TEST_F(TipsTest, ABareBoardRaisesNoBossTip) {
  Save().Init();
  // A null enemy stands for an empty board; WaitTips must accept it and still raise what does not
  // depend on an enemy.
  EXPECT_EQ(Raised(fight::WaitTips(Save(), nullptr, {})), std::vector<Tip>{Tip::ID0});
}

TEST_F(TipsTest, TheFirstRaisedTipNotYetToldIsToldOnce) {
  Save().Init();
  // Table order, not the tips' numbers: tip 20 stands before tip 13.
  const fight::TipSet raised = SetOf({Tip::ID13, Tip::ID20, Tip::ID5});
  // With tip 5 marked as told, two of the three raised tips are left for TellTip.
  Save().SetTipsLook(static_cast<int32_t>(Tip::ID5), true);
  // TellTip marks the tip it returns as told in the record. That is why the same raised set gives
  // 20, then 13, then nothing over three calls.
  EXPECT_EQ(fight::TellTip(Save(), raised), static_cast<int32_t>(Tip::ID20));
  EXPECT_TRUE(Save().IsTipsLook(static_cast<int32_t>(Tip::ID20)));
  EXPECT_EQ(fight::TellTip(Save(), raised), static_cast<int32_t>(Tip::ID13));
  EXPECT_EQ(fight::TellTip(Save(), raised), std::nullopt) << "every raised tip has been told";
  EXPECT_FALSE(Save().IsTipsLook(static_cast<int32_t>(Tip::ID0))) << "a tip not raised is not told";
}

}  // namespace
