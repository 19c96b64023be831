// The options menu as a player meets it: from saved fights, through the
// footer's menu button, its switches and its buttons.

#include <algorithm>
#include <cmath>
#include <iterator>

#include "MenuGame.h"
#include "SleepingDriver.h"
#include "boardview/BlockObject.h"
#include "core/Version.h"
#include "platform/RecordingShare.h"
#include "engine/ElementSearch.h"
#include "sound/RecordingAudioBackend.h"
#include "sound/SoundMgr.h"
#include "text/TextMgr.h"

using scriptedgame::kOpenMenu;
using scriptedgame::MenuGame;

namespace {

using Channel = RecordingAudioBackend::Channel;

// Adds typed views of the recording audio backend to the menu fixture, so a test can read what is
// playing, how loud it is and how far it has got.
class OptionsMenu : public MenuGame {
 protected:
  // The cast to a reference throws when the host runs on another backend, so a wrong setup fails
  // the test instead of reading foreign memory.
  RecordingAudioBackend& Audio() { return dynamic_cast<RecordingAudioBackend&>(Host().audio()); }
  const Channel& Music() { return dynamic_cast<const Channel&>(Audio().Music()); }
  // The effect channel that last took a_se, if any does.
  const Channel* EffectWith(SoundID::SE a_se) {
    // A channel counts only while it still plays, because the clip alone does not tell a sounding
    // effect from a finished one. The result is null when no channel matches, so callers assert on
    // it before using it.
    for (int i = 0; i < AudioBackend::kEffectChannels; ++i) {
      const auto& c = dynamic_cast<const Channel&>(Audio().Effect(i));
      if (c.clip() == AudioClipId::Se(a_se) && c.IsPlaying()) return &c;
    }
    return nullptr;
  }
};

// One switch of the menu: the button that is tapped, and the field of the save that has to follow
// it.
struct SwitchCase {
  const char* button;
  const char* field;
  bool stored;  // the value of a record nobody has touched
};

class OptionsSwitch : public OptionsMenu, public ::testing::WithParamInterface<SwitchCase> {};

// Flips a switch away from its untouched value, restarts, and flips it back, so both directions
// are seen on disk and in the picture. The expectations derive from stored: m_BgmOn starts true
// and must read false after the first tap, while m_IsOnePaneDisp starts false and must read true.
TEST_P(OptionsSwitch, IsWrittenToTheSaveFileAtOnceAndSurvivesARestart) {
  const SwitchCase& c = GetParam();
  const std::string button = std::string("Config/") + c.button;
  const std::string slider = button + "/slider";
  StartEncoded(Fight(1, 2));
  ASSERT_EQ(Play(kOpenMenu), "");
  EXPECT_EQ(SpriteAt(slider.c_str()), c.stored ? "switch/on" : "switch/off");

  ASSERT_EQ(Play(("tap " + button).c_str()), "");
  // Read before anything closes the menu, so a save made only on closing would fail here.
  EXPECT_EQ(OnDisk()[c.field], !c.stored) << "on disk while the menu is still open";
  EXPECT_EQ(SpriteAt(slider.c_str()), c.stored ? "switch/off" : "switch/on");
  EXPECT_EQ(Map().GetMode(), MapMgr::eMode::ConfigMenu);

  Restart();
  ASSERT_EQ(Play(kOpenMenu), "");
  // The dump shows the record the new run holds, and the sprite shows that the reopened menu draws
  // its switch from that record rather than from a default.
  EXPECT_EQ(Json::parse(HeadlessDump::Text(Host()))["save"][c.field], !c.stored) << "after a restart";
  EXPECT_EQ(SpriteAt(slider.c_str()), c.stored ? "switch/off" : "switch/on");
  ASSERT_EQ(Play(("tap " + button).c_str()), "");
  EXPECT_EQ(OnDisk()[c.field], c.stored) << "and back";
}

// The field names double as test name suffixes, so each must be unique and made of letters, digits
// and underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Switches, OptionsSwitch,
                         ::testing::Values(SwitchCase{"btn1", "m_BgmOn", true}, SwitchCase{"btn2", "m_SeOn", true},
                                           SwitchCase{"btn3", "m_IsOnePaneDisp", false}),
                         [](const auto& a_info) { return std::string(a_info.param.field); });

