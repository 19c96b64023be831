#pragma once
// The sound manager's channels played through SDL2_mixer: mixer channels 0 to
// 9 are the effects and channel 10 is the music. Each channel keeps its own
// time (what it plays, since when, for how long), so the game hears the same
// answers whether the device runs or not. A clip still being rendered counts
// as playing from the moment it was asked for and starts when it is ready.
// Once nothing has sounded for a moment (no effect playing, the music off or
// at no volume) the audio device is closed, so a quiet game costs nothing; the
// next sound opens it again.

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <limits>
#include <map>
#include <memory>
#include <string>

#include "ClipBank.h"
#include "sound/AudioBackend.h"

class SdlAudioBackend : public AudioBackend {
 public:
  // Seconds of silence before the device is closed: a move's run of effects
  // keeps it open.
  static constexpr double kQuietSeconds = 2;

  // Opens the audio device, to learn there is one; null, with a_error set,
  // when there is none.
  static std::unique_ptr<SdlAudioBackend> Open(std::string& a_error);
  ~SdlAudioBackend() override;

  AudioChannel& Music() override { return m_Music; }
  AudioChannel& Effect(int a_channel) override { return m_Effects[a_channel]; }

  // Once a frame: starts what waited for its clip, opens the device for what
  // is to be heard and closes it after a quiet while.
  void Pump();
  // A channel waits for its clip to be rendered: Pump must run soon.
  bool Waiting() const;
  // Real seconds until Pump has the device to close: the last heard clip's
  // end and a quiet while after it; infinity for nothing (closed, or a loop
  // is heard).
  double SecondsUntilDue() const;
  // The player's volume, 0 to 1, over every channel's own.
  void SetMasterVolume(float a_volume);
  bool DeviceOpen() const { return m_Open; }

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
    // Puts the rendered clip on the mixer when it is to be heard; a_fromNow
    // starts the channel's clock again with it.
    void Start(bool a_fromNow);
    // Audible now, by its volume and the player's.
    bool Heard() const;
    void ApplyVolume() const;
    double Elapsed() const;

    SdlAudioBackend* m_Owner = nullptr;
    int m_Mixer = 0;
    AudioClipId m_Clip;
    bool m_Loop = false;
    bool m_Playing = false;  // asked to play and not stopped
    bool m_Waiting = false;  // asked to play, clip not rendered yet
    bool m_OnMixer = false;  // handed to the mixer since it was asked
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
  bool OpenDevice();
  void CloseDevice();
  // Any channel playing and heard.
  bool Sounds() const;

  bool m_Open = false;
  uint64_t m_QuietSince = 0;  // ticks; 0 while something sounds
  float m_Master = 1;
  std::unique_ptr<ClipBank> m_Bank;
  Channel m_Music;
  std::array<Channel, kEffectChannels> m_Effects;
  // The mixer's view of each rendered clip, made once. The samples stay the
  // bank's; a chunk needs no open device, so it is made here rather than by
  // the mixer.
  std::map<std::pair<int, int>, std::unique_ptr<Mix_Chunk>> m_Chunks;
};
