/*
 * Drives the script that turns a video service's answers into the static fields s_AdsStat,
 * s_AdsStatFlag and s_AdsStatFlagEnd. ShowAd marks a request and asks the service if a video is
 * ready; an answer then waits until the next scene update, which publishes it. The status is
 * static and outlives a scene, so the fixture resets it before and after each test.
 */
#include <gtest/gtest.h>

#include <memory>

#include "FreshGame.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "platform/FakeVideoAds.h"
#include "platform/VideoAdsScript.h"

namespace {

using eResult = VideoAdsProvider::eResult;

struct VideoFixture : ::testing::Test {
  testsupport::FreshGame game;
  engine::Scene scene;
  std::shared_ptr<FakeVideoAds> service = std::make_shared<FakeVideoAds>();
  VideoAdsScript* ads = nullptr;

  void SetUp() override {
    VideoAdsScript::ResetStatus();
    engine::Element* holder = scene.root().AddChild(engine::Element::Create("VideoAds"));
    ads = VideoAdsScript::Create(holder, service).get();
  }
  void TearDown() override { VideoAdsScript::ResetStatus(); }

  // Runs one step of 1/20 second. A waiting answer is published from the scene's update, so a test
  // sees no result until it calls this.
  void Frame() {
    engine::Time::BeginFrame(1.0f / 20, 0);
    scene.Update();
  }
};

}  // namespace

TEST_F(VideoFixture, ResultIsPublishedInTheFrameAfterTheServiceAnswers) {
  struct Case {
    eResult result;
    bool watched;
    const char* stat;
  };
  service->SetReady(true);
  // The rounds share one script, so from the second on the checks after ShowAd also prove that it
  // clears the previous result. Finished alone sets s_AdsStatFlag; Skipped and Failed differ only
  // in s_AdsStat.
  for (const Case& c : {Case{eResult::Finished, true, VideoAdsScript::kStatFinished},
                        Case{eResult::Skipped, false, VideoAdsScript::kStatSkipped},
                        Case{eResult::Failed, false, VideoAdsScript::kStatFailed}}) {
    service->SetAnswer(c.result);  // answers from inside Show
    ads->ShowAd();
    EXPECT_FALSE(VideoAdsScript::s_AdsStatFlagEnd) << "not in the frame that asked";
    EXPECT_FALSE(VideoAdsScript::s_AdsStatFlag);
    EXPECT_EQ(VideoAdsScript::s_AdsStat, VideoAdsScript::kStatRequested);
    Frame();
    EXPECT_TRUE(VideoAdsScript::s_AdsStatFlagEnd);
    EXPECT_EQ(VideoAdsScript::s_AdsStatFlag, c.watched);
    EXPECT_EQ(VideoAdsScript::s_AdsStat, c.stat);
  }
}

TEST_F(VideoFixture, VideoThatPlaysOverSeveralFramesEndsOnlyWhenAnswered) {
  // No answer is set in advance here, so Show leaves the video playing until Answer is called.
  service->SetReady(true);
  ads->ShowAd();
  ASSERT_TRUE(service->IsPlaying());
  Frame();
  Frame();
  EXPECT_FALSE(VideoAdsScript::s_AdsStatFlagEnd);
  service->Answer(eResult::Finished);
  EXPECT_FALSE(VideoAdsScript::s_AdsStatFlagEnd) << "between frames only the mailbox changes";
  Frame();
  EXPECT_TRUE(VideoAdsScript::s_AdsStatFlagEnd);
  EXPECT_TRUE(VideoAdsScript::s_AdsStatFlag);
}

TEST_F(VideoFixture, AskingWithNoVideoReadyFailsInsteadOfLeavingAnOldResult) {
  service->SetReady(true);
  service->SetAnswer(eResult::Finished);
  ads->ShowAd();
  Frame();
  ASSERT_TRUE(VideoAdsScript::s_AdsStatFlag);

  service->SetReady(false);
  EXPECT_FALSE(ads->IsReady());
  ads->ShowAd();
  // The count of 1 is the first video's. The second request fails without reaching the service,
  // yet its result still waits for the next frame.
  EXPECT_EQ(service->ShowCount(), 1) << "the service is not asked for a video it has not got";
  EXPECT_FALSE(VideoAdsScript::s_AdsStatFlagEnd) << "the earlier video's result is not this one's";
  Frame();
  EXPECT_TRUE(VideoAdsScript::s_AdsStatFlagEnd);
  EXPECT_FALSE(VideoAdsScript::s_AdsStatFlag);
  EXPECT_EQ(VideoAdsScript::s_AdsStat, VideoAdsScript::kStatFailed);
}

TEST_F(VideoFixture, LateOrRepeatedAnswersDoNotCountForTheNextVideo) {
  VideoAdsProvider::ResultCallback first;
  // Puts the callback of the latest Show into the test's variable, so the test can answer twice or
  // after a newer request.
  struct Capture : VideoAdsProvider {
    VideoAdsProvider::ResultCallback* out;
    bool IsReady() override { return true; }
    void Show(ResultCallback a_done) override { *out = a_done; }
  };
  auto capture = std::make_shared<Capture>();
  capture->out = &first;
  engine::Element* holder = scene.root().AddChild(engine::Element::Create("Other"));
  // The fixture's script already holds the single instance. Without this reset the new holder
  // would be marked for destruction, as the last test shows.
  VideoAdsScript::ResetSingleton();
  VideoAdsScript* other = VideoAdsScript::Create(holder, capture).get();

  other->ShowAd();
  first(eResult::Skipped);
  first(eResult::Finished);  // a confused service answering twice
  Frame();
  EXPECT_EQ(VideoAdsScript::s_AdsStat, VideoAdsScript::kStatSkipped);

  // Copied before the next ShowAd, because Show overwrites first with the new request's callback.
  VideoAdsProvider::ResultCallback stale = first;
  other->ShowAd();
  stale(eResult::Finished);  // the old video's answer arriving late
  Frame();
  EXPECT_FALSE(VideoAdsScript::s_AdsStatFlagEnd);
  first(eResult::Failed);
  Frame();
  EXPECT_TRUE(VideoAdsScript::s_AdsStatFlagEnd);
  EXPECT_FALSE(VideoAdsScript::s_AdsStatFlag);
}

TEST_F(VideoFixture, OneAdapterForTheRunAndNoServiceMeansNeverReady) {
  EXPECT_EQ(VideoAdsScript::GetInstance(), ads);
  engine::Element* second = scene.root().AddChild(engine::Element::Create("Second"));
  VideoAdsScript::Create(second, nullptr);
  EXPECT_EQ(VideoAdsScript::GetInstance(), ads);
  EXPECT_TRUE(second->IsDestroyPending());

  // A null service is allowed: IsReady then answers false.
  VideoAdsScript bare(nullptr);
  EXPECT_FALSE(bare.IsReady());
}
