// Resuming a saved fight from a save file made with the save tool.

#include <string>

#include "EncodedGame.h"
#include "board/Groups.h"
#include "ui/UIFade.h"

using scriptedgame::EncodedGame;

namespace {

class ResumeGame : public EncodedGame {};

}  // namespace

// A record written before the board's first save has no board: the fight
// resumes on the board dealt at start-up, and the cover lifts over it as it
// does over a saved one.
TEST_F(ResumeGame, ASaveWithNoBoardResumesOnAFreshBoardInView) {
  Json record = Fight(3, 2);
  record.erase("m_BlockInfo");
  StartEncoded(record);
  ASSERT_FALSE(Save().m_BlockInfo) << "the file holds no board";
  ASSERT_EQ(Play("until TouchWait 100\n"
                 "frames 12     # the cover lifts in 0.4 s"),
            "");

  const UIFade* fade = UIFade::GetInstance();
  ASSERT_NE(fade, nullptr);
  EXPECT_EQ(fade->m_Stat, UIFade::eMode::Idle);
  EXPECT_EQ(fade->m_Color.a, 0) << "the board is in view, not behind the cover";
  for (int32_t c = 0; c < 6; ++c) {
    for (int32_t r = 0; r < 5; ++r) {
      const BlockObject& panel = Map().panels().Block(c, r);
      EXPECT_TRUE(panel.IsVisible()) << c << "," << r;
      EXPECT_EQ(panel.GetParam().m_BlockId, Map().board().At(c, r).m_BlockId) << c << "," << r;
      EXPECT_EQ(panel.GetParam().m_Num, Map().board().At(c, r).m_Num) << c << "," << r;
    }
  }
  EXPECT_EQ(Save().m_NowStageLevel, 3);
  EXPECT_EQ(Save().m_NowStageEnemy, 2);
  EXPECT_EQ(Save().m_EnmeyHp, record["m_EnmeyHp"]);

  // The fresh board plays, and the next save point keeps it.
  board::Cell tap{-1, -1};
  for (const board::Group& group : board::AllGroups(Map().board()))
    if (ParamDefine::IsColor(group.kind)) tap = group.members.front();
  ASSERT_GE(tap.column, 0) << "a fresh deal always offers a move";
  const std::string move = "cell " + std::to_string(tap.column) + " " + std::to_string(tap.row) + "\n";
  ASSERT_EQ(Play((move + "until PaneAct 10\nuntil TouchWait").c_str()), "");
  EXPECT_EQ(Save().m_ClickTotalCount, 1);
  const Json saved = OnDisk()["m_BlockInfo"];
  ASSERT_TRUE(saved.is_array());
  EXPECT_EQ(saved.size(), 30u);
}