// Muting must leave the track running at volume 0. The test compares clip and position across the
// two taps to tell that from stopping and starting anew.
TEST_F(OptionsMenu, TheMusicSwitchMutesTheTrackAndBringsItBackWhereItIs) {
  StartEncoded(Fight(1, 2));
  ASSERT_EQ(Play(kOpenMenu), "");
  ASSERT_TRUE(Music().IsPlaying());
  const AudioClipId track = Music().clip();
  EXPECT_EQ(Music().volume(), SoundMgr::kVolume);

  ASSERT_EQ(Play("tap Config/btn1\nframes 1"), "");
  EXPECT_EQ(Music().volume(), 0) << "muted on the next frame";
  EXPECT_TRUE(Music().IsPlaying()) << "not stopped";
  ASSERT_NE(EffectWith(SoundID::SE::ZAM_SE_BUTTONCLOSE), nullptr) << "switching off plays the close sound";
  // By now the track has played through the opening of the menu. A restart from the beginning
  // would put the later position, read one frame after the second tap, below this one.
  const float muted = Music().Position();

  ASSERT_EQ(Play("frames 10\ntap Config/btn1\nframes 1"), "");
  EXPECT_EQ(Music().volume(), SoundMgr::kVolume);
  EXPECT_EQ(Music().clip(), track);
  EXPECT_GT(Music().Position(), muted) << "the same track, where it had got to";
}

// The new setting already applies to the switch's own sound. EffectWith finds only playing
// channels, so the close sound has been started even though its volume is 0.
TEST_F(OptionsMenu, TheSoundSwitchPlaysItsOwnSoundSilentlyWhenItTurnsTheEffectsOff) {
  StartEncoded(Fight(1, 2));
  ASSERT_EQ(Play(kOpenMenu), "");
  ASSERT_EQ(Play("tap Config/btn2"), "");
  const Channel* off = EffectWith(SoundID::SE::ZAM_SE_BUTTONCLOSE);
  ASSERT_NE(off, nullptr);
  EXPECT_EQ(off->volume(), 0);
  ASSERT_EQ(Play("frames 20\ntap Config/btn2"), "");
  // Switching on uses a different clip from switching off, so a leftover of the silent close sound
  // cannot satisfy this search.
  const Channel* on = EffectWith(SoundID::SE::ZAM_SE_BUTTONTAP);
  ASSERT_NE(on, nullptr);
  EXPECT_EQ(on->volume(), SoundMgr::kVolume) << "switching them on is heard";
}

// The switch has to reach panels that are already on the board, not only ones created later.
TEST_F(OptionsMenu, TheDigitOneShowsOnTheBoardAsTheMenuCloses) {
  StartEncoded(Fight(1, 2));  // the board's corner panels are 1s
  ASSERT_EQ(Play(kOpenMenu), "");
  // The same block is looked at before and after, so no move may be played in between. The check
  // of its number guards the choice of cell, since the switch is about the digit 1 alone.
  const BlockObject& one = Map().panels().Block(4, 0);
  ASSERT_EQ(one.GetNum(), 1);
  EXPECT_EQ(one.m_LowNum->text, "");
  // The first tap turns the display on, the second closes the menu, and the label is read only
  // once the board waits again.
  ASSERT_EQ(Play("tap Config/btn3\ntap Config/bg\nuntil TouchWait 5"), "");
  EXPECT_EQ(one.m_LowNum->text, "1");
}

// Each way of closing gets a fresh game, so none profits from the state the one before left.
TEST_F(OptionsMenu, TheBackgroundTheCloseButtonAndTheBackKeyEachCloseItAndTheFightWaitsAgain) {
  for (const char* close : {"tap Config/bg", "tap Config/btn_close", "back"}) {
    StartEncoded(Fight(1, 2));
    ASSERT_EQ(Play(kOpenMenu), "");
    EXPECT_EQ(Windows(), std::vector<std::string>{"Config"});
    ASSERT_EQ(Play(close), "") << close;
    ASSERT_EQ(Play("until TouchWait 5"), "") << close;
    EXPECT_EQ(Windows(), std::vector<std::string>{}) << close;
    // The back key must be used up by the menu. Passed on to the game, it could ask to quit.
    EXPECT_FALSE(Host().WantsQuit()) << close;
  }
}

