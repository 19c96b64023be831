/*
 * Checks a manager's default settings, grid limits, registration and frame-rate measurement. The
 * tests build managers on the stack and call Awake or Update by hand where the case needs it. The
 * registered instance is static state shared between tests, so the fixture clears it before and
 * after each one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/GlobalMgr.h"

namespace {

class GlobalMgrTest : public testing::Test {
 protected:
  void SetUp() override { GlobalMgr::ResetSingleton(); }
  void TearDown() override { GlobalMgr::ResetSingleton(); }
};

TEST_F(GlobalMgrTest, UntouchedSettingsGiveTheStandardBoard) {
  GlobalMgr mgr;
  EXPECT_EQ(mgr.GetGridSizeWidth(), 6);
  EXPECT_EQ(mgr.GetGridSizeHeight(), 5);
  EXPECT_EQ(mgr.GetColorNum(), 3);
  EXPECT_EQ(mgr.GetYelloCreateCount(), 3);
  EXPECT_FALSE(mgr.IsYelloOneDelete());
  EXPECT_EQ(mgr.GetFps(), 0);
}

TEST_F(GlobalMgrTest, GridSizeStaysWithinThePanelRange) {
  struct Case {
    int32_t ww, hh, expectedW, expectedH;
  };
  const Case cases[] = {{4, 7, 4, 7}, {1, 10, 1, 10}, {0, 11, 1, 10}, {-3, 500, 1, 10}};
  for (const Case& c : cases) {
    GlobalMgr mgr;
    // Width and height are limited to 1..10 separately: {-3, 500} becomes 1 by 10, while {4, 7}
    // passes unchanged.
    mgr.SetGridSize(c.ww, c.hh);
    EXPECT_EQ(mgr.GetGridSizeWidth(), c.expectedW) << c.ww;
    EXPECT_EQ(mgr.GetGridSizeHeight(), c.expectedH) << c.hh;
  }
}

TEST_F(GlobalMgrTest, SettingsChosenAtLaunchSurviveASecondManager) {
  GlobalMgr launch;
  ASSERT_TRUE(launch.Awake());
  launch.SetGridSize(8, 4);

  GlobalMgr reloaded;
  EXPECT_FALSE(reloaded.Awake());
  ASSERT_EQ(GlobalMgr::GetInstance(), &launch);
  EXPECT_EQ(GlobalMgr::GetInstance()->GetGridSizeWidth(), 8);
}

TEST_F(GlobalMgrTest, CreationClearsTheOneDeleteSwitch) {
  GlobalMgr mgr;
  mgr.SetYelloOneDelete(true);
  // Awake overwrites the switch, so a value meant to last has to be set after it.
  mgr.Awake();
  EXPECT_FALSE(mgr.IsYelloOneDelete());
}

TEST_F(GlobalMgrTest, FpsIsMeasuredOverHalfSecondWindows) {
  struct Case {
    const char* name;
    std::vector<float> frameTimes;
    float expectedFps;
  };
  const Case cases[] = {
      {"window not yet closed", {0.125f, 0.25f, 0.375f}, 0},
      {"exactly half a second", {0.125f, 0.25f, 0.375f, 0.5f}, 8},
      // The second window counts only its own frames from its own start.
      {"second window", {0.25f, 0.5f, 0.625f, 0.75f, 0.875f, 1.0f}, 8},
      {"slow frame", {2.0f}, 0.5f},
  };
  for (const Case& c : cases) {
    GlobalMgr mgr;
    for (const float time : c.frameTimes) mgr.Update(time);
    // The rate is frames divided by elapsed time once 0.5 s has passed: 4 / 0.5 = 8, and a single
    // frame at 2 s gives 1 / 2 = 0.5.
    EXPECT_FLOAT_EQ(mgr.GetFps(), c.expectedFps) << c.name;
  }
}

}  // namespace
