// The battle's tips on screen: told at once or with a notification, a tapped
// notification opening its tip, the pages turned to the end.

#include <gtest/gtest.h>

#include "ScreenStage.h"
#include "tables/ParamTips.h"
#include "ui/BattleTips.h"
#include "ui/UIInfoWindow.h"
#include "ui/UITips.h"

using testsupport::ScreenStage;

namespace {

// This tip has more than one page, which the page-turning test depends on.
constexpr int32_t kAtOnce = static_cast<int32_t>(ParamTipsData::eTips::ID1);  // two pages
constexpr int32_t kNotified = static_cast<int32_t>(ParamTipsData::eTips::ID5);

// The tips window is open on the tip at a_position.
bool ShowsTip(const BattleTips& a_tips, int32_t a_position) {
  // Compares addresses, not contents: the window must point at the table's own entry. With no
  // window open the test is false before m_ParamTips is read.
  return a_tips.window() && a_tips.window()->m_ParamTips == &ParamTips::Get(a_position);
}

class BattleTipsTest : public ::testing::Test {
 protected:
  BattleTipsTest() { tips.SetLayer(stage.canvas); }

  // Declared before tips, so it is built first and destroyed last; the layer handed to tips
  // belongs to it.
  ScreenStage stage;
  BattleTips tips;
};

TEST_F(BattleTipsTest, ATipIsToldAsTheTableSays) {
  // Both flags are checked first, so a changed table stops the test here rather than failing the
  // expectations below.
  ASSERT_TRUE(ParamTips::Get(kAtOnce).m_CoerceDisp);
  ASSERT_FALSE(ParamTips::Get(kNotified).m_CoerceDisp);
  tips.Tell(kNotified);
  EXPECT_FALSE(tips.window());
  ASSERT_TRUE(tips.notice());
  tips.Tell(kAtOnce);
  EXPECT_TRUE(ShowsTip(tips, kAtOnce));
}

TEST_F(BattleTipsTest, ATappedNotificationOpensItsTipAndGoes) {
  tips.Notify(kNotified);
  stage.Frame();
  ASSERT_TRUE(tips.notice());
  engine::Button* button = tips.notice()->element()->button();
  ASSERT_TRUE(button) << "the notification answers a tap";
  button->onClick({});
  // No frame runs between the tap and this check, so the notification has to be dropped inside the
  // click handler.
  EXPECT_FALSE(tips.notice()) << "the notification is let go at once";
  EXPECT_TRUE(ShowsTip(tips, kNotified));
}

TEST_F(BattleTipsTest, ThePageButtonTurnsToTheLastPageThenCloses) {
  tips.Open(kAtOnce);
  stage.Frame();
  ASSERT_TRUE(ShowsTip(tips, kAtOnce));
  const UITips* window = tips.window();
  // False stands for the page button and true for the close button. On two pages the first call
  // keeps the same window and the second closes it.
  tips.Close(false);
  EXPECT_EQ(tips.window(), window) << "the first of two pages turned";
  tips.Close(false);
  EXPECT_FALSE(tips.window()) << "the last page's button closes it";
  tips.Open(kAtOnce);
  // One call is enough here, where Close(false) on a newly opened two-page tip would only turn the
  // page.
  tips.Close(true);
  EXPECT_FALSE(tips.window()) << "the close button closes it on any page";
}

TEST(BattleTips, ShowsNothingWithoutALayer) {
  BattleTips tips;
  tips.Tell(kAtOnce);
  tips.Notify(kNotified);
  EXPECT_FALSE(tips.window());
  EXPECT_FALSE(tips.notice());
}

}  // namespace
