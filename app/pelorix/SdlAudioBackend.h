#pragma once
// The sound manager's channels played through our own mixer on SDL's audio
// device: mixer channels 0 to 9 are the effects and channel 10 is the music. Each channel keeps its own
// time (what it plays, since when, for how long), so the game hears the same
// answers whether the device runs or not. A clip starts at the next Pump, or
// once it is rendered: it counts as playing from the moment it was asked for.
// Once nothing has sounded for a moment (no effect playing, the music off or
// at no volume) the audio device is closed, so a quiet game costs nothing; the
// next sound opens it again.

#include <SDL.h>

#include <array>
#include <limits>
#include <memory>
#include <string>

#include "ClipBank.h"
#include "PcmMixer.h"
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

  // Once a frame, after the game's step: starts what was asked to play,
  // opens the device for what is to be heard and closes it after a quiet
  // while.
  void Pump();
  // A channel waits to start, or for its clip to be rendered: Pump must run
  // soon.
  bool Waiting() const;
  // Real seconds until Pump has the device to close: the last heard clip's
  // end and a quiet while after it; infinity for nothing (closed, or a loop
  // is heard).
  double SecondsUntilDue() const;
  // The player's volume, 0 to 1, over every channel's own.
  void SetMasterVolume(float a_volume);
  bool DeviceOpen() const { return m_Device != 0; }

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
    // The clip is rendered as far as this channel needs: its samples when
    // it is heard, else its length.
    bool Ready() const;
    // Puts the rendered clip on the mixer when it is to be heard; a_fromNow
    // starts the channel's clock again with it.
    void Start(bool a_fromNow);
    // Audible now, by its volume and the player's.
    bool Heard() const;
    void ApplyVolume() const;
    double Elapsed() const;

    SdlAudioBackend* m_Owner = nullptr;
    int m_Index = 0;  // its channel on the mixer
    AudioClipId m_Clip;
    bool m_Loop = false;
    bool m_Playing = false;  // asked to play and not stopped
    bool m_Waiting = false;  // asked to play, not started yet
    bool m_OnMixer = false;  // handed to the mixer since it was asked
    float m_Volume = 1;
    float m_Seconds = 0;
    uint64_t m_StartTicks = 0;
  };

 private:
  SdlAudioBackend();
  // Feeds the device from the audio thread, which holds the device's lock.
  static void Fill(void* a_self, Uint8* a_stream, int a_bytes);
  bool OpenDevice();
  void CloseDevice();
  // Any channel playing and heard.
  bool Sounds() const;

  SDL_AudioDeviceID m_Device = 0;  // 0 while closed
  std::string m_DeviceError;
  uint64_t m_QuietSince = 0;  // ticks; 0 while something sounds
  float m_Master = 1;
  bool m_EffectsAhead = false;  // every effect is queued for rendering
  // Changed only with the device locked while it is open.
  PcmMixer m_Mixer{kEffectChannels + 1};
  ClipBank m_Bank;
  Channel m_Music;
  std::array<Channel, kEffectChannels> m_Effects;
};