TEST_F(OptionsMenu, ShowsTheProgramsOwnVersionAndTheThirdSwitchsLabelAsWritten) {
  StartEncoded(Fight(1, 2));
  ASSERT_EQ(Play(kOpenMenu), "");
  EXPECT_EQ(TextAt("Config/text_title"), "PELORIX");
  EXPECT_EQ(TextAt("Config/text_ver"), std::string("Ver. ") + Version::Text());
  EXPECT_EQ(TextAt("Config/btn3/text"), "Display [1]");
}

// A refused tap must be refused by the button itself, and leave the save and the windows
// untouched.
TEST_F(OptionsMenu, TheDataButtonsAreShownForWhatTheyAreAndTakeNoTap) {
  StartEncoded(Fight(1, 2));
  ASSERT_EQ(Play(kOpenMenu), "");
  const Json before = OnDisk();
  for (const char* button : {"Config/btn6", "Config/btn7"}) {
    ASSERT_NE(At(button), nullptr);
    EXPECT_TRUE(At(button)->activeInHierarchy()) << button;
    // Play returns its first error with the script line it arose on, here the only line. Matching
    // the whole text proves the tap found the element and failed because it is not interactable,
    // not because the path was wrong.
    EXPECT_EQ(Play((std::string("tap ") + button).c_str()),
              "line 1: the button of \"" + engine::PathOf(At(button)) + "\" is not interactable");
  }
  EXPECT_EQ(TextAt("Config/text_data"), TextMgr::GetText(TextData::eID::ZAM_MENU_SAVEDATA_002));
  EXPECT_EQ(OnDisk(), before);
  EXPECT_EQ(Windows(), std::vector<std::string>{"Config"});
}

TEST_F(OptionsMenu, EveryButtonItShowsDoesSomethingAndThePanelEndsBelowTheLastOne) {
  // The close button and the switches; the buttons that open windows: the
  // credits, the records, the tips viewer and the list of tips.
  const std::string kFixed[] = {"btn_close", "btn1", "btn2", "btn3"};
  // Compared as a sequence with the buttons in the order of the window's children, so moving one
  // in the layout means reordering this list too.
  const std::vector<std::string> opening = {"btn9", "btn10", "btn8", "btn11"};
  const std::vector<std::string> waiting = {};
  StartEncoded(Fight(1, 2));
  ASSERT_EQ(Play(kOpenMenu), "");
  engine::Element* window = At("Config/window");
  ASSERT_NE(window, nullptr);
  std::vector<std::string> working;
  float lowest = 1e9f;
  for (const auto& child : window->children()) {
    const engine::Button* button = child->button();
    if (!button || !child->activeSelf()) continue;
    // Taken before the interactable check, so disabled buttons that are shown need room on the
    // panel as well. Positions are centres with y growing upwards: a button at -200 and 40 high
    // ends at -220.
    lowest = std::min(lowest, child->localPosition.y - child->size.y / 2);
    if (!button->interactable) continue;
    EXPECT_TRUE(static_cast<bool>(button->onClick)) << engine::PathOf(child.get()) << " is shown and does nothing";
    if (std::find(std::begin(kFixed), std::end(kFixed), child->name()) == std::end(kFixed))
      working.push_back(child->name());
  }
  EXPECT_EQ(working, opening);
  for (const std::string& name : waiting)
    EXPECT_FALSE(At(("Config/" + name).c_str())->activeSelf()) << name << " has nothing to open yet";
  const engine::Element* panel = engine::SearchChild(window, "panel");
  const float bottom = panel->localPosition.y - panel->size.y / 2;
  EXPECT_GT(lowest, bottom) << "the panel holds its last button";
  EXPECT_LT(lowest - bottom, 60) << "and no band of hidden ones follows it";
}

// The menu button is tapped while the panels of a move are still moving. The script reports no
// error for that tap, so the game itself has to ignore it.
TEST_F(OptionsMenu, OpensOnlyWhileTheBoardTakesATap) {
  StartEncoded(Fight(1, 2));
  ASSERT_EQ(Play("until TouchWait\nframes 3\ncell 0 0\nuntil PaneAct 3\ntap footer/btn_menu\nuntil TouchWait 200"), "");
  EXPECT_EQ(Windows(), std::vector<std::string>{});
  // A few more frames show that the tap was not merely put off until the board settled.
  ASSERT_EQ(Play("frames 3"), "");
  EXPECT_EQ(Map().GetMode(), MapMgr::eMode::TouchWait);
}

