#include <gtest/gtest.h>

#include "FreshGame.h"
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
  for (const Case& c : {Case{"ja_JP.UTF-8", "タップしてスタート"}, Case{"de_DE", "TAP TO START"}}) {
    SystemLanguage::Set(c.locale);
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
  auto* silent = dynamic_cast<RecordingAudioBackend*>(&host.audio());
  ASSERT_NE(silent, nullptr);
  EXPECT_TRUE(silent->calls().empty());
  EXPECT_TRUE(silent->Music().IsPlaying()) << "the stage's music, timed as if it sounded";
}
