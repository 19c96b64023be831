// The game played as a player without a mouse plays it: every input is a key
// event handed to the window program's input layer, and the game runs the way
// the window runs it, asleep whenever it says it only waits.

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "FreshGame.h"
#include "InputRouter.h"
#include "SleepingDriver.h"
#include "Window.h"
#include "battle/MapMgr.h"
#include "board/Groups.h"
#include "boardview/BlockObject.h"
#include "engine/UtilSearch.h"
#include "game/GameHost.h"
#include "game/GreedyChoice.h"
#include "save/SaveData.h"
#include "text/SystemLanguage.h"
#include "text/TextMgr.h"

namespace {

using eMode = MapMgr::eMode;

class KeyboardGame : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    m_Window = Window::OpenOffscreen(error);
    ASSERT_NE(m_Window, nullptr) << error;
    SystemLanguage::Set("en");
    m_Host.Start();
    m_Input = std::make_unique<InputRouter>(m_Host, *m_Window);
    m_Driver.RunUntil(1);
  }
  void TearDown() override {
    SystemLanguage::Reset();
    TextMgr::Reset();
  }

  // A key pressed and let go, the game running meanwhile as the window would.
  void Tap(SDL_Keycode a_key, Uint16 a_mod = KMOD_NONE) {
    Down(a_key, a_mod);
    Up(a_key);
  }
  void Down(SDL_Keycode a_key, Uint16 a_mod = KMOD_NONE) { Send(SDL_KEYDOWN, a_key, a_mod); }
  void Up(SDL_Keycode a_key) { Send(SDL_KEYUP, a_key, KMOD_NONE); }
  void Wait(double a_seconds) { m_Driver.RunUntil(m_Driver.now() + a_seconds); }

  MapMgr& Map() { return *m_Host.mapMgr(); }
  eMode Mode() { return Map().GetMode(); }
  // Runs until a_mode, at most a_seconds of game; false if it never came.
  bool WaitFor(eMode a_mode, double a_seconds = 30) {
    for (double end = m_Driver.now() + a_seconds; Mode() != a_mode; Wait(0.05))
      if (m_Driver.now() > end) return false;
    return true;
  }
  // A new player is told the first tips as the fight begins; each is closed
  // with its first button, as a player who knows the game already would.
  void CloseTheFirstTips() {
    for (int i = 0; i < 20; ++i) {
      Wait(0.5);
      if (Map().m_UITips) {
        Tap(SDLK_TAB);
        Tap(SDLK_RETURN);
      } else if (Mode() == eMode::TouchWait && Map().m_Cnt00 == 2) {
        return;
      }
    }
    FAIL() << "the fight never waited without a tip";
  }
  // Walks the cursor to (a_column, a_row) with the arrow keys and taps there.
  void TapCell(int a_column, int a_row) {
    KeyboardPlay& keys = m_Input->keyboard();
    if (!keys.Marked()) Tap(SDLK_LEFT);  // the first key shows the cursor where it is
    while (keys.column() < a_column) Tap(SDLK_RIGHT);
    while (keys.column() > a_column) Tap(SDLK_LEFT);
    while (keys.row() < a_row) Tap(SDLK_DOWN);
    while (keys.row() > a_row) Tap(SDLK_UP);
    ASSERT_EQ(keys.Marked(), Map().Block(a_column, a_row).element());
    Tap(SDLK_RETURN);
  }

  testsupport::FreshGame m_Game;
  std::unique_ptr<Window> m_Window;
  GameHost m_Host;
  testsupport::SleepingDriver m_Driver{m_Host};
  std::unique_ptr<InputRouter> m_Input;

 private:
  void Send(Uint32 a_type, SDL_Keycode a_key, Uint16 a_mod) {
    SDL_Event event{};
    event.type = a_type;
    event.key.type = a_type;
    event.key.state = a_type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = a_key;
    event.key.keysym.scancode = SDL_GetScancodeFromKey(a_key);
    event.key.keysym.mod = a_mod;
    m_Input->Handle(event);
    m_Driver.Frame();  // the window runs a frame for every input
  }
};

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
  Tap(SDLK_RETURN);
  ASSERT_TRUE(WaitFor(eMode::TouchWait));
  CloseTheFirstTips();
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
  Tap(SDLK_RETURN);
  ASSERT_TRUE(WaitFor(eMode::TouchWait));
  CloseTheFirstTips();
  engine::Element* footer = Util::FindChild(Map().m_goRoot, "footer");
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
  EXPECT_EQ(Map().m_SkillId, MapMgr::eSkill::None);

  // A charge put in by hand wakes nothing: the footer shows it at the next frame.
  SaveData::Instance().m_BlockBlue = SaveData::Instance().GetBlockSkillBlueUsed();
  m_Driver.Frame();
  Wait(0.5);
  Tap(SDLK_2);
  EXPECT_EQ(clicks[1], 2);
  EXPECT_EQ(Map().m_SkillId, MapMgr::eSkill::Blue);
}

TEST_F(KeyboardGame, TabGoesRoundTheFooterAndTheMouseHidesTheMarks) {
  Tap(SDLK_RETURN);
  ASSERT_TRUE(WaitFor(eMode::TouchWait));
  CloseTheFirstTips();
  Wait(2);
  KeyboardPlay& keys = m_Input->keyboard();
  EXPECT_EQ(keys.Marked(), nullptr) << "nothing is marked before a key is used";
  // Every footer button a finger could use now, left to right, and round again.
  std::vector<const engine::Element*> usable;
  for (const engine::ElementPtr& child : Util::FindChild(Map().m_goRoot, "footer")->children())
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
  EXPECT_EQ(keys.Marked(), Map().Block(0, 0).element()) << "the cursor comes back where it was";
}

}  // namespace
