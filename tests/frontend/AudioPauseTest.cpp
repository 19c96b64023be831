// The audio device costs mixing for as long as it runs, heard or not: it is
// paused whenever nothing sounds, and wakes for the next sound.

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <string>

#include "SdlAudioBackend.h"

namespace {

class AudioPause : public ::testing::Test {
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
  // Pumps as the frame loop does until a_paused, for up to a_seconds.
  bool PumpUntil(bool a_paused, double a_seconds = 5) {
    for (Uint64 end = SDL_GetTicks64() + static_cast<Uint64>(a_seconds * 1000); SDL_GetTicks64() < end;
         SDL_Delay(10)) {
      m_Audio->Pump();
      if (m_Audio->DevicePaused() == a_paused) return true;
    }
    return false;
  }
  bool QuietEventWaits() {
    SDL_PumpEvents();
    SDL_Event event;
    return SDL_PeepEvents(&event, 1, SDL_GETEVENT, SdlAudioBackend::QuietEvent(), SdlAudioBackend::QuietEvent()) == 1;
  }

  std::unique_ptr<SdlAudioBackend> m_Audio;
};

TEST_F(AudioPause, AnEffectWakesTheDeviceAndItSleepsAgainWhenTheEffectEnds) {
  EXPECT_TRUE(PumpUntil(true)) << "nothing plays at first";
  AudioChannel& effect = m_Audio->Effect(0);
  effect.SetClip(AudioClipId::Se(SoundID::SE::ZAM_SE_BUTTONTAP));
  effect.SetVolume(1);
  effect.Play();
  m_Audio->Pump();
  EXPECT_FALSE(m_Audio->DevicePaused()) << "a clip still rendering is about to sound";
  ASSERT_TRUE(PumpUntil(true)) << "the effect ended";
  EXPECT_TRUE(QuietEventWaits()) << "a sleeping frame loop was woken to pause the device";
}

TEST_F(AudioPause, MusicTurnedDownOrTheVolumeAtZeroIsNotHeard) {
  AudioChannel& music = m_Audio->Music();
  music.SetClip(AudioClipId::Bgm(SoundID::BGM::ZAM_STAGE01));
  music.SetLoop(true);
  music.SetVolume(0.5f);
  music.Play();
  ASSERT_TRUE(PumpUntil(false));
  ASSERT_TRUE(PumpUntil(false, 0.1)) << "the loop goes on";

  music.SetVolume(0);  // the player's music switch
  EXPECT_TRUE(PumpUntil(true));
  music.SetVolume(0.5f);
  EXPECT_TRUE(PumpUntil(false));
  m_Audio->SetMasterVolume(0);  // the settings' volume
  EXPECT_TRUE(PumpUntil(true));
  m_Audio->SetMasterVolume(1);
  EXPECT_TRUE(PumpUntil(false));
}

}  // namespace