TEST_F(OptionsMenu, TheCreditsOpenInsideTheMenuAndCloseBackToIt) {
  using ID = TextData::eID;
  for (const char* close : {"tap Credit/btn_close", "tap Credit/bg", "back"}) {
    StartEncoded(Fight(1, 2));
    ASSERT_EQ(Play(kOpenMenu), "");
    ASSERT_EQ(Play("tap Config/btn9\nframes 12"), "");
    EXPECT_EQ(Windows(), (std::vector<std::string>{"Config", "Credit"}));
    EXPECT_EQ(TextAt("Credit/text_title"), TextMgr::GetText(ID::ZAM_CREDIT_WINDOW_000));
    EXPECT_EQ(TextAt("Credit/text_main"), TextMgr::GetText(ID::ZAM_CREDIT_ALL_000));
    const Json before = OnDisk();
    // The tap lands on the music switch beneath the open credits. Had it worked, m_BgmOn would
    // differ on disk and the comparison of the whole record would fail.
    ASSERT_EQ(Play("tap Config/btn1"), "");
    EXPECT_EQ(OnDisk(), before) << "the menu under the credits waits";

    ASSERT_EQ(Play(close), "") << close;
    ASSERT_EQ(Play("frames 12"), "") << close;
    // Closing takes off the topmost window only, so the back key must not close the options menu
    // along with the credits.
    EXPECT_EQ(Windows(), std::vector<std::string>{"Config"}) << close;
    EXPECT_EQ(Map().GetMode(), MapMgr::eMode::ConfigMenu) << close;
  }
}

// The window program stops stepping a game that only waits: the menu and its
// windows must say when they wait, and must still do what a tap asks then.
TEST_F(OptionsMenu, RestsWhileItsWindowsWaitForThePlayerAndWakesForWhatEachTapAsks) {
  StartEncoded(Fight(1, 2));
  testsupport::SleepingDriver window(Host());
  // The driver's clock in seconds. It only moves forward, two seconds for each tap.
  double now = 3;
  // Clicks the element directly, runs one frame to take the click, then lets the driver go on to
  // the new time. An infinite time until due means that nothing asks for another frame. The ASSERT
  // lines leave only this lambda, not the whole test.
  auto tap = [&](const char* a_path) {
    engine::Element* e = At(a_path);
    ASSERT_NE(e, nullptr) << a_path;
    ASSERT_EQ(HeadlessInput::Click(*e), "") << a_path;
    window.Frame();
    window.RunUntil(now += 2);
    EXPECT_TRUE(std::isinf(Host().SecondsUntilDue())) << "resting after " << a_path;
  };
  window.RunUntil(now);
  ASSERT_EQ(Map().GetMode(), MapMgr::eMode::TouchWait);
  tap("footer/btn_menu");
  EXPECT_EQ(Windows(), std::vector<std::string>{"Config"});
  tap("Config/btn9");
  EXPECT_EQ(Windows(), (std::vector<std::string>{"Config", "Credit"}));
  tap("Credit/btn_close");
  EXPECT_EQ(Windows(), std::vector<std::string>{"Config"}) << "the credits played out while nothing else moved";
  tap("Config/btn10");
  tap("Recode/btn_close");
  EXPECT_EQ(Windows(), std::vector<std::string>{"Config"});
  tap("Config/btn1");
  // The switch starts on, so false on disk means this tap was handled right after the records
  // window closed, with the game at rest in between.
  EXPECT_FALSE(OnDisk()["m_BgmOn"]) << "the menu answers as soon as its windows have gone";
  tap("Config/btn_close");
  EXPECT_EQ(Map().GetMode(), MapMgr::eMode::TouchWait);
  tap("footer/btn_record");
  // The two seconds that tap lets pass are longer than the share's delay, so the share must have
  // gone out by now, and exactly once.
  EXPECT_EQ(Host().recordedShares()->count(), 1) << "the share's half second is slept through";
}

}  // namespace
