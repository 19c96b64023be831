/*
 * Runs a whole game host without a window and checks what surrounds the battle: the title screen
 * and its language, the back key, the silent sound output and the confirmed quit. The tests send
 * taps and keys to the host, advance it by frames of a chosen length, and then look up elements in
 * its scene or ask its state. Input and frames have to alternate, because a key press is acted on
 * in the frame after it. Language and texts are shared by all hosts of the process, so the fixture
 * resets them after each test.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "FreshGame.h"
#include "SleepingDriver.h"
#include "engine/ElementSearch.h"
#include "game/GameHost.h"
#include "game/HeadlessRunner.h"
#include "sound/RecordingAudioBackend.h"
#include "text/SystemLanguage.h"
#include "text/TextMgr.h"
#include "ui/UIFade.h"
#include "ui/UITitle.h"

namespace {

struct HostFixture : ::testing::Test {
  testsupport::FreshGame game;
  void TearDown() override {
    SystemLanguage::Reset();
    TextMgr::Reset();
  }
  // Each frame lasts a twentieth of a second, so counts turn into time: 20 frames are one second.
  void Frames(GameHost& a_host, int a_count) {
    for (int i = 0; i < a_count; ++i) a_host.Frame(1.0f / 20, 0);
  }
};

}  // namespace

TEST_F(HostFixture, StartsOnTheTitleScreenInTheDevicesLanguage) {
  struct Case {
    const char* locale;
    const char* tapText;
  };
  // German has no texts of its own in this check and is expected to fall back to English.
  for (const Case& c : {Case{"ja_JP.UTF-8", "タップしてスタート"}, Case{"de_DE", "TAP TO START"}}) {
    SystemLanguage::Set(c.locale);
    // The texts are dropped after the language changes and before the host starts; otherwise the
    // second case could still show the first one's.
    TextMgr::Reset();
    GameHost host;
    host.Start();
    Frames(host, 10);
    engine::Element& text = engine::FindChildStrict(&host.scene().root(), "Title/text_00");
    EXPECT_EQ(text.text()->text, c.tapText);
    EXPECT_TRUE(text.activeInHierarchy());
  }
}

TEST_F(HostFixture, TitleIgnoresTapsInItsFirstHalfSecond) {
  GameHost host;
  host.Start();
  auto title = engine::FindChildStrict(&host.scene().root(), "Title").GetBehaviour<UITitle>();
  ASSERT_NE(title, nullptr);
  auto tap = [&] {
    host.scene().PointerDown({0, 0});
    host.scene().PointerUp({0, 0});
  };
  Frames(host, 5);  // a quarter of a second
  tap();
  EXPECT_FALSE(title->IsEnd());
  // Six more frames make eleven, or 0.55 seconds, just past the half second in which the first tap
  // was ignored.
  Frames(host, 6);
  tap();
  EXPECT_TRUE(title->IsEnd());
}

TEST_F(HostFixture, BackKeyWithNothingOpenQuits) {
  GameHost host;
  host.Start();
  Frames(host, 1);
  host.BackKey();
  EXPECT_FALSE(host.WantsQuit()) << "acted on in the next frame";
  Frames(host, 1);
  EXPECT_TRUE(host.WantsQuit());
}

TEST_F(HostFixture, TheSilentOutputKeepsNoCallListThatWouldGrowAllGame) {
  // Every sound of a long run was written down and kept: the headless bot's
  // memory grew by 30 MB over 200 000 moves with nothing leaked at exit.
  GameHost host;
  host.Start();
  HeadlessRunner runner(host);
  ASSERT_EQ(runner.Run(HeadlessScript::Parse("frames 20\ntap UITitleLayer/Title\nuntil TouchWait").lines), "");
  // The cast gives null if the host uses some other output, so the next line also proves which one
  // is in place.
  auto* silent = dynamic_cast<RecordingAudioBackend*>(&host.audio());
  ASSERT_NE(silent, nullptr);
  EXPECT_TRUE(silent->calls().empty());
  EXPECT_TRUE(silent->Music().IsPlaying()) << "the stage's music, timed as if it sounded";
}

namespace {

// Escape presses at these real times on the title screen (nothing to close),
// as a window that sleeps between them delivers them.
struct QuitCase {
  const char* what;
  std::vector<double> presses;
  bool quits;
};

// GoogleTest finds this by its name and parameter type, and prints the description of a failing
// case instead of its raw bytes.
void PrintTo(const QuitCase& a_case, std::ostream* a_os) { *a_os << a_case.what; }

// HostFixture already derives from Test, so the parameter comes through the interface class, which
// does not bring in a second Test base.
class DesktopQuit : public HostFixture, public ::testing::WithParamInterface<QuitCase> {};

TEST_P(DesktopQuit, OnlyASecondEscapeWithinTwoSecondsQuits) {
  GameHost host;
  host.SetConfirmQuit(true);
  host.Start();
  testsupport::SleepingDriver window(host);
  window.RunUntil(1);
  for (double t : GetParam().presses) {
    // Press times count from one second after the start, when the title is already running.
    window.RunUntil(1 + t);
    host.BackKey();
    window.Frame();
    // Once the host wants to quit there is no notice left to check, so the loop ends before the
    // expectation.
    if (host.WantsQuit()) break;
    EXPECT_TRUE(host.QuitNoticeShown());
  }
  EXPECT_EQ(host.WantsQuit(), GetParam().quits);
  if (GetParam().quits) return;
  // The notice goes by itself, and the game goes on.
  window.RunUntil(1 + GetParam().presses.back() + GameHost::kQuitConfirmSeconds + 0.1);
  EXPECT_FALSE(host.QuitNoticeShown());
  EXPECT_FALSE(host.WantsQuit());
}

// The gap to the press before decides, not the time since the first: in the last case 2.5 seconds
// is too long and only renews the notice, then 3.0 comes half a second later and quits.
INSTANTIATE_TEST_SUITE_P(
    Presses, DesktopQuit,
    ::testing::Values(QuitCase{"one press shows the notice", {0}, false},
                      QuitCase{"a second press soon after quits", {0, 0.3}, true},
                      QuitCase{"a second press just in time quits", {0, 1.9}, true},
                      QuitCase{"a second press too late shows it again", {0, 2.5}, false},
                      QuitCase{"and the one after that quits", {0, 2.5, 3.0}, true}));

TEST_F(HostFixture, TheQuitNoticeSpeaksTheGamesLanguage) {
  for (const char* locale : {"ja", "en"}) {
    SystemLanguage::Set(locale);
    TextMgr::Reset();
    GameHost host;
    host.SetConfirmQuit(true);
    host.Start();
    Frames(host, 2);
    host.BackKey();
    Frames(host, 2);
    engine::Element& text = engine::FindChildStrict(&host.scene().root(), "UINoticeLayer/QuitNotice/text_main");
    EXPECT_EQ(text.text()->text, std::string(locale) == "ja" ? "もう一度 Esc キーを押すと終了します"
                                                           : "Press Esc again to quit");
  }
}

}  // namespace
