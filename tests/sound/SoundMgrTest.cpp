/*
 * Drives the sound manager against an output that records calls instead of playing, with fixed
 * clip lengths so that the moment a clip ends is known. Tests call SoundMgr's static functions,
 * let time pass with Run, and then look at the recorded calls, the channels and the manager's
 * current ids. Settings are changed through the shared save record.
 */
#include <gtest/gtest.h>

#include "FreshGame.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "save/SaveData.h"
#include "sound/RecordingAudioBackend.h"
#include "sound/SoundMgr.h"

using BGM = SoundID::BGM;
using SE = SoundID::SE;

namespace {

// Jingles last 2 s, loops 10 s, effects 0.5 s.
float Length(AudioClipId a_clip) {
  if (a_clip.kind == AudioClipId::eKind::Se) return 0.5f;
  return SoundID::IsBgmLoop(static_cast<BGM>(a_clip.id)) ? 10.0f : 2.0f;
}

struct SoundFixture : ::testing::Test {
  testsupport::FreshGame game;
  // Declared before the scene and so destroyed after it, because the manager inside the scene
  // works on this output.
  RecordingAudioBackend output{Length};
  engine::Scene scene;
  SoundMgr* mgr = nullptr;

  void SetUp() override {
    auto e = engine::Element::Create("SoundMgr");
    scene.root().AddChild(e);
    mgr = e->AddBehaviour<SoundMgr>(output).get();
  }

  // Frames at 60 per second, with the audio clock running alongside.
  void Run(float a_seconds) {
    for (float t = 0; t < a_seconds; t += 1.0f / 60) {
      // The audio moves first, so the manager's update in the same frame already sees a clip that
      // has just ended. Time passes in whole frames, which is why tests stop a little before and
      // after a clip's end, such as at 1.9 and 2.1 seconds for a jingle of 2.
      output.Advance(1.0f / 60);
      engine::Time::BeginFrame(1.0f / 60, 0);
      scene.Update();
    }
  }

  const RecordingAudioBackend::Channel& Music() {
    return static_cast<const RecordingAudioBackend::Channel&>(output.Music());
  }
};

}  // namespace

TEST_F(SoundFixture, AskingForTheCurrentTrackChangesNothing) {
  SoundMgr::PlayBgm(BGM::ZAM_STAGE01, BGM::COUNT);
  Run(1);
  // Forgets the calls of the first request, so that whatever is recorded next comes from the
  // second.
  output.ClearCalls();
  SoundMgr::PlayBgm(BGM::ZAM_STAGE01, BGM::COUNT);
  EXPECT_TRUE(output.calls().empty());
  EXPECT_TRUE(Music().IsPlaying());
  EXPECT_GT(Music().Position(), 0.9f) << "not restarted";
}

TEST_F(SoundFixture, JingleThenItsLoop) {
  SoundMgr::PlayBgm(BGM::ZAM_JINGLE_STAGESTART, BGM::ZAM_STAGE01);
  EXPECT_FALSE(Music().loop());
  Run(1.9f);
  EXPECT_EQ(mgr->bgmId(), BGM::ZAM_JINGLE_STAGESTART);
  Run(0.2f);
  EXPECT_EQ(mgr->bgmId(), BGM::ZAM_STAGE01);
  // COUNT stands for no track: the follow-up is used up once it starts.
  EXPECT_EQ(mgr->bgmNextId(), BGM::COUNT);
  EXPECT_TRUE(Music().loop());
  Run(15);
  EXPECT_EQ(mgr->bgmId(), BGM::ZAM_STAGE01) << "the loop keeps looping";
}

TEST_F(SoundFixture, ALoopWithAFollowUpPlaysOnceThenTheFollowUp) {
  SoundMgr::PlayBgm(BGM::ZAM_STAGE01, BGM::ZAM_BOSS);
  // A follow-up turns off looping for a track that would otherwise repeat, so the change comes at
  // the 10-second mark.
  Run(9.9f);
  EXPECT_EQ(mgr->bgmId(), BGM::ZAM_STAGE01);
  Run(0.2f);
  EXPECT_EQ(mgr->bgmId(), BGM::ZAM_BOSS);
}

TEST_F(SoundFixture, TenEffectChannelsThenNone) {
  for (int i = 0; i < 10; ++i) EXPECT_EQ(SoundMgr::PlaySE(SE::ZAM_SE_BUTTONTAP, false), i);
  EXPECT_EQ(SoundMgr::PlaySE(SE::ZAM_SE_BUTTONTAP, false), -1);
  SoundMgr::StopSE(-1);  // a dropped effect's channel: ignored
  SoundMgr::StopSE(4);
  // The lowest free channel is handed out, here the one just stopped.
  EXPECT_EQ(SoundMgr::GetSeFreeID(), 4);
  Run(0.6f);
  EXPECT_EQ(SoundMgr::GetSeFreeID(), 0) << "effects free their channels when they end";
}

TEST_F(SoundFixture, SwitchesMuteAtOnceAndNothingRestarts) {
  // Turning effects off changes their volume, not the bookkeeping of channels.
  SaveData::Instance().m_SeOn = false;
  const int channel = SoundMgr::PlaySE(SE::ZAM_SE_UPGRADE, false);
  ASSERT_EQ(channel, 0) << "effects still take channels while sound is off";
  EXPECT_EQ(static_cast<RecordingAudioBackend::Channel&>(output.Effect(channel)).volume(), 0);

  SoundMgr::PlayBgm(BGM::ZAM_STAGE01, BGM::COUNT);
  Run(1);
  SaveData::Instance().m_BgmOn = false;
  Run(0.1f);
  EXPECT_EQ(Music().volume(), 0);
  SaveData::Instance().m_BgmOn = true;
  output.ClearCalls();
  // The volume follows the setting while frames run. Just one recorded call and a position beyond
  // one second show that the track kept running while muted.
  Run(0.1f);
  EXPECT_EQ(Music().volume(), SoundMgr::kVolume);
  EXPECT_EQ(output.calls(), std::vector<std::string>{"music volume 0.5"}) << "un-muted, not restarted";
  EXPECT_GT(Music().Position(), 1.0f);
}

TEST(SoundMgrAbsent, EveryOperationIsQuietWithoutAManager) {
  testsupport::FreshGame game;
  SoundMgr::PlayBgm(BGM::ZAM_BOSS, BGM::COUNT);
  SoundMgr::StopBgm();
  // -1 is the same answer as when all channels are taken, so callers need no separate case.
  EXPECT_EQ(SoundMgr::PlaySE(SE::ZAM_SE_NG, false), -1);
  EXPECT_EQ(SoundMgr::GetSeFreeID(), -1);
}
