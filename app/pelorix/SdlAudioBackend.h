#pragma once
// The sound manager's channels played through SDL2_mixer: mixer channels 0 to
// 9 are the effects and channel 10 is the music. A clip still being rendered
// counts as playing from the moment it was asked for and starts when it is
// ready. While nothing sounds (no effect playing, the music off or silent)
// the audio device is paused, so a quiet game costs no mixing.

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <map>
#include <memory>
#include <string>

#include "ClipBank.h"
#include "sound/AudioBackend.h"

class SdlAudioBackend : public AudioBackend {
 public:
  // Opens the audio device; null, with a_error set, when there is none.
  static std::unique_ptr<SdlAudioBackend> Open(std::string& a_error);
  ~SdlAudioBackend() override;

  AudioChannel& Music() override { return m_Music; }
  AudioChannel& Effect(int a_channel) override { return m_Effects[a_channel]; }

  // Once a frame: starts what waited for its clip, and pauses or resumes the
  // device as the channels need.
  void Pump();
  // A channel waits for its clip to be rendered: Pump must run soon.
  bool Waiting() const;
  // The player's volume, 0 to 1, over every channel's own.
  void SetMasterVolume(float a_volume);
  bool DevicePaused() const;

  // The event the mixer sends (from its own thread) when a channel falls
  // silent, so a sleeping frame loop wakes and pauses the device.
  static Uint32 QuietEvent();

  class Channel : public AudioChannel {
   public:
    void SetClip(AudioClipId a_clip) override;
    void SetLoop(bool a_loop) override { m_Loop = a_loop; }
    void SetVolume(float a_volume) override;
    void Play() override;
    void Stop() override;
    bool IsPlaying() const override;
    float Position() const override;

   private:
    friend class SdlAudioBackend;
    void Start(Mix_Chunk* a_chunk, float a_seconds);
    void ApplyVolume() const;
    bool Sounds() const;

    SdlAudioBackend* m_Owner = nullptr;
    int m_Mixer = 0;
    AudioClipId m_Clip;
    bool m_Loop = false;
    bool m_Waiting = false;  // asked to play, clip not rendered yet
    float m_Volume = 1;
    float m_Seconds = 0;
    uint64_t m_StartTicks = 0;
  };

 private:
  SdlAudioBackend();
  // The mixer's chunk for a rendered clip, made once; null while rendering.
  Mix_Chunk* ChunkFor(AudioClipId a_clip, float& a_seconds);
  // Rendered and empty: nothing to wait for.
  bool IsSilent(AudioClipId a_clip);

  // Sounds() of any channel; pauses or resumes the device to match.
  void MatchDevice();

  SDL_AudioDeviceID m_Device = 0;
  bool m_Paused = false;
  float m_Master = 1;
  std::unique_ptr<ClipBank> m_Bank;
  Channel m_Music;
  std::array<Channel, kEffectChannels> m_Effects;
  std::map<std::pair<int, int>, Mix_Chunk*> m_Chunks;
};
