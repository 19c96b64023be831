// The game played as a player without a mouse plays it.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "KeyboardGame.h"
#include "board/Groups.h"
#include "board/Skills.h"
#include "boardview/BlockObject.h"
#include "engine/UtilSearch.h"
#include "game/GameHost.h"
#include "game/GreedyChoice.h"
#include "save/SaveData.h"
#include "tables/ParamTips.h"
#include "ui/UIInfoWindow.h"
#include "ui/UITips.h"

namespace {

using testsupport::KeyboardGame;
using eMode = MapMgr::eMode;

TEST_F(KeyboardGame, AWholeStageIsPlayedWithTheKeyboardAlone) {
  ASSERT_EQ(Mode(), eMode::Load);
  Tap(SDLK_RETURN);  // the title waits for a tap anywhere
  ASSERT_TRUE(WaitFor(eMode::TouchWait));
  CloseTheFirstTips();

  const SaveData& save = SaveData::Instance();
  int moves = 0, windows = 0;
  while (save.m_NowStageLevel == 1 && moves < 400) {
    // Whatever the game shows, it is left to come to rest first: the window
    // then sleeps until the next key.
    for (double end = m_Driver.now() + 60; m_Host.SecondsUntilDue() < 1; Wait(0.1))
      ASSERT_LT(m_Driver.now(), end) << "never at rest in " << MapMgr::ModeName(Mode()) << " after " << moves
                                     << " moves";
    if (Mode() == eMode::TouchWait) {
      const auto tap = GreedyChoice::Choose(Map().board(), BlockObject::GetNumMax());
      ASSERT_TRUE(tap) << "a board without a move strikes by itself";
      TapCell(tap->column, tap->row);
      ++moves;
    } else {
      // A window waits for its button: the victory, an escape, the game over.
      Tap(SDLK_TAB);
      ASSERT_NE(m_Input->keyboard().Marked(), nullptr) << MapMgr::ModeName(Mode()) << " shows nothing to press";
      Tap(SDLK_RETURN);
      ++windows;
    }
  }
  EXPECT_EQ(save.m_NowStageLevel, 2) << moves << " moves";
  EXPECT_GE(save.m_EnmeyDeadCnt, 5) << "four enemies and the boss";
  EXPECT_GE(windows, 5) << "a victory window for each";
}

TEST_F(KeyboardGame, HoldingEnterOnAGroupShowsItsSumAndMakesNoMove) {
  ASSERT_TRUE(StartTheFight());
  Wait(2);
  const auto tap = GreedyChoice::Choose(Map().board(), BlockObject::GetNumMax());
  ASSERT_TRUE(tap);
  Tap(SDLK_LEFT);
  KeyboardPlay& keys = m_Input->keyboard();
  while (keys.column() < tap->column) Tap(SDLK_RIGHT);
  while (keys.row() < tap->row) Tap(SDLK_DOWN);
  const int32_t hp = SaveData::Instance().m_EnmeyHp;

  Down(SDLK_RETURN);
  Wait(board::kHeldSumSeconds + 0.2);
  engine::Element* balloon = Util::FindChild(m_Host.uiCanvas(), "Balloon");
  ASSERT_NE(balloon, nullptr);
  EXPECT_TRUE(balloon->activeInHierarchy()) << "the held group's sum is on show";
  Up(SDLK_RETURN);
  Wait(1);
  EXPECT_FALSE(balloon->activeInHierarchy());
  EXPECT_EQ(Mode(), eMode::TouchWait);
  EXPECT_EQ(SaveData::Instance().m_EnmeyHp, hp) << "letting go after the sum showed is no move";
}

TEST_F(KeyboardGame, NumberKeysPressTheSkillGauges) {
  ASSERT_TRUE(StartTheFight());
  engine::Element* footer = Util::FindChild(Map().screen(), "footer");
  int clicks[3] = {};
  for (int i = 0; i < 3; ++i) {
    engine::Button* button = Util::FindChild(footer, "gauge" + std::to_string(i))->button();
    ASSERT_NE(button, nullptr);
    button->onClick = [&clicks, i, game = button->onClick](const engine::PointerEvent& a_event) {
      ++clicks[i];
      if (game) game(a_event);
    };
  }
  // Nothing charged: a key presses a gauge as a finger does, and the gauge
  // answers "not yet" without selecting its skill.
  Tap(SDLK_1);
  Tap(SDLK_2);
  Tap(SDLK_3);
  EXPECT_EQ(clicks[0] + clicks[1] + clicks[2], 3);
  EXPECT_EQ(Map().ArmedSkill(), MapMgr::eSkill::None);

  // A charge put in by hand wakes nothing: the footer shows it at the next frame.
  SaveData::Instance().m_BlockBlue = SaveData::Instance().GetBlockSkillBlueUsed();
  m_Driver.Frame();
  Wait(0.5);
  Tap(SDLK_2);
  EXPECT_EQ(clicks[1], 2);
  EXPECT_EQ(Map().ArmedSkill(), MapMgr::eSkill::Blue);
}

TEST_F(KeyboardGame, TabGoesRoundTheFooterAndTheMouseHidesTheMarks) {
  ASSERT_TRUE(StartTheFight());
  Wait(2);
  KeyboardPlay& keys = m_Input->keyboard();
  EXPECT_EQ(keys.Marked(), nullptr) << "nothing is marked before a key is used";
  // Every footer button a finger could use now, left to right, and round again.
  std::vector<const engine::Element*> usable;
  for (const engine::ElementPtr& child : Util::FindChild(Map().screen(), "footer")->children())
    if (child->activeInHierarchy() && child->button() && child->button()->interactable &&
        child->name().rfind("btn_", 0) == 0)
      usable.push_back(child.get());
  ASSERT_GE(usable.size(), 3u);
  for (size_t i = 0; i <= usable.size(); ++i) {
    Tap(SDLK_TAB);
    EXPECT_EQ(keys.Marked(), usable[i % usable.size()]) << "press " << i + 1;
  }
  Tap(SDLK_TAB, KMOD_LSHIFT);
  EXPECT_EQ(keys.Marked(), usable.back()) << "Shift+Tab goes back";

  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.x = 10;
  motion.motion.y = 10;
  m_Input->Handle(motion);
  EXPECT_EQ(keys.Marked(), nullptr);
  Tap(SDLK_DOWN);
  EXPECT_EQ(keys.Marked(), Map().panels().Block(0, 0).element()) << "the cursor comes back where it was";
}

// The slider from the keyboard: Left or Right pushes the cursor's row a cell,
// Enter drops it there; the way back, or any other key, puts it back.
TEST_F(KeyboardGame, TheSliderPushesTheCursorsRowAndEnterDropsIt) {
  ASSERT_TRUE(StartTheFight());
  struct Case {
    const char* keys;
    std::vector<SDL_Keycode> presses;
    int turned;  // -1 one cell to the left, 1 to the right, 0 not at all
    bool armed;  // the slider still waits for a row afterwards
  };
  const Case cases[] = {
      {"Right, Enter", {SDLK_RIGHT, SDLK_RETURN}, 1, false},
      {"Left, Space", {SDLK_LEFT, SDLK_SPACE}, -1, false},
      {"Left, Left, Enter", {SDLK_LEFT, SDLK_LEFT, SDLK_RETURN}, -1, false},
      {"Right, Left, Enter", {SDLK_RIGHT, SDLK_LEFT, SDLK_RETURN}, 0, true},
      {"Right, Down", {SDLK_RIGHT, SDLK_DOWN}, 0, true},
      {"Left, Escape", {SDLK_LEFT, SDLK_ESCAPE}, 0, false},
  };
  constexpr int kRow = 2;
  SaveData& save = SaveData::Instance();
  for (const Case& c : cases) {
    // A full gauge, and a skill used, are told as tips.
    save.m_BlockBlue = save.GetBlockSkillBlueUsed();
    m_Driver.Frame();
    CloseTheFirstTips();
    MoveCursorTo(0, kRow);
    Tap(SDLK_2);
    Wait(0.5);
    ASSERT_EQ(Map().ArmedSkill(), MapMgr::eSkill::Blue) << c.keys;
    const board::Board before = Map().board();
    for (SDL_Keycode key : c.presses) {
      Tap(key);
      Wait(0.2);
    }
    const board::Board expected = c.turned == 0 ? before : board::RotateRow(before, kRow, c.turned < 0);
    EXPECT_EQ(Map().board(), expected) << c.keys;
    EXPECT_EQ(Map().ArmedSkill() == MapMgr::eSkill::Blue, c.armed) << c.keys;
    EXPECT_EQ(Map().panels().rowElement(kRow)->localPosition.x, 0) << c.keys << ": the row is back in line";
    if (c.armed) Tap(SDLK_2);
  }
}

// With one skill armed, another full gauge arms its own skill at once.
TEST_F(KeyboardGame, AnotherFullGaugeSwitchesTheArmedSkill) {
  ASSERT_TRUE(StartTheFight());
  SaveData& save = SaveData::Instance();
  save.m_BlockRed = save.GetBlockSkillRedUsed();
  save.m_BlockBlue = save.GetBlockSkillBlueUsed();
  m_Driver.Frame();
  Wait(0.5);
  Tap(SDLK_1);
  Wait(0.5);
  EXPECT_EQ(Map().ArmedSkill(), MapMgr::eSkill::Red);
  Tap(SDLK_2);
  Wait(0.5);
  EXPECT_EQ(Map().ArmedSkill(), MapMgr::eSkill::Blue) << "one press switches";
  Tap(SDLK_3);
  Wait(0.5);
  EXPECT_EQ(Map().ArmedSkill(), MapMgr::eSkill::None) << "a gauge not full disarms";
  Tap(SDLK_2);
  Wait(0.5);
  Tap(SDLK_2);
  Wait(0.5);
  EXPECT_EQ(Map().ArmedSkill(), MapMgr::eSkill::None) << "the armed skill's own gauge disarms it";
}

// A tips window's choice starts on NEXT: Enter shows it, each Enter after
// turns a page, and the last page's OK closes the window.
TEST_F(KeyboardGame, EnterReadsATipPageByPageFromItsMainButton) {
  Tap(SDLK_RETURN);
  ASSERT_TRUE(WaitFor(eMode::TouchWait));
  int read = 0;  // tips of two pages or more
  for (int moves = 0; moves < 60 && read < 2;) {
    for (double end = m_Driver.now() + 60; !Map().tips().window() && m_Host.SecondsUntilDue() < 1;
         Wait(0.1))
      ASSERT_LT(m_Driver.now(), end) << "never at rest in " << MapMgr::ModeName(Mode());
    UITips* window = Map().tips().window();
    if (!window) {
      if (Mode() == eMode::TouchWait) {
        const auto tap = GreedyChoice::Choose(Map().board(), BlockObject::GetNumMax());
        ASSERT_TRUE(tap);
        TapCell(tap->column, tap->row);
        ++moves;
      } else {
        Tap(SDLK_RETURN);  // a victory window: show its button and press it
        Tap(SDLK_RETURN);
      }
      continue;
    }
    Wait(1);
    const int pages = static_cast<int>(window->m_ParamTips->m_Mes.size());
    Tap(SDLK_RETURN);
    ASSERT_NE(m_Input->keyboard().Marked(), nullptr);
    EXPECT_EQ(m_Input->keyboard().Marked()->name(), "btn_ok") << "the first Enter shows the main button";
    for (int page = 1; page < pages; ++page) {
      Tap(SDLK_RETURN);
      Wait(0.5);
      ASSERT_EQ(Map().tips().window(), window)
          << "page " << page << " of " << pages << " closed the tip";
      EXPECT_EQ(window->m_SubId, page);
    }
    Tap(SDLK_RETURN);
    Wait(0.5);
    EXPECT_NE(Map().tips().window(), window) << "OK on the last page closes it";
    if (pages >= 2) ++read;
  }
  EXPECT_EQ(read, 2) << "tips of two pages or more come early in a new game";
}

// A tips notification can be caught from the keyboard: T opens its tip, and
// Tab reaches it among the buttons.
TEST_F(KeyboardGame, TOrTabOpensTheTipANotificationAnnounces) {
  ASSERT_TRUE(StartTheFight());
  // The tips the flow announces by a notification (which, and when, the
  // fight's tests show); here one is put up as the flow would.
  const int32_t positions[] = {static_cast<int32_t>(ParamTipsData::eTips::ID5),
                               static_cast<int32_t>(ParamTipsData::eTips::ID7)};
  int i = 0;
  for (const SDL_Keycode key : {SDLK_t, SDLK_TAB}) {
    const int32_t position = positions[i++];
    Map().tips().Notify(position);
    Wait(1);
    ASSERT_TRUE(Map().tips().notice());
    engine::Element* notice = Map().tips().notice()->element();
    if (key == SDLK_TAB) {
      for (int tabs = 0; tabs < 12 && m_Input->keyboard().Marked() != notice; ++tabs) Tap(SDLK_TAB);
      ASSERT_EQ(m_Input->keyboard().Marked(), notice) << "Tab never reached the notification";
      Tap(SDLK_RETURN);
    } else {
      Tap(SDLK_t);
    }
    Wait(1);
    ASSERT_TRUE(Map().tips().window()) << SDL_GetKeyName(key) << " opened no tip";
    EXPECT_EQ(Map().tips().window()->m_ParamTips, &ParamTips::Get(position))
        << "the tip it announced";
    Tap(SDLK_ESCAPE);
    CloseTheFirstTips();
  }
}

}  // namespace
