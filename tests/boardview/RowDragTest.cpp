// The slider's drag on a board built alone on a game screen: the row taken
// follows the pointer at most one cell, a release past half a cell turns it,
// and a press and release away from the board puts the slider back.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <utility>

#include "FreshGame.h"
#include "boardview/BoardScreen.h"
#include "boardview/RowDrag.h"
#include "engine/TemplateLibrary.h"

namespace {

using Step = RowDrag::Step;

class RowDragTest : public ::testing::Test {
 protected:
  RowDragTest() {
    engine::TemplateLibrary& lib = engine::TemplateLibrary::Instance();
    if (lib.Names().empty()) lib.LoadEmbedded();
    m_Game = lib.Instantiate("Game", nullptr);
    m_Screen = std::make_unique<BoardScreen>(*m_Game);
    m_Screen->Build("Panel", 3, 2, {});
    m_Drag = std::make_unique<RowDrag>(*m_Screen);
  }

  float RowOffset(int32_t a_row) const { return m_Screen->rowElement(a_row)->localPosition.x; }

  testsupport::FreshGame m_Fresh;
  engine::ElementPtr m_Game;
  std::unique_ptr<BoardScreen> m_Screen;
  std::unique_ptr<RowDrag> m_Drag;
};

TEST_F(RowDragTest, TheTakenRowFollowsThePointerAtMostOneCell) {
  m_Drag->Take(1, 100);
  EXPECT_EQ(m_Drag->Follow(false, false, 130.0f), Step::Following);
  EXPECT_FLOAT_EQ(RowOffset(1), 30);
  EXPECT_FLOAT_EQ(RowOffset(0), 0);
  EXPECT_EQ(m_Drag->Follow(false, false, -500.0f), Step::Following);
  EXPECT_FLOAT_EQ(RowOffset(1), -BoardScreen::kBlockSize);
  // Without a pointer the row stands where the press began.
  EXPECT_EQ(m_Drag->Follow(false, false, std::nullopt), Step::Following);
  EXPECT_FLOAT_EQ(RowOffset(1), 0);
  EXPECT_EQ(m_Drag->Follow(false, true, -500.0f), Step::TurnLeft);
  EXPECT_TRUE(m_Drag->Dragging()) << "a turning row waits for the turn";
  m_Drag->Drop();
  EXPECT_FALSE(m_Drag->Dragging());
  EXPECT_FLOAT_EQ(RowOffset(1), 0);
}

TEST_F(RowDragTest, AReleaseFromHalfACellTurnsTheRow) {
  const std::pair<float, Step> cases[] = {{39, Step::TooShort},  {40, Step::TurnRight},
                                          {-39, Step::TooShort}, {-40, Step::TurnLeft},
                                          {0, Step::TooShort},   {300, Step::TurnRight}};
  for (const auto& [dx, step] : cases) {
    SCOPED_TRACE(dx);
    m_Drag->Take(0, 10);
    EXPECT_EQ(m_Drag->Follow(false, true, 10 + dx), step);
    // A drag too short is over, its row back in place.
    EXPECT_EQ(m_Drag->Dragging(), step != Step::TooShort);
    if (step == Step::TooShort) {
      EXPECT_FLOAT_EQ(RowOffset(0), 0);
    }
    m_Drag->Drop();
  }
}

TEST_F(RowDragTest, APressAndReleaseAwayFromTheBoardPutsTheSliderBack) {
  m_Drag->Arm();
  // The press on the gauge that armed the slider is still under way.
  EXPECT_EQ(m_Drag->Follow(false, true, 0.0f), Step::Waiting);
  EXPECT_EQ(m_Drag->Follow(false, true, 0.0f), Step::Waiting) << "a release alone is no press";
  EXPECT_EQ(m_Drag->Follow(true, false, 0.0f), Step::Waiting);
  EXPECT_EQ(m_Drag->Follow(false, true, 0.0f), Step::PutBack);
  m_Drag->Disarm();
  EXPECT_EQ(m_Drag->Follow(false, true, 0.0f), Step::Waiting);
}

}  // namespace
