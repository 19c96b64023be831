#pragma once
// An audio output with no sound: channels keep time as a real one would (a
// clip plays for its length, loops or ends), and every call can be written
// down for a test to read. Used by the tests, the headless driver and a window
// with no audio device; the last two keep no call list, which would otherwise
// grow with every sound for as long as the game runs.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "sound/AudioBackend.h"

class RecordingAudioBackend : public AudioBackend {
 public:
  // How long each clip lasts, in seconds.
  using ClipLength = std::function<float(AudioClipId)>;

  enum class eCalls { Kept, Dropped };

  explicit RecordingAudioBackend(ClipLength a_length, eCalls a_calls = eCalls::Kept);

  AudioChannel& Music() override { return m_Music; }
  AudioChannel& Effect(int a_channel) override { return m_Effects[a_channel]; }

  // Lets a_seconds of playback pass on every channel.
  void Advance(float a_seconds);

  // Every call made on a channel, e.g. "music play Bgm10", "se3 volume 0";
  // always empty when the calls are dropped.
  const std::vector<std::string>& calls() const { return m_Calls; }
  void ClearCalls() { m_Calls.clear(); }

  class Channel : public AudioChannel {
   public:
    void SetClip(AudioClipId a_clip) override;
    void SetLoop(bool a_loop) override;
    void SetVolume(float a_volume) override;
    void Play() override;
    void Stop() override;
    bool IsPlaying() const override { return m_Playing; }
    float Position() const override { return m_Position; }

    AudioClipId clip() const { return m_Clip; }
    bool loop() const { return m_Loop; }
    float volume() const { return m_Volume; }

   private:
    friend class RecordingAudioBackend;
    void Log(const std::string& a_call);
    RecordingAudioBackend* m_Owner = nullptr;
    std::string m_Name;
    AudioClipId m_Clip;
    bool m_Loop = false;
    bool m_Playing = false;
    float m_Volume = 1;
    float m_Position = 0;
  };

 private:
  ClipLength m_Length;
  eCalls m_KeepCalls;
  Channel m_Music;
  std::array<Channel, kEffectChannels> m_Effects;
  std::vector<std::string> m_Calls;
};
