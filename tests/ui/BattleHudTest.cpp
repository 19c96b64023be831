/*
 * Drives the battle hud against the real game screen template and checks what the player would see
 * or hear. A test sets fields in the shared save record, calls one of the hud's Show methods, and
 * then reads the named elements back by path. Mostly one hud serves a whole table of cases, so
 * each row also checks the change from the state the previous row left. Where animation or sound
 * is involved, the stage runs a frame or hands over the effects played since they were last taken.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "ScreenStage.h"
#include "engine/Behaviour.h"
#include "engine/ElementSearch.h"
#include "fight/Succession.h"
#include "save/ParamCalc.h"
#include "save/SaveData.h"
#include "tables/ParamEnemy.h"
#include "tables/ParamReborn.h"
#include "tables/ParamStage.h"
#include "text/TextMgr.h"
#include "ui/BattleHud.h"
#include "ui/ScreenTemplate.h"

namespace {

using Monster = ParamEnemy::eMonster;

// Satan takes precedence over boss when choosing the monster. The flags are written after
// construction, so they follow the arguments whatever the constructor put there.
ParamEnemy Enemy(bool a_boss = false, bool a_satan = false) {
  ParamEnemy enemy(a_satan ? Monster::Satan : a_boss ? Monster::Golem : Monster::Slime);
  enemy.m_Boss = a_boss;
  enemy.m_Satan = a_satan;
  enemy.m_StepCount = 12;
  return enemy;
}

// The hud on the game screen as the game builds it, and the record it shows.
struct BattleHudTest : ::testing::Test {
  // Must stay the first member: members are initialised in the order of declaration, and screen is
  // built on this stage's canvas.
  testsupport::ScreenStage stage;
  engine::Element* screen = ScreenTemplate::Instantiate(ResMgr::eUIPrefab::Game, stage.canvas);
  // A reference to the one shared record, so what a test writes here is seen by any code that
  // reads SaveData::Instance().
  SaveData& save = SaveData::Instance();

  engine::Element& Find(const std::string& a_path) {
    return engine::FindChildStrict(screen, a_path);
  }
  // Reads the element's own switch and not its parents', so a child can count as shown inside a
  // hidden parent.
  bool Shown(const std::string& a_path) { return Find(a_path).activeSelf(); }
  bool Tappable(const std::string& a_path) { return Find(a_path).button()->interactable; }
  std::string TextOf(const std::string& a_path) { return Find(a_path).text()->text; }
};

// Board tests build a bare board with no battle screen around it: the hud
// finds nothing there, and showing anything on it is harmless.
TEST_F(BattleHudTest, ABareBoardHasNoWidgetsAndShowsNothing) {
  engine::Element* bare = stage.canvas->AddChild(engine::Element::Create("Board"));
  // The chest button's path exists on this board, yet chestButton() must still be null: a footer
  // without a header does not count as a battle screen.
  bare->AddChild(engine::Element::Create("footer"))->AddChild(engine::Element::Create("btn_box"));
  BattleHud hud(bare);
  EXPECT_EQ(hud.header(), nullptr);
  EXPECT_EQ(hud.bossButton(), nullptr);
  EXPECT_EQ(hud.chestButton(), nullptr);
  EXPECT_EQ(hud.coinText(), nullptr);
  EXPECT_FALSE(hud.RebornButtonShown());
  EXPECT_EQ(hud.WakeAfter(), engine::Behaviour::kNoWake);

  ParamEnemy boss = Enemy(true);
  ParamStage& table = ParamStage::Get(3, 5);
  // A boss met and a bronze chest waiting are what make the buttons appear on a full screen, so
  // the calls below really have something to show.
  save.m_EnemyBossEncount = true;
  save.m_AdsBoxType = SaveData::kAdsBoxBronze;
  hud.ShowFrame(save, &boss, 1);
  hud.ShowEnemy(save, {&table, &boss});
  hud.CoverEnemy(7);
  hud.UncoverEnemy();
  hud.ShowCountdowns({5, 2}, {7, 0}, true);
  hud.ShowCoins(120);
  hud.ShowUpgradeRim(true);
  hud.ShowRebornButton(save);
  hud.HideRims();
  EXPECT_EQ(hud.ShowChestOffer(save, true), BattleHud::Chest::None)
      << "no header, so no chest is announced";
}

TEST_F(BattleHudTest, TheTryAgainButtonShowsOnceABossWasMetWhileNoBossOrSatanIsFought) {
  BattleHud hud(screen);
  ASSERT_EQ(hud.bossButton(), &Find("btn_boss"));
  struct Case {
    bool met;
    bool boss;
    bool satan;
    bool shown;
  };
  // The last row repeats the second to check that the button comes back after it was hidden.
  const Case cases[] = {{false, false, false, false}, {true, false, false, true},
                        {true, true, false, false},   {true, false, true, false},
                        {false, true, false, false},  {true, false, false, true}};
  for (const Case& c : cases) {
    const ParamEnemy enemy = Enemy(c.boss, c.satan);
    save.m_EnemyBossEncount = c.met;
    save.m_EnemySatan = c.satan;
    hud.ShowFrame(save, &enemy, std::nullopt);
    EXPECT_EQ(Shown("btn_boss"), c.shown) << c.met << c.boss << c.satan;
  }
  save.m_EnemyBossEncount = true;
  save.m_EnemySatan = false;
  hud.ShowFrame(save, nullptr, std::nullopt);
  EXPECT_TRUE(Shown("btn_boss")) << "no enemy chosen yet is no boss";
}

TEST_F(BattleHudTest, AnArmedSkillLeavesOnlyItsOwnGaugeTappable) {
  BattleHud hud(screen);
  // Fills all three gauges, so that in the loop an armed skill is the only thing that can stop a
  // tap.
  save.m_BlockRed = save.m_BlockBlue = save.m_BlockGreen = 999;
  const ParamEnemy enemy = Enemy();
  for (const std::optional<size_t> armed :
       {std::optional<size_t>(), std::optional<size_t>(1), std::optional<size_t>(2)}) {
    hud.ShowFrame(save, &enemy, armed);
    for (size_t g = 0; g < 3; ++g) {
      const std::string gauge = "footer/gauge" + std::to_string(g);
      // With nothing armed, all three can be tapped; with 1 armed, gauge 1 stays tappable while 0
      // and 2 do not.
      EXPECT_EQ(Tappable(gauge), !armed || *armed == g)
          << "armed " << armed.value_or(9) << ", gauge " << g;
    }
  }
  save.m_BlockBlue = 0;
  hud.ShowFrame(save, &enemy, std::nullopt);
  EXPECT_FALSE(Tappable("footer/gauge1")) << "an empty gauge cannot be tapped";
  // The number on the gauge is what the skill costs and not what has been collected, so it does
  // not drop to 0 with the gauge.
  EXPECT_EQ(TextOf("footer/gauge1/text_num1"), std::to_string(save.GetBlockSkillBlueUsed()));
}

TEST_F(BattleHudTest, CountdownsFillWithTheMovesCountedAndHideWithoutAnInterval) {
  BattleHud hud(screen);
  struct Case {
    fight::Encounter count;
    bool fullWhenDue;
    bool shown;
    float fill;
  };
  // The fill is countDown divided by interval: 1 of 4 gives 0.25 and 3 of 4 gives 0.75.
  // fullWhenDue matters only at a count of 0, where it turns an empty bar into a full one. An
  // interval of 0 or below hides the gauge, which also avoids dividing by zero.
  const Case cases[] = {{{4, 1}, false, true, 0.25f}, {{4, 3}, true, true, 0.75f},
                        {{4, 0}, false, true, 0},     {{4, 0}, true, true, 1},
                        {{1, 0}, true, true, 1},      {{0, 0}, true, false, 0},
                        {{-1, -1}, true, false, 0}};
  for (const Case& c : cases) {
    hud.ShowCountdowns(c.count, {9, 0}, c.fullWhenDue);
    const std::string at =
        std::to_string(c.count.interval) + "/" + std::to_string(c.count.countDown);
    EXPECT_EQ(Shown("header/left_gauge/gauge"), c.shown) << at;
    // The width of a hidden gauge is left open, so it is not checked.
    if (c.shown) {
      EXPECT_FLOAT_EQ(Find("header/left_gauge/gauge").localScale.x, c.fill) << at;
    }
    EXPECT_TRUE(Shown("header/right_gauge/gauge"));
  }
  hud.ShowCountdowns({4, 1}, {0, 0}, false);
  EXPECT_FALSE(Shown("header/right_gauge/gauge")) << "the blank panel's gauge hides on its own";
  EXPECT_TRUE(Shown("header/left_gauge/gauge"));
}

TEST_F(BattleHudTest, TheHeaderNamesTheFightAndABossShowsItsStepsLeft) {
  BattleHud hud(screen);
  ParamStage& table = ParamStage::Get(6, 3);
  save.m_NowStageLevel = 6;
  ParamEnemy enemy = Enemy();
  hud.ShowEnemy(save, {&table, &enemy});
  EXPECT_EQ(TextOf("header/text_stagenum"), "6");
  // m_EnemyIndex counts from 0, while the header counts from 1.
  EXPECT_EQ(TextOf("header/text_enemynum"), std::to_string(table.m_EnemyIndex + 1) + "/5");
  EXPECT_FALSE(Shown("header/boss")) << "a plain enemy has no step limit";

  ParamEnemy boss = Enemy(true);
  struct Case {
    int64_t left;
    TextData::eID text;
  };
  // One step left has its own singular text; 0 goes back to the general one, as in "0 STEPS LEFT".
  for (const Case& c : {Case{3, TextData::eID::ZAM_MAIN_BOSSLIMIT_000},
                        Case{1, TextData::eID::ZAM_MAIN_BOSSLIMIT_002},
                        Case{0, TextData::eID::ZAM_MAIN_BOSSLIMIT_000}}) {
    // Works back from the wanted remainder: the steps taken are the boss's limit less the steps
    // left.
    save.m_EnmeyStepCount = fight::BattleTurnCount(save, &boss) - static_cast<int32_t>(c.left);
    hud.ShowEnemy(save, {&table, &boss});
    stage.Frame();
    EXPECT_TRUE(Shown("header/boss"));
    std::string expected = TextMgr::GetText(c.text);
    // GetText returns the wording with its placeholder still in it, so the number is put in here.
    // That way the test holds in whichever language is set.
    expected.replace(expected.find("[0]"), 3, std::to_string(c.left));
    EXPECT_EQ(TextOf("header/boss/text_boss"), expected) << c.left << " left";
  }

  ParamEnemy satan = Enemy(false, true);
  save.m_EnemySatan = true;
  hud.ShowEnemy(save, {&table, &satan});
  // The stage level is still 6 in the record; for Satan, the name takes its place and the count is
  // out of 1 instead of 5.
  EXPECT_EQ(TextOf("header/text_stagenum"), "Satan");
  EXPECT_EQ(TextOf("header/text_enemynum"), std::to_string(table.m_EnemyIndex + 1) + "/1");
  EXPECT_TRUE(Shown("header/boss"));
}

// The blow shows as the first trail reaches the face: a guarded one with the
// guard and no number, any other with the face's reaction and the damage.
TEST_F(BattleHudTest, ALandedBlowDrainsTheBarAndTheFaceGuardsOrTakesIt) {
  using SE = SoundID::SE;
  BattleHud hud(screen);
  engine::Element* popUps = stage.canvas->AddChild(engine::Element::Create("Tips"));
  struct Case {
    bool guarded;
    bool ten;
    const char* face;
    SE sound;
  };
  // The second row sets both flags to show that a guard wins over the stronger reaction, in the
  // face as well as in the sound.
  const Case cases[] = {{true, false, "guard", SE::ZAM_SE_PANEL_MATOMEGUARD_AN2},
                        {true, true, "guard", SE::ZAM_SE_PANEL_MATOMEGUARD_AN2},
                        {false, true, "damage10", SE::ZAM_SE_PANEL_VANISHHIT},
                        {false, false, "damage", SE::ZAM_SE_PANEL_MATOMEHIT}};
  for (const Case& c : cases) {
    // Clears the sounds of earlier calls, because the comparison below expects exactly one effect,
    // the one from this blow.
    stage.TakeEffects();
    const size_t popUpsBefore = popUps->children().size();
    // The life left is -20 of 300, a blow that overshoots, and the bar's text must stop at
    // "0/300". The pop-up still shows the full damage of 145.
    hud.ShowBlowLanded({-20, 300, 145, c.guarded, c.ten}, popUps);
    stage.Frame();
    EXPECT_EQ(Find("header/face").animator()->CurrentState(), c.face) << c.guarded << c.ten;
    EXPECT_EQ(stage.TakeEffects(), std::vector<SE>{c.sound}) << c.guarded << c.ten;
    EXPECT_EQ(TextOf("header/enemy_gauge/text_num"), "0/300");
    if (c.guarded) {
      EXPECT_EQ(popUps->children().size(), popUpsBefore) << "a guarded blow does no damage to show";
    } else {
      // Stops the test on failure, since back() on an empty list would be undefined.
      ASSERT_EQ(popUps->children().size(), popUpsBefore + 1) << c.ten;
      EXPECT_EQ(
          engine::FindChildStrict(popUps->children().back().get(), "text_damage").text()->text,
          "145");
    }
  }
}

TEST_F(BattleHudTest, TheChestButtonShowsASilverChestOnlyWithAVideoToOpenIt) {
  BattleHud hud(screen);
  ASSERT_EQ(hud.chestButton(), &Find("footer/btn_box"));
  struct Case {
    int32_t type;
    bool videoReady;
    BattleHud::Chest shown;
  };
  // A bronze chest ignores the video flag, whereas a silver one is offered only when a video is
  // ready. With no chest waiting, a ready video alone shows nothing.
  const Case cases[] = {{SaveData::kAdsBoxBronze, false, BattleHud::Chest::Bronze},
                        {SaveData::kAdsBoxBronze, true, BattleHud::Chest::Bronze},
                        {SaveData::kAdsBoxSilver, true, BattleHud::Chest::Silver},
                        {SaveData::kAdsBoxSilver, false, BattleHud::Chest::None},
                        {SaveData::kAdsBoxNone, true, BattleHud::Chest::None}};
  save.m_AdsBoxDispCount = 4;
  for (const Case& c : cases) {
    save.m_AdsBoxType = c.type;
    EXPECT_EQ(hud.ShowChestOffer(save, c.videoReady), c.shown) << c.type << " " << c.videoReady;
    EXPECT_EQ(Shown("footer/btn_box"), c.shown != BattleHud::Chest::None)
        << c.type << " " << c.videoReady;
    if (c.shown != BattleHud::Chest::None) {
      EXPECT_EQ(TextOf("footer/btn_box/text_num"), "4");
    }
  }
}

TEST_F(BattleHudTest, TheReincarnationButtonOpensAtItsStageAndStaysForAPlayerWhoReincarnated) {
  BattleHud hud(screen);
  struct Case {
    int32_t level;
    int32_t reincarnations;
    bool button;
    bool rim;
  };
  // Either condition brings the button, but the rim depends on the stage alone: a player back at
  // stage 1 after two reincarnations has the button without the rim.
  const Case cases[] = {{ParamCalc::kRebornOpenLv - 1, 0, false, false},
                        {ParamCalc::kRebornOpenLv, 0, true, true},
                        {ParamCalc::kRebornOpenLv + 4, 0, true, true},
                        {1, 2, true, false}};
  for (const Case& c : cases) {
    save.m_NowStageLevel = c.level;
    save.m_Reborn[static_cast<size_t>(ParamReborn::eType::SkillHealUp)] = c.reincarnations;
    hud.ShowRebornButton(save);
    EXPECT_EQ(Shown("footer/btn_reborn"), c.button) << c.level << " " << c.reincarnations;
    EXPECT_EQ(hud.RebornButtonShown(), c.button) << c.level << " " << c.reincarnations;
    EXPECT_EQ(Shown("footer/btn_reborn/rim"), c.rim) << c.level << " " << c.reincarnations;
  }
  hud.ShowUpgradeRim(true);
  hud.HideRims();
  EXPECT_FALSE(Shown("footer/btn_reborn/rim"));
  EXPECT_FALSE(Shown("footer/btn_coin/rim"));
  EXPECT_TRUE(Shown("footer/btn_reborn")) << "the wipe leaves the button";
}

TEST_F(BattleHudTest, AGaugeSoundsOnceAsItFillsButNotWhenTheFightResumesFull) {
  BattleHud hud(screen);
  // Taking the effects also empties the list, so each call counts only what has sounded since the
  // previous one.
  auto sounds = [&] {
    const std::vector<SoundID::SE> played = stage.TakeEffects();
    return std::count(played.begin(), played.end(), SoundID::SE::ZAM_SE_SKILLMAX);
  };
  sounds();
  save.m_BlockRed = 999;
  // Notes which gauges are already full without a sound. Without this step, the next call would
  // take the red gauge for newly filled.
  hud.TakeFullGauges(save);
  hud.SoundNewlyFullGauges(save);
  EXPECT_EQ(sounds(), 0) << "the red gauge was full as the fight resumed";
  save.m_BlockBlue = 999;
  save.m_BlockGreen = 999;
  hud.SoundNewlyFullGauges(save);
  EXPECT_EQ(sounds(), 2) << "blue and green filled";
  hud.SoundNewlyFullGauges(save);
  EXPECT_EQ(sounds(), 0) << "still full";
  save.m_BlockRed = 0;
  // The hud has to be called while the gauge is empty to notice that it was used. Without this
  // call it would find red full both times and stay silent.
  hud.SoundNewlyFullGauges(save);
  save.m_BlockRed = 999;
  hud.SoundNewlyFullGauges(save);
  EXPECT_EQ(sounds(), 1) << "used and filled again";
}

}  // namespace
