// The windows that fill their lists while the game runs keep every row inside
// their frame, as a player opens them, in both languages.

#include <string>
#include <vector>

#include "FrameCheck.h"
#include "MenuGame.h"
#include "text/SystemLanguage.h"
#include "text/TextMgr.h"

using scriptedgame::kOpenMenu;
using scriptedgame::MenuGame;

namespace {

struct WindowCase {
  const char* name;  // the window's template
  int32_t stage;
  std::string script;
};

class WindowFrames : public MenuGame, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    TextMgr::Reset();
    SystemLanguage::Set(GetParam());
  }
  void TearDown() override { TextMgr::Reset(); }
};

TEST_P(WindowFrames, EveryRowOfAFilledWindowKeepsInsideItsFrame) {
  const WindowCase kCases[] = {
      {"Upgrade", 3, "until TouchWait\nframes 3\ntap footer/btn_coin\nuntil UpgradeMenu 5\nframes 20"},
      {"Reborn", 18, "until TouchWait\nframes 3\ntap footer/btn_reborn\nuntil RebornMenu 5\nframes 10"},
      {"Recode", 3, std::string(kOpenMenu) + "tap Config/btn10\nframes 12"},
      {"TipsList", 3, std::string(kOpenMenu) + "tap Config/btn11\nframes 12"},
  };
  for (const WindowCase& c : kCases) {
    SCOPED_TRACE(c.name);
    Json record = Fight(c.stage, 2);
    record["m_UpgradeUnlock"] = Unlocked();
    record["m_TipsLook"] = std::vector<bool>(27, true);
    StartEncoded(record);
    ASSERT_EQ(Play(c.script), "");
    const engine::Element* window = At(c.name);
    ASSERT_NE(window, nullptr);
    std::vector<framecheck::Frame> frames;
    framecheck::FindFrames(*window, frames);
    ASSERT_FALSE(frames.empty());
    std::string faults;
    framecheck::FramesCrossed(*window, frames, faults);
    EXPECT_EQ(faults, "");
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, WindowFrames, ::testing::Values("ja", "en"));

}  // namespace
