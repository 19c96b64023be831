// A tap made while a move still locks the board is not lost when it comes
// just before the board settles: it is played then, on the cell it was made
// on. One made earlier was aimed at a board that has changed since.

#include <gtest/gtest.h>

#include <string>

#include "ScriptedGame.h"

namespace {

using scriptedgame::kSumThenTen;
using scriptedgame::ScriptedGame;

class KeptTap : public ScriptedGame {
 protected:
  // The summing move at the top left has been made; the frames of its lock
  // until the board waits again.
  int MoveAndCountTheLock() {
    StartFight();
    EXPECT_EQ(Play("cell 0 0"), "");
    int frames = 0;
    for (bool left = false; frames < 10000 && (!left || Map().GetMode() != MapMgr::eMode::TouchWait); ++frames) {
      EXPECT_EQ(Play("frames 1"), "");
      left = left || Map().GetMode() != MapMgr::eMode::TouchWait;
    }
    return frames;
  }
  void StartFight() {
    Arrange(1, 2, kSumThenTen).m_EnmeyHp = 100000;
    Start();
    ASSERT_EQ(Play("until TouchWait\nframes 3"), "");
    m_Moves = Save().m_ClickTotalCount;
  }
  int64_t m_Moves = 0;
};

TEST_F(KeptTap, ATapInTheLastMomentOfTheLockIsPlayedWhenTheBoardSettles) {
  const int lock = MoveAndCountTheLock();
  ASSERT_GT(lock, 20) << "a move locks the board for a while";
  // The headless clock runs a frame of the pace the rules set; the ten-erase
  // at the bottom right is tapped a few frames before the end, then long before.
  struct Case {
    int framesBefore;  // the tap, this many frames before the board settles
    bool played;
  };
  for (const Case c : {Case{3, true}, Case{lock - 2, false}}) {
    StartFight();
    ASSERT_EQ(Play("cell 0 0\nframes " + std::to_string(lock - c.framesBefore) +
                   "\ncell 5 4\nuntil TouchWait 600\nframes 4"),
              "");
    EXPECT_EQ(Save().m_ClickTotalCount, m_Moves + (c.played ? 2 : 1)) << c.framesBefore << " frames before";
    EXPECT_FALSE(Map().pointer().KeepsATap()) << "a kept tap is played or let go, never kept for later";
  }
}

}  // namespace
