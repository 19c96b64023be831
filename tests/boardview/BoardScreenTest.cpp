// The board's panels built alone on a game screen, with no manager: each cell
// reports presses on itself, a fall and a refill the board core returns play
// out on screen, and a move's copies leave the cells it emptied.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BoardPicture.h"
#include "FreshGame.h"
#include "board/Fall.h"
#include "board/Move.h"
#include "boardview/BlockObject.h"
#include "boardview/BlockObjectDead.h"
#include "boardview/BoardScreen.h"
#include "engine/Components.h"
#include "engine/TemplateLibrary.h"

namespace boardtest {
namespace {

class BoardScreenTest : public ::testing::Test {
 protected:
  BoardScreenTest() {
    engine::TemplateLibrary& lib = engine::TemplateLibrary::Instance();
    if (lib.Names().empty()) lib.LoadEmbedded();
    m_Game = lib.Instantiate("Game", nullptr);
  }

  // The screen, built a_width x a_height; every press lands in m_Heard.
  BoardScreen& Build(int32_t a_width, int32_t a_height) {
    m_Width = a_width;
    m_Height = a_height;
    auto heard = [this](const char* a_what) {
      return [this, a_what](int32_t c, int32_t r) {
        m_Heard.push_back(std::string(a_what) + " " + std::to_string(c) + " " + std::to_string(r));
      };
    };
    m_Screen = std::make_unique<BoardScreen>(*m_Game);
    m_Screen->Build(
        "Panel", a_width, a_height,
        {heard("click"),
         [on = heard("press")](int32_t c, int32_t r, const engine::PointerEvent&) { on(c, r); },
         heard("release"), heard("exit")});
    return *m_Screen;
  }

  // What each cell shows, "." for a hidden panel, in picture layout.
  std::string Shown() const {
    board::Board values(m_Width, m_Height);
    board::CellSet hidden(values.width(), values.height());
    for (int32_t r = 0; r < values.height(); ++r) {
      for (int32_t c = 0; c < values.width(); ++c) {
        values.At(c, r) = m_Screen->Block(c, r).GetParam();
        if (!m_Screen->Block(c, r).IsVisible()) hidden.Add({c, r});
      }
    }
    return Draw(values, hidden);
  }
  testsupport::FreshGame m_Fresh;
  engine::ElementPtr m_Game;
  std::unique_ptr<BoardScreen> m_Screen;
  std::vector<std::string> m_Heard;
  int32_t m_Width = 0;
  int32_t m_Height = 0;
};

TEST_F(BoardScreenTest, EachCellReportsPressesOnItself) {
  BoardScreen& screen = Build(6, 5);
  for (const auto& [c, r] : {std::pair{4, 1}, std::pair{0, 4}}) {
    engine::Button* button = screen.Block(c, r).element()->button();
    ASSERT_NE(button, nullptr);
    button->onPress({{0, 0}, {0, 0}});
    button->onExit({{0, 0}, {0, 0}});
    button->onRelease({{0, 0}, {0, 0}});
    button->onClick({{0, 0}, {0, 0}});
  }
  EXPECT_EQ(m_Heard,
            (std::vector<std::string>{"press 4 1", "exit 4 1", "release 4 1", "click 4 1",
                                      "press 0 4", "exit 0 4", "release 0 4", "click 0 4"}));
}

TEST_F(BoardScreenTest, AFallAndRefillFromTheCoreSlideInTogether) {
  BoardScreen& screen = Build(2, 3);
  const Picture before = Parse("R1 B2 / . G3 / B4 .");
  screen.Show(before.board, before.empty);
  EXPECT_EQ(Shown(), "R1 B2 / . G3 / B4 .");

  const board::Drop drop = board::Fall(before.board, before.empty);
  screen.ShowDrop(drop);
  EXPECT_EQ(Shown(), ". . / R1 B2 / B4 G3")
      << "the fallen panels show in their new cells; the top ones hide";
  // A dropped panel starts from the cell it fell from; one that stayed, from its own.
  EXPECT_EQ(screen.Block(0, 1).GetPosOldY(), 0);
  EXPECT_EQ(screen.Block(0, 2).GetPosOldY(), 2);
  EXPECT_EQ(screen.Block(1, 2).GetPosOldY(), 1);

  const std::vector<BlockParam> next{{7, 1}, {8, 2}};
  const board::Refill refill = board::FillFromNext(drop.board, drop.empty, next, -1, [](bool) {
    return BlockParam{1, 0};
  });
  EXPECT_TRUE(screen.ShowRefill(refill, drop.empty));
  EXPECT_EQ(Shown(), "B7 G8 / R1 B2 / B4 G3");
  EXPECT_EQ(screen.Block(0, 0).GetPosOldY(), -1) << "a refill comes from above the board";
  EXPECT_FALSE(screen.ShowRefill(refill, board::CellSet(m_Width, m_Height))) << "nothing to fill";

  // A third of a second takes every panel home, however far it falls.
  EXPECT_FALSE(screen.StepFall(1 / 6.0f));
  EXPECT_FLOAT_EQ(screen.Block(0, 0).element()->localPosition.y,
                  (screen.GetBlockPosY(-1) + screen.GetBlockPosY(0)) / 2);
  EXPECT_FLOAT_EQ(screen.Block(0, 1).element()->localPosition.y,
                  (screen.GetBlockPosY(0) + screen.GetBlockPosY(1)) / 2);
  EXPECT_TRUE(screen.StepFall(1 / 6.0f + 0.01f));
  for (int32_t r = 0; r < m_Height; ++r)
    EXPECT_FLOAT_EQ(screen.Block(0, r).element()->localPosition.y, screen.GetBlockPosY(r)) << r;
}

TEST_F(BoardScreenTest, AMovesCopiesLeaveTheCellsItEmptied) {
  BoardScreen& screen = Build(3, 1);
  const board::Board values = BoardOf("R2 R3 B1");
  screen.Show(values, board::CellSet(m_Width, m_Height));
  const std::optional<board::Move> sum = board::Tap(values, {0, 0}, BlockObject::GetNumMax());
  ASSERT_TRUE(sum);
  EXPECT_TRUE(screen.PlayMove(sum->emptied, {0, 0}, false, false));
  // The tapped panel counts up as the copies leave.
  EXPECT_EQ(Shown(), "R5 . B1");
  EXPECT_EQ(BlockObjectDead::m_PaneNum, 1);
  EXPECT_TRUE(screen.CopiesFlying());
  EXPECT_FALSE(screen.PlayMove(board::CellSet(m_Width, m_Height), {2, 0}, false, false))
      << "no copy for no cell";
}

}  // namespace
}  // namespace boardtest
