// The audio device costs mixing for as long as it is open, heard or not: it
// closes once nothing has sounded for a moment, and opens again for the next
// sound. Meanwhile the channels keep their own time, so the game hears the
// same answers either way.

#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "SdlAudioBackend.h"

namespace {

class AudioDevice : public ::testing::Test {
 protected:
  void SetUp() override {
    // SDL's own silent device: it mixes like a sound card, with nothing to hear.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
    std::string error;
    m_Audio = SdlAudioBackend::Open(error);
    ASSERT_NE(m_Audio, nullptr) << error;
  }
  void TearDown() override {
    m_Audio.reset();
    SDL_Quit();
    unsetenv("SDL_AUDIODRIVER");
  }
  // Pumps as the frame loop does, for a_seconds.
  void PumpFor(double a_seconds) {
    for (Uint64 end = SDL_GetTicks64() + static_cast<Uint64>(a_seconds * 1000); SDL_GetTicks64() < end;
         SDL_Delay(10))
      m_Audio->Pump();
  }
  // Pumps until the clip is rendered.
  void PumpWhileWaiting() {
    for (int i = 0; i < 500 && m_Audio->Waiting(); ++i, SDL_Delay(10)) m_Audio->Pump();
    ASSERT_FALSE(m_Audio->Waiting());
  }

  std::unique_ptr<SdlAudioBackend> m_Audio;
};

TEST_F(AudioDevice, ClosesAfterAQuietWhileAndOpensForTheNextEffect) {
  EXPECT_TRUE(m_Audio->DeviceOpen());
  EXPECT_FALSE(std::isinf(m_Audio->SecondsUntilDue())) << "nothing plays: the quiet has begun";
  // A clip counts as playing from its Play, rendered or not; on a loaded
  // machine a first rendering can outlast a short clip. Render it once
  // before the quiet, so the second Play below starts at once.
  AudioChannel& effect = m_Audio->Effect(0);
  effect.SetClip(AudioClipId::Se(SoundID::SE::ZAM_SE_PANEL_VANISH5));
  effect.Play();
  PumpWhileWaiting();
  effect.Stop();
  PumpFor(SdlAudioBackend::kQuietSeconds + 0.2);
  EXPECT_FALSE(m_Audio->DeviceOpen());
  EXPECT_TRUE(std::isinf(m_Audio->SecondsUntilDue()));

  effect.Play();
  PumpWhileWaiting();
  EXPECT_TRUE(m_Audio->DeviceOpen()) << "the effect is heard";
  EXPECT_TRUE(effect.IsPlaying());
  const double due = m_Audio->SecondsUntilDue();
  EXPECT_GT(due, SdlAudioBackend::kQuietSeconds) << "the effect's end, then the quiet while";
  EXPECT_LT(due, SdlAudioBackend::kQuietSeconds + 1);
  PumpFor(due + 0.2);
  EXPECT_FALSE(effect.IsPlaying());
  EXPECT_FALSE(m_Audio->DeviceOpen());
}

TEST_F(AudioDevice, MusicNobodyHearsKeepsItsTimeWithTheDeviceClosed) {
  AudioChannel& music = m_Audio->Music();
  music.SetClip(AudioClipId::Bgm(SoundID::BGM::ZAM_STAGE01));
  music.SetLoop(true);
  music.SetVolume(0);  // the player's music switch is off
  music.Play();
  PumpWhileWaiting();
  PumpFor(SdlAudioBackend::kQuietSeconds + 0.2);
  EXPECT_FALSE(m_Audio->DeviceOpen());
  EXPECT_TRUE(music.IsPlaying()) << "the loop goes on by its own clock";
  EXPECT_GT(music.Position(), SdlAudioBackend::kQuietSeconds);

  music.SetVolume(0.5f);
  m_Audio->Pump();
  EXPECT_TRUE(music.IsPlaying()) << "while its samples are rendered";
  PumpWhileWaiting();
  EXPECT_TRUE(m_Audio->DeviceOpen()) << "turned up, it is heard again";
  EXPECT_TRUE(std::isinf(m_Audio->SecondsUntilDue())) << "a heard loop keeps the device";
  m_Audio->SetMasterVolume(0);  // the settings' volume at nothing
  PumpFor(SdlAudioBackend::kQuietSeconds + 0.2);
  EXPECT_FALSE(m_Audio->DeviceOpen());
  EXPECT_TRUE(music.IsPlaying());
}

}  // namespace
