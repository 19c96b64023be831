// The three skills as a player meets them: saved games made with the save
// tool, the gauge buttons tapped, the board tapped or a row dragged.

#include <algorithm>
#include <string>

#include "EncodedGame.h"
#include "engine/ElementSearch.h"
#include "game/HeadlessClock.h"
#include "game/HeadlessDump.h"
#include "ui/UIInfoWindow.h"

using scriptedgame::EncodedGame;
using scriptedgame::Rows;
using SE = SoundID::SE;
using Skill = MapMgr::eSkill;

namespace {

// A blank panel in the middle of column 2, a row 2 reading 1 to 6 in turn, a
// summing move and a ten-erase elsewhere so the game waits for a touch.
const Rows kSkillBoard = {
    "R1 R1 B1 R1 G1 B1",
    "B1 G1 R1 G1 B1 G1",
    "R1 B2 G3 R4 B5 G6",
    "B1 G1 K1 G1 B1 R6",
    "G1 B1 G1 B1 G1 R4",
};

// Ends in a newline so that further script lines can be appended to it directly.
constexpr const char* kWait = "until TouchWait\nframes 2\n";

// Helpers that turn the board, the skill's window and the recorded sounds into values a test can
// compare. A test that checks sounds calls KeepSounds before StartEncoded, because a game is given
// its recording backend when it is created.
class SkillGame : public EncodedGame {
 protected:
  // Writes a row in the notation the test boards are written in, such as "R1 B2 G3", so the two
  // can be compared as text. The kind is the index into the letters and must lie between 0 and 4.
  // The number is always written, so a panel given as a bare "K" reads back as "K1".
  std::string Row(int32_t a_row) {
    std::string text;
    for (int32_t c = 0; c < Map().GetWidth(); ++c) {
      const BlockParam& p = Map().board().At(c, a_row);
      if (!text.empty()) text += ' ';
      text += std::string(1, "RBGXK"[p.m_BlockId]) + std::to_string(p.m_Num);
    }
    return text;
  }
  // Order and repeats do not count. TakeEffects empties the list it returns, so a test with two
  // questions about the same moment keeps the vector and passes it twice.
  static bool Played(const std::vector<SE>& a_played, SE a_se) {
    return std::find(a_played.begin(), a_played.end(), a_se) != a_played.end();
  }
  // "press X Y" and the like, a_dx sideways of a_at.
  static std::string At(const char* a_verb, engine::Vec2 a_at, float a_dx = 0) {
    // The closing newline lets several of these be joined into one script. With a_at at 40, 12 and
    // a_dx 30, "move" gives "move 70.000000 12.000000".
    return std::string(a_verb) + " " + std::to_string(a_at.x + a_dx) + " " + std::to_string(a_at.y) + "\n";
  }
  std::string Title(const char* a_holder) { return InfoText(a_holder, "text_title"); }
  // Gives "(none)" when the element is not there or carries no text, which is how the tests tell
  // that a window has gone; an empty text stays distinct from that. Whether the element is active
  // is not looked at.
  std::string InfoText(const char* a_holder, const char* a_text) {
    engine::Element* text = engine::SearchPath(Host().uiCanvasTips(), std::string(a_holder) + "/Info/" + a_text);
    return text && text->text() ? text->text()->text : "(none)";
  }
};

TEST_F(SkillGame, TheEraserTakesABlankPanelAndCostsOnlyItsGauge) {
  Json record = Fight(1, 2, kSkillBoard);
  record["m_BlockRed"] = 230;
  // The counters start away from zero so that a reset shows up as clearly as an extra count.
  record["m_BlockTenComboCnt"] = 2;
  record["m_BlockComboBoostCnt"] = 1;
  record["m_ClickTotalCount"] = 7;
  record["m_EnmeyStepCount"] = 3;
  KeepSounds();
  StartEncoded(record);
  const int32_t hp = Save().m_EnmeyHp;
  ASSERT_EQ(Play(kWait), "");
  // Throws away the sounds of the start, so the next call returns only those of the tap.
  TakeEffects();

  ASSERT_EQ(Play("tap footer/gauge0\nuntil Skill 5\nframes 6"), "");
  EXPECT_TRUE(Played(TakeEffects(), SE::ZAM_SE_SKILLSELECT));
  EXPECT_EQ(Title("InfoSkill"), "ERASER");
  EXPECT_TRUE(engine::SearchPath(Host().uiCanvas(), "SkillBoard")->activeSelf()) << "the board shows what a tap does";

  // The panel over the blank one, G3, is noted before the erase; once the blank at row 3 is gone
  // it must have dropped into that cell.
  const BlockParam above = Map().board().At(2, 2);
  ASSERT_EQ(Play("cell 2 3\nuntil PaneAct 5\nuntil TouchWait 200"), "");
  const std::vector<SE> played = TakeEffects();
  EXPECT_TRUE(Played(played, SE::ZAM_SE_SKILLUSE));
  EXPECT_FALSE(Played(played, SE::ZAM_SE_PANEL_VANISHHIT)) << "no blow lands";
  // The eraser costs 200: 230 less 200 leaves 30.
  EXPECT_EQ(Save().m_BlockRed, 30);
  EXPECT_EQ(Save().m_BlockSkillRedUsed, 1);
  EXPECT_EQ(Save().m_EnmeyHp, hp);
  EXPECT_EQ(Save().m_BlockTenComboCnt, 2) << "a skill is not a move";
  EXPECT_EQ(Save().m_BlockComboBoostCnt, 1);
  EXPECT_EQ(Save().m_ClickTotalCount, 7);
  EXPECT_EQ(Save().m_EnmeyStepCount, 3);
  EXPECT_TRUE(Map().TipRaised(8));
  // The column fell shut and took a panel from the next row.
  EXPECT_EQ(Map().board().At(2, 3), above);
  // Covers the whole column, the refilled top cell included, so the blank panel was neither moved
  // nor replaced by another.
  for (int32_t r = 0; r < Map().GetHeight(); ++r) EXPECT_NE(Map().board().At(2, r).m_BlockId, 4) << "row " << r;
  // Both a gold chest and a blank panel were due on this refill (no move has
  // been made against this enemy); after a skill neither comes.
  for (const BlockParam& next : Map().nextRow()) {
    EXPECT_NE(next.m_BlockId, 3);
    EXPECT_NE(next.m_BlockId, 4);
  }
  // Read from the file, so the spent charge has been saved and is not just a change in memory.
  EXPECT_EQ(OnDisk()["m_BlockRed"], 30);
  EXPECT_EQ(Map().ArmedSkill(), Skill::None);
  EXPECT_EQ(Title("InfoSkill"), "(none)") << "the skill's window has gone";
}

TEST_F(SkillGame, AGaugeOnePointShortRefusesItsSkill) {
  // The two sides of the limit: 199 is refused and 200 is accepted.
  for (const auto& [charge, selected] : {std::pair{199, false}, std::pair{200, true}}) {
    Json record = Fight(1, 2, kSkillBoard);
    record["m_BlockRed"] = charge;
    KeepSounds();
    StartEncoded(record);
    ASSERT_EQ(Play(kWait), "");
    TakeEffects();
    ASSERT_EQ(Play("tap footer/gauge0\nframes 3"), "") << "a gauge that is not full still answers";
    const std::vector<SE> played = TakeEffects();
    EXPECT_EQ(Map().ArmedSkill(), selected ? Skill::Red : Skill::None) << charge;
    EXPECT_EQ(Played(played, SE::ZAM_SE_NG), !selected) << charge;
    EXPECT_EQ(Played(played, SE::ZAM_SE_SKILLSELECT), selected) << charge;
    EXPECT_EQ(Map().GetMode(), selected ? MapMgr::eMode::Skill : MapMgr::eMode::TouchWait) << charge;
    // The rim is lit only for the gauge whose skill is armed, so a refused tap leaves it dark.
    EXPECT_EQ(engine::SearchPath(Map().screen(), "footer/gauge0/rim")->activeSelf(), selected) << charge;
    EXPECT_EQ(Title("InfoSkill"), "ERASER") << charge;
    EXPECT_EQ(InfoText("InfoSkill", "text_main"),
              selected ? "Tap the panel\nyou want to erase." : "Needs 200 to use\n(1 more to go)")
        << charge << ": a gauge not full says why";
    // An armed skill keeps its window open while it waits for a target; only the refusal closes by
    // itself, so the rest is for 199 alone.
    if (selected) continue;
    ASSERT_EQ(Play("frames 40"), "");
    EXPECT_EQ(Title("InfoSkill"), "(none)") << "the reason goes by itself";
  }
}

// The fast pace plays the game at twice the speed, not its notices: the
// gauge's reason is up for its two real seconds at either pace (only its
// opening and closing animations are the game's, and quicker).
TEST_F(SkillGame, TheGaugesReasonStaysItsRealSecondsAtTheFastPace) {
  for (int fast = 0; fast < 2; ++fast) {
    double shown = 0;
    Json record = Fight(1, 2, kSkillBoard);
    record["m_BlockRed"] = 199;
    StartEncoded(record);
    // The speed belongs to the host, and StartEncoded makes a new one, so it is set after the
    // start.
    Host().SetSpeed(fast ? GameHost::kFastSpeed : 1);
    ASSERT_EQ(Play(kWait), "");
    ASSERT_EQ(Play("tap footer/gauge0"), "");
    // Steps one frame at a time and adds up the real length of each while the window is there. The
    // cap of 400 ends the loop if it never closes, and the check after the loop then fails.
    for (int frame = 0; frame < 400 && Title("InfoSkill") != "(none)"; ++frame) {
      shown += HeadlessClock::FrameTime();
      ASSERT_EQ(Play("frames 1"), "");
    }
    EXPECT_EQ(Title("InfoSkill"), "(none)") << "the reason goes by itself";
    // The text is there through the opening and closing animations too, so the total comes out
    // above the two seconds.
    EXPECT_GT(shown, 2.0) << (fast ? "real seconds at the fast pace, not steps" : "at the normal pace");
  }
}

// One press changes the armed skill: its own gauge, or one not full, cancels
// it; another full gauge arms its skill instead. No charge is spent.
TEST_F(SkillGame, AnotherFullGaugeSwitchesTheSelectionAndAnyOtherCancelsIt) {
  // Red and blue are charged enough for their skills; green, at 10, is the gauge that is not full.
  Json record = Fight(1, 2, kSkillBoard);
  record["m_BlockRed"] = 230;
  record["m_BlockBlue"] = 260;
  record["m_BlockGreen"] = 10;
  KeepSounds();
  StartEncoded(record);
  ASSERT_EQ(Play(std::string(kWait) + "tap footer/gauge0\nuntil Skill 5\n"), "");
  EXPECT_FALSE(engine::SearchPath(Map().screen(), "footer/gauge1/rim")->activeSelf()) << "the others go dark";
  EXPECT_EQ(Json::parse(HeadlessDump::Text(Host()))["skill"], "Red");
  TakeEffects();

  // The mode is Skill before and after the switch, so the script counts frames instead of waiting
  // for a mode.
  ASSERT_EQ(Play("tap footer/gauge1\nframes 30"), "");
  EXPECT_TRUE(Played(TakeEffects(), SE::ZAM_SE_SKILLSELECT));
  EXPECT_EQ(Map().ArmedSkill(), Skill::Blue) << "the slider is armed instead, at one press";
  EXPECT_EQ(Map().GetMode(), MapMgr::eMode::Skill);
  EXPECT_EQ(Title("InfoSkill"), "SLIDER");
  EXPECT_TRUE(engine::SearchPath(Map().screen(), "footer/gauge1/rim")->activeSelf());
  EXPECT_FALSE(engine::SearchPath(Map().screen(), "footer/gauge0/rim")->activeSelf());

  ASSERT_EQ(Play("tap footer/gauge1\nuntil TouchWait 5\nframes 2"), "");
  EXPECT_TRUE(Played(TakeEffects(), SE::ZAM_SE_SKILLCANCEL));
  EXPECT_EQ(Map().ArmedSkill(), Skill::None) << "its own gauge cancels it";
  EXPECT_FALSE(engine::SearchPath(Host().uiCanvas(), "SkillBoard")->activeSelf());

  // Arms the eraser again first, since the press before left nothing selected to cancel.
  ASSERT_EQ(Play("tap footer/gauge0\nuntil Skill 5\ntap footer/gauge2\nuntil TouchWait 5\nframes 2"), "");
  EXPECT_TRUE(Played(TakeEffects(), SE::ZAM_SE_SKILLCANCEL));
  EXPECT_EQ(Json::parse(HeadlessDump::Text(Host()))["skill"], "None") << "a gauge not full cancels";
  EXPECT_EQ(Save().m_BlockRed, 230);
  EXPECT_EQ(Save().m_BlockBlue, 260);
  EXPECT_EQ(Save().m_BlockGreen, 10);
}

TEST_F(SkillGame, ASelectionOutlastsTheEnemysBlowButNotAFreshBoard) {
  for (const int32_t hearts : {3, 1}) {
    Json record = Fight(1, 2, scriptedgame::kStuck);
    record["m_BlockRed"] = 230;
    record["m_PlayerLife"] = hearts;
    StartEncoded(record);
    // The stuck board sends the wait to the enemy's blow in its next frame;
    // the eraser is selected just before.
    ASSERT_EQ(Play("until TouchWait\ntap footer/gauge0\nuntil EnemyAttack 5"), "") << hearts;
    ASSERT_EQ(Map().ArmedSkill(), Skill::Red);
    // With hearts to spare the fight goes on: the blow interrupts the Skill mode, which then
    // returns with the same skill armed. Only the run with one heart goes on to the game over
    // below.
    if (hearts > 1) {
      ASSERT_EQ(Play("until Skill 600"), "") << "after the blow and the shuffle, the eraser waits for its target";
      EXPECT_EQ(Title("InfoSkill"), "ERASER");
      continue;
    }
    ASSERT_EQ(Play("until PlayerDead 600\n"
                   "frames 100     # the game-over window opens after two seconds\n"
                   "tap Result/btn_ok\nuntil TouchWait 600"),
              "");
    EXPECT_EQ(Map().ArmedSkill(), Skill::None) << "game over deals a fresh board";
    ASSERT_EQ(Play("frames 30"), "");
    EXPECT_EQ(Title("InfoSkill"), "(none)") << "and the skill's window has gone with the selection";
    // The selection is lost but was never used, so its charge is still whole.
    EXPECT_EQ(Save().m_BlockRed, 230);
  }
}

TEST_F(SkillGame, TheSliderTurnsTheDraggedRowByOneCellWhicheverWayAndHoweverFar) {
  struct Case {
    const char* drag;
    const char* row;
  };
  // The row starts as R1 B2 G3 R4 B5 G6. Dragged left, R1 leaves on the left and comes back at the
  // right end; dragged right, G6 comes back at the left end. The third drag covers several cell
  // widths and still turns the row by one.
  const Case cases[] = {
      {"drag 2 2 -50", "B2 G3 R4 B5 G6 R1"},
      {"drag 2 2 50", "G6 R1 B2 G3 R4 B5"},
      {"drag 4 2 -300", "B2 G3 R4 B5 G6 R1"},
  };
  for (const Case& c : cases) {
    Json record = Fight(1, 2, kSkillBoard);
    record["m_BlockBlue"] = 260;
    StartEncoded(record);
    ASSERT_EQ(Play(kWait), "");
    const std::string row1 = Row(1);
    ASSERT_EQ(
        Play(std::string("tap footer/gauge1\nuntil Skill 5\n") + c.drag + "\nuntil PaneAct 5\nuntil TouchWait 200"), "")
        << c.drag;
    EXPECT_EQ(Row(2), c.row) << c.drag;
    EXPECT_EQ(Row(1), row1) << "the other rows stay";
    // The slider costs 250: 260 less 250 leaves 10.
    EXPECT_EQ(Save().m_BlockBlue, 10) << c.drag;
    EXPECT_EQ(Save().m_BlockSkillBlueUsed, 1);
    // The drag shifts the row's element while the turn changes the board itself. If the element
    // kept its shift, the turned panels would be drawn away from their cells.
    EXPECT_EQ(Map().panels().rowElement(2)->localPosition.x, 0) << "the row is back in its place";
    EXPECT_EQ(Save().m_ClickTotalCount, 0) << "a skill is not a move";
  }
}

TEST_F(SkillGame, AShortDragLeavesTheRowAndTheSliderWaitsForAnother) {
  Json record = Fight(1, 2, kSkillBoard);
  record["m_BlockBlue"] = 260;
  StartEncoded(record);
  // A drag of 30 units falls short of a turn, while 45 units further down is enough; the limit
  // lies between 39 and 45, about half of the 80-unit cell.
  ASSERT_EQ(Play(std::string(kWait) + "tap footer/gauge1\nuntil Skill 5\ndrag 2 2 30\nframes 3"), "");
  EXPECT_EQ(Row(2), "R1 B2 G3 R4 B5 G6");
  EXPECT_EQ(Map().ArmedSkill(), Skill::Blue);
  EXPECT_EQ(Map().GetMode(), MapMgr::eMode::Skill);

  const engine::Vec2 press = Map().panels().Block(2, 2).element()->WorldPosition();
  // The drag is spelled out as press, move and release, with a frame after each step, so that the
  // row can be looked at while it is still held.
  ASSERT_EQ(Play(At("press", press) + "frames 1\n" + At("move", press, 30) + "frames 1"), "");
  EXPECT_EQ(Map().panels().rowElement(2)->localPosition.x, 30) << "the row follows the finger";
  // While a row is held the SkillRow element takes the place of SkillBoard; the release below
  // brings SkillBoard back.
  EXPECT_TRUE(engine::SearchPath(Host().uiCanvas(), "SkillRow")->activeSelf());
  EXPECT_FALSE(engine::SearchPath(Host().uiCanvas(), "SkillBoard")->activeSelf());
  // The finger goes 200 units to the right, but the row stops at 80, the width of a cell.
  ASSERT_EQ(Play(At("move", press, 200) + "frames 1"), "");
  EXPECT_EQ(Map().panels().rowElement(2)->localPosition.x, 80) << "one cell at most";
  // The finger has been 200 units away and comes back to 39 on the other side. What counts is its
  // distance from the press at the release, not the farthest point it reached.
  ASSERT_EQ(Play(At("move", press, -39) + "frames 1\n" + At("release", press, -39) + "frames 3"), "");
  EXPECT_EQ(Map().panels().rowElement(2)->localPosition.x, 0) << "39 units turn nothing";
  EXPECT_EQ(Row(2), "R1 B2 G3 R4 B5 G6");
  EXPECT_EQ(Map().ArmedSkill(), Skill::Blue) << "still selected";
  EXPECT_EQ(Map().GetMode(), MapMgr::eMode::Skill);
  EXPECT_EQ(Save().m_BlockBlue, 260);
  EXPECT_TRUE(engine::SearchPath(Host().uiCanvas(), "SkillBoard")->activeSelf());
  // Column 0 shows that the drag may begin on the row's first panel; 45 units to the right bring
  // G6 round to the front.
  ASSERT_EQ(Play("drag 0 2 45\nuntil TouchWait 200"), "") << "a second drag may follow";
  EXPECT_EQ(Row(2), "G6 R1 B2 G3 R4 B5");
}

TEST_F(SkillGame, APressAndReleaseAwayFromTheBoardPutsTheSliderBack) {
  Json record = Fight(1, 2, kSkillBoard);
  record["m_BlockBlue"] = 260;
  StartEncoded(record);
  // The point is given in screen units, not as a cell, because it has to lie outside the board.
  // The press and the release fall in different frames, and together they cancel the skill without
  // spending its charge.
  ASSERT_EQ(Play(std::string(kWait) + "tap footer/gauge1\nuntil Skill 5\n"
                                      "press 0 420    # on the enemy's picture\nframes 1\nrelease 0 420\n"
                                      "until TouchWait 5"),
            "");
  EXPECT_EQ(Map().ArmedSkill(), Skill::None);
  EXPECT_EQ(Save().m_BlockBlue, 260);
  EXPECT_EQ(Row(2), "R1 B2 G3 R4 B5 G6");
  EXPECT_FALSE(Map().skillPrompt().window());
}

TEST_F(SkillGame, ThePaletteTurnsEveryPanelOfTheTappedKindOneColour) {
  // The three chests carry different numbers, so the checks can tell that a panel changes its kind
  // and keeps its number. The red 6 over the red 4 offers a move, without which the game would go
  // on to the enemy's blow.
  const Rows board = {
      "X1 R1 B1 R1 G1 B1", "B1 G1 X2 G1 B1 G1", "R1 B2 G3 R4 B5 G6", "B1 G1 B1 G1 B1 R6", "G1 B1 G1 B1 X3 R4",
  };
  Json record = Fight(1, 2, board);
  record["m_BlockGreen"] = 310;
  StartEncoded(record);
  ASSERT_EQ(
      Play(std::string(kWait) + "tap footer/gauge2\nuntil Skill 5\ncell 2 1\nuntil PaneAct 5\nuntil TouchWait 200"),
      "");
  // The test does not lay down which colour comes out: it reads it from the first chest and
  // requires the other two to match.
  const int32_t colour = Map().board().At(0, 0).m_BlockId;
  // Kinds 0 to 2 are the colours red, blue and green; 3 is the chest itself.
  EXPECT_LT(colour, 3) << "a chest panel becomes a colour";
  // A BlockParam lists the number first and then the kind, so this is the former X2 with its 2
  // kept.
  EXPECT_EQ(Map().board().At(2, 1), (BlockParam{2, colour}));
  EXPECT_EQ(Map().board().At(4, 4), (BlockParam{3, colour}));
  EXPECT_EQ(Row(2), "R1 B2 G3 R4 B5 G6") << "nothing else changes";
  // The palette costs 300: 310 less 300 leaves 10.
  EXPECT_EQ(Save().m_BlockGreen, 10);
  EXPECT_EQ(Save().m_BlockSkillGreenUsed, 1);
}

}  // namespace
