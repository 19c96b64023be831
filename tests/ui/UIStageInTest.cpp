/*
 * Checks the stage announcement: its title in two languages, its backdrop, how long it shows, and
 * the variant that skips the entry. The title comes from the save data and the language, and the
 * backdrop from SetBg, and both are on screen after the first frame. The screen then goes from its
 * entry through "stay" to "out", and after ending it waits to be removed from outside.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ScreenStage.h"
#include "engine/ElementSearch.h"
#include "save/SaveData.h"
#include "ui/UIStageIn.h"

using testsupport::ScreenStage;

// A language, the Satan flag and the title they must give. The stage level is 7 in each case, and
// the flag makes the title ignore it.
struct StageTitleCase {
  const char* language;
  bool satan;
  const char* shown;
};

class StageInTitle : public ::testing::TestWithParam<StageTitleCase> {};

TEST_P(StageInTitle, NamesTheStageOrSatan) {
  ScreenStage stage(GetParam().language);
  // The save values are in place before the screen is created, so it cannot pick up older ones.
  SaveData::Instance().m_NowStageLevel = 7;
  SaveData::Instance().m_EnemySatan = GetParam().satan;
  auto screen = UIStageIn::Create(stage.Holder("StageIn"));
  stage.Frame();
  EXPECT_EQ(screen->m_Text->text(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Languages, StageInTitle,
                         ::testing::Values(StageTitleCase{"en_US", false, "STAGE 7"},
                                           StageTitleCase{"ja_JP.UTF-8", false, "ステージ 7"},
                                           StageTitleCase{"en_US", true, "SATAN DESCENDS"},
                                           StageTitleCase{"ja_JP.UTF-8", true, "サタン降臨"}));

TEST(StageIn, TheBackdropChosenBeforeTheFirstFrameGoesUpOnIt) {
  ScreenStage stage;
  auto screen = UIStageIn::Create(stage.Holder("StageIn"));
  screen->SetBg(5);
  // SetBg only records the choice, so the texture must not have changed before a frame has run.
  EXPECT_NE(screen->m_Bg->texture, "bg/5");
  stage.Frame();
  EXPECT_EQ(screen->m_Bg->texture, "bg/5");
}

TEST(StageIn, ShowsForTwoSecondsAfterItsEntryThenStaysUntilRemoved) {
  ScreenStage stage;
  auto screen = UIStageIn::Create(stage.Holder("StageIn"));
  // Waiting for Showing first keeps the entry out of the count that follows.
  const int opening = stage.FramesUntil([&] { return screen->m_Act00 == WindowCycle::Showing; });
  ASSERT_GT(opening, 1) << "the entry animation plays first";
  const int showing = stage.FramesUntil([&] { return screen->m_Anim->CurrentState() == "out"; });
  EXPECT_GT(showing * ScreenStage::kDt, UIStageIn::kShowTime);
  // The countdown has to drop below zero before a later frame starts "out", so the exit can lag
  // the show time by up to two frames.
  EXPECT_LE(showing * ScreenStage::kDt, UIStageIn::kShowTime + 2 * ScreenStage::kDt);
  EXPECT_FALSE(screen->IsEnd());
  ASSERT_GT(stage.FramesUntil([&] { return screen->IsEnd(); }), 0);
  // 40 more frames are 2.5 seconds, ample time for a wrong removal to show up.
  for (int i = 0; i < 40; ++i) stage.Frame();
  EXPECT_TRUE(screen->m_goUIStageIn) << "the battle flow removes the announcement";
}

// After the title the banner is already in place: nothing slides in.
TEST(StageIn, AnimStayShowsTheBannerInPlaceAtOnce) {
  ScreenStage stage;
  // Two screens run on the same stage and differ only in AnimStay, so after one shared frame any
  // difference in position comes from that call.
  auto entering = UIStageIn::Create(stage.Holder("StageIn"));
  auto steady = UIStageIn::Create(stage.Holder("StageIn"));
  steady->AnimStay();
  stage.Frame();
  engine::Element* enteringTitle = engine::SearchChild(entering->m_goUIStageIn.get(), "text_title");
  engine::Element* steadyTitle = engine::SearchChild(steady->m_goUIStageIn.get(), "text_title");
  EXPECT_EQ(steady->m_Anim->CurrentState(), "stay");
  EXPECT_GT(std::abs(enteringTitle->WorldPosition().x), 100) << "still sliding in";
  EXPECT_NEAR(steadyTitle->WorldPosition().x, 0, 1e-3);
  EXPECT_FLOAT_EQ(steadyTitle->WorldAlpha(), 1);
}
