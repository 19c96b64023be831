// A press after a pause, as the window meets it: the window's own frame pacer
// sleeps while the game waits for the player, and the press wakes it. The
// time it slept is no time the key or the button was held.

#include <SDL.h>
#include <gtest/gtest.h>

#include "KeyboardGame.h"
#include "board/Groups.h"
#include "boardview/BlockObject.h"
#include "engine/UtilSearch.h"
#include "game/GreedyChoice.h"

namespace {

using testsupport::KeyboardGame;
using eMode = MapMgr::eMode;

// How a player presses the cell under the cursor.
enum class Hand { Enter, Space, Mouse };

class PacedPress : public KeyboardGame, public ::testing::WithParamInterface<Hand> {
 protected:
  // The fight waits for a move, the cursor on a cell that makes one.
  void SetUp() override {
    KeyboardGame::SetUp();
    ASSERT_TRUE(StartTheFight());
    Wait(2);
    const auto tap = GreedyChoice::Choose(Map().board(), BlockObject::GetNumMax());
    ASSERT_TRUE(tap);
    MoveCursorTo(tap->column, tap->row);
    const engine::Rect cell = Map().panels().Block(tap->column, tap->row).element()->WorldRect();
    m_Cell = {cell.x + cell.w / 2, cell.y + cell.h / 2};
  }

  // The hand going down or up, a_at seconds into a live run.
  Timed Press(double a_at) const { return {a_at, Event(true)}; }
  Timed Release(double a_at) const { return {a_at, Event(false)}; }

  bool SumShown() {
    engine::Element* balloon = Util::FindChild(m_Host.uiCanvas(), "Balloon");
    return balloon && balloon->activeInHierarchy();
  }

 private:
  SDL_Event Event(bool a_down) const {
    switch (GetParam()) {
      case Hand::Enter:
        return KeyEvent(a_down ? SDL_KEYDOWN : SDL_KEYUP, SDLK_RETURN);
      case Hand::Space:
        return KeyEvent(a_down ? SDL_KEYDOWN : SDL_KEYUP, SDLK_SPACE);
      case Hand::Mouse:
        break;
    }
    // No motion comes before it: a touch screen's tap, or a click the moment
    // the pointer arrives.
    return ButtonEvent(a_down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP, m_Cell);
  }

  engine::Vec2 m_Cell;
};

TEST_P(PacedPress, AQuickPressAfterAPauseMakesTheMove) {
  const board::Board before = Map().board();
  // A second's thought, then a press of a tenth of a second, as a player taps.
  Live(1.6, {Press(1.0), Release(1.1)});
  EXPECT_NE(Map().board(), before) << "the press was taken as a hold";
}

TEST_P(PacedPress, AHoldAfterAPauseShowsTheSumOnlyOnceHeldLongEnough) {
  const board::Board before = Map().board();
  Live(1.0 + board::kHeldSumSeconds / 2, {Press(1.0)});
  EXPECT_FALSE(SumShown()) << "half the hold shows nothing yet";
  Live(board::kHeldSumSeconds + 0.2, {});
  EXPECT_TRUE(SumShown()) << "the held group's sum is on show";
  Live(0.6, {Release(0.1)});
  EXPECT_FALSE(SumShown());
  EXPECT_EQ(Map().board(), before) << "letting go after the sum showed is no move";
  EXPECT_EQ(Mode(), eMode::TouchWait);
}

INSTANTIATE_TEST_SUITE_P(Hands, PacedPress,
                         ::testing::Values(Hand::Enter, Hand::Space, Hand::Mouse),
                         [](const ::testing::TestParamInfo<Hand>& a_info) {
                           switch (a_info.param) {
                             case Hand::Enter:
                               return "Enter";
                             case Hand::Space:
                               return "Space";
                             case Hand::Mouse:
                               return "Mouse";
                           }
                           return "";
                         });

}  // namespace
