/*
 * Opens the boss escape offer, taps it and checks which choice ends up in m_AdsEscapeLook. Each
 * test starts with Open, which runs 20 frames so that the opening is over before anything is read
 * or tapped. The first tap settles the choice and empties m_UIAds at once, while the element lives
 * on for a few frames as it closes. The tests therefore follow the two separately.
 */
#include "ResultFixture.h"
#include "ui/UIAds.h"

namespace {

using resulttest::ResultFixture;

struct OfferFixture : ResultFixture {
  void Open() {
    windows->CreateBossEscapeAds();
    window = windows->m_UIAds->element();
    Frames(20);
  }
};

}  // namespace

TEST_F(OfferFixture, OfferShowsThirtyMoreStepsForAVideo) {
  Open();
  EXPECT_EQ(Text("text_title"), "Out of steps!");
  EXPECT_EQ(Text("text_main"), "Watch a video\nfor more steps!");
  EXPECT_EQ(Text("text_item"), "STEPS LEFT + 30");
  EXPECT_EQ(Text("text_btn"), "WATCH");
  EXPECT_EQ(Find("icon")->image()->sprite, "icon/upgrade/9");
  EXPECT_TRUE(windows->m_UIAds->IsOpenEnd());
}

TEST_F(OfferFixture, AcceptOrDeclineIsDecidedByTheFirstTap) {
  struct Case {
    const char* first;
    bool firstCorner;
    const char* second;
    bool look;
  };
  const Case cases[] = {
      {"btn_ok", false, "bg", true},      // a stray tap on the closing window keeps the choice
      {"btn_close", false, "btn_ok", false},
      {"bg", true, "btn_ok", false},
  };
  // All cases share one fixture, so the first leaves the choice true and the second passes only if
  // reopening or declining clears it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first);
    Open();
    Tap(c.first, c.firstCorner);
    EXPECT_EQ(windows->m_AdsEscapeLook, c.look);
    EXPECT_FALSE(windows->m_UIAds) << "the flow waits for the offer to be gone";
    Frames(1);
    // Wrapped in std::string because comparing two char pointers would compare addresses, not
    // text.
    Tap(c.second, std::string(c.second) == "bg");
    EXPECT_EQ(windows->m_AdsEscapeLook, c.look);
    Frames(20);
    EXPECT_FALSE(window) << "the offer removes itself";
  }
}

TEST_F(OfferFixture, ANewOfferReplacesAnOpenOneAndForgetsTheOldChoice) {
  Open();
  // Kept as a raw pointer because m_UIAds is about to hold the new offer. No frame runs before it
  // is read, so the old one is still closing, not yet removed.
  UIAds* first = windows->m_UIAds.get();
  windows->m_AdsEscapeLook = true;
  windows->CreateBossEscapeAds();
  EXPECT_TRUE(first->IsClosing());
  EXPECT_NE(windows->m_UIAds.get(), first);
  EXPECT_FALSE(windows->m_AdsEscapeLook);
}
