// The keyboard's ring marks only what a finger could press now: a window that
// opens over the chosen button takes the ring with it.

#include <gtest/gtest.h>

#include "KeyboardGame.h"
#include "KeyboardPlay.h"
#include "engine/ElementSearch.h"
#include "engine/UtilSearch.h"

using testsupport::eMode;
using testsupport::KeyboardGame;

namespace {

bool Under(const engine::Element* a_element, const engine::Element* a_root) {
  for (const engine::Element* e = a_element; e; e = e->parent())
    if (e == a_root) return true;
  return false;
}

TEST_F(KeyboardGame, TheRingLeavesTheGearWhenTheOptionsOpenOverIt) {
  ASSERT_TRUE(StartTheFight());
  Wait(2);
  KeyboardPlay& keys = m_Input->keyboard();
  const engine::Element* gear = Util::FindChild(Util::FindChild(Map().screen(), "footer"), "btn_menu");
  ASSERT_NE(gear, nullptr);
  for (int tabs = 0; tabs < 8 && keys.Marked() != gear; ++tabs) Tap(SDLK_TAB);
  ASSERT_EQ(keys.Marked(), gear);

  Tap(SDLK_RETURN);
  ASSERT_TRUE(WaitFor(eMode::ConfigMenu, 5));
  Wait(1);
  EXPECT_NE(keys.Marked(), gear) << "the gear is behind the options window";
  Tap(SDLK_TAB);
  const engine::Element* menu = engine::SearchChild(&m_Host.scene().root(), "Config");
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(Under(keys.Marked(), menu)) << "Tab goes through the options window's buttons";
}

}  // namespace
