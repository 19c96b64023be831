// The fast pace shows: a mark at the top of the screen, in the player's
// language, for as long as it is on.

#include <gtest/gtest.h>

#include <string>

#include "FastMark.h"
#include "FreshGame.h"
#include "SleepingDriver.h"
#include "engine/ElementSearch.h"
#include "game/GameHost.h"
#include "text/SystemLanguage.h"
#include "text/TextMgr.h"

namespace {

// Looks for the mark under the host's notice layer, once per language, while it is turned on,
// asked for again and turned off. The language is set before the host starts, and both it and the
// texts are reset at the end of a pass so that the next one starts clean.
TEST(FastMark, ShowsWhileTheFastPaceIsOnInEitherLanguage) {
  for (const auto& [language, text] : {std::pair{"en", "×2 FAST"}, std::pair{"ja", "×2 早送り"}}) {
    testsupport::FreshGame game;
    SystemLanguage::Set(language);
    GameHost host;
    host.Start();
    testsupport::SleepingDriver driver(host);
    driver.RunUntil(1);
    FastMark mark;
    auto shown = [&] {
      engine::Element* e = engine::SearchChild(host.noticeLayer(), "FastMark");
      return e && e->activeInHierarchy() ? e : nullptr;
    };
    EXPECT_EQ(shown(), nullptr);
    mark.Set(host, true);
    driver.Frame();
    ASSERT_NE(shown(), nullptr) << language;
    EXPECT_EQ(engine::SearchChild(shown(), "text_main")->text()->text, text);
    mark.Set(host, true);
    driver.Frame();
    EXPECT_EQ(host.noticeLayer()->childCount(), 1u) << "one mark, however often it is asked for";
    mark.Set(host, false);
    EXPECT_EQ(shown(), nullptr) << "gone from the very next picture";
    driver.Frame();
    // Without the active check that shown() makes: after a frame the mark must not be found at
    // all, hidden or not.
    EXPECT_EQ(engine::SearchChild(host.noticeLayer(), "FastMark"), nullptr);
    SystemLanguage::Reset();
    TextMgr::Reset();
  }
}

}  // namespace
