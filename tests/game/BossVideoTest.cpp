/*
 * Plays through the video offer made when a boss's step limit has run out, with the video watched,
 * skipped and unavailable. The fixture saves a fight already past its limit and gives the host a
 * fake video provider, whose answer is set before the host exists. Each test then runs frames
 * until the battle reaches an expected mode, taps the offer's button if there is one, and checks
 * the extra steps granted or the videos shown.
 */
#include <gtest/gtest.h>

#include <memory>

#include "FreshGame.h"
#include "battle/MapMgr.h"
#include "core/FrameRate.h"
#include "engine/ElementSearch.h"
#include "engine/Random.h"
#include "game/GameHost.h"
#include "platform/FakeVideoAds.h"
#include "platform/VideoAdsScript.h"
#include "save/SaveData.h"

namespace {

// A saved game against stage 1's boss whose step limit has just run out.
struct BossVideoFixture : ::testing::Test {
  testsupport::FreshGame game;
  // Shared with the host, so a test can still read the show count after the game has used the
  // provider.
  std::shared_ptr<FakeVideoAds> video = std::make_shared<FakeVideoAds>();

  void SetUp() override {
    VideoAdsScript::ResetStatus();
    engine::Random::InitState(7);
    SaveData& save = SaveData::Instance();
    save.Init();
    save.m_NowStageEnemy = 5;
    save.m_EnmeyHp = 100;
    save.m_EnemyBossEncount = true;
    save.m_EnmeyStepCount = 500;  // far past any boss's limit
    save.Save();
    // Dropping the record in memory after saving it makes the host start from the saved fight.
    SaveData::Reset();
  }
  void TearDown() override { VideoAdsScript::ResetStatus(); }

  // The mode is looked at after a frame, so at least one frame runs even if the mode is already
  // reached. False means the limit ran out first.
  static bool RunUntil(GameHost& a_host, MapMgr::eMode a_mode, int a_limit = 600) {
    for (int f = 0; f < a_limit; ++f) {
      a_host.Frame(1.0f / static_cast<float>(FrameRate::targetFrameRate()), 0);
      if (a_host.mapMgr() && a_host.mapMgr()->GetMode() == a_mode) return true;
    }
    return false;
  }
  static void Tap(GameHost& a_host, const char* a_name) {
    // The handlers are called directly, in the order of a real tap, so neither the button's place
    // on screen nor the pointer code matters here.
    engine::Element& e = engine::FindChildStrict(&a_host.scene().root(), a_name);
    engine::Button& b = *e.button();
    for (auto* handler : {&b.onPress, &b.onRelease, &b.onClick})
      if (*handler) (*handler)({});
  }
};

}  // namespace

TEST_F(BossVideoFixture, AWatchedVideoGivesThirtyMoreStepsOnce) {
  video->SetReady(true);
  video->SetAnswer(VideoAdsProvider::eResult::Finished);
  GameHost host(nullptr, video);
  host.Start();
  ASSERT_TRUE(RunUntil(host, MapMgr::eMode::EscapeBossAdsQa));
  for (int f = 0; f < 20; ++f) host.Frame(1.0f / 20, 0);  // the offer opens
  Tap(host, "btn_ok");
  ASSERT_TRUE(RunUntil(host, MapMgr::eMode::AdsDispEscape));
  ASSERT_TRUE(RunUntil(host, MapMgr::eMode::TouchWait));
  EXPECT_EQ(video->ShowCount(), 1);
  // With 500 steps taken, thirty more cannot bring the fight back under the limit, which is what
  // lets the next check follow at once.
  EXPECT_EQ(SaveData::Instance().m_BattleTurnCountAdd, 30);
  // The limit is still passed: this time the boss escapes without an offer.
  ASSERT_TRUE(RunUntil(host, MapMgr::eMode::EscapeBossResult, 20));
}

TEST_F(BossVideoFixture, ASkippedVideoGivesNothingAndTheOfferComesAgain) {
  video->SetReady(true);
  video->SetAnswer(VideoAdsProvider::eResult::Skipped);
  GameHost host(nullptr, video);
  host.Start();
  ASSERT_TRUE(RunUntil(host, MapMgr::eMode::EscapeBossAdsQa));
  for (int f = 0; f < 20; ++f) host.Frame(1.0f / 20, 0);
  Tap(host, "btn_ok");
  ASSERT_TRUE(RunUntil(host, MapMgr::eMode::TouchWait));
  EXPECT_EQ(SaveData::Instance().m_BattleTurnCountAdd, 0);
  // A skipped video does not use up the offer, so the same overrun limit leads back to the
  // question, not to the escape.
  EXPECT_TRUE(RunUntil(host, MapMgr::eMode::EscapeBossAdsQa, 20));
}

TEST_F(BossVideoFixture, NoVideoReadyMeansTheBossEscapes) {
  GameHost host(nullptr, video);
  host.Start();
  ASSERT_TRUE(RunUntil(host, MapMgr::eMode::EscapeBossResult));
  EXPECT_EQ(video->ShowCount(), 0);
}
