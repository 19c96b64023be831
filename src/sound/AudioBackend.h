#pragma once
// The audio output the sound manager plays through: one music channel and ten
// effect channels, each holding one clip. The window program mixes them onto
// SDL's audio device; tests and the headless driver use RecordingAudioBackend.

#include <string>

#include "sound/SoundID.h"

// Which clip a channel holds: a music track or an effect.
struct AudioClipId {
  enum class eKind { None, Bgm, Se };
  eKind kind = eKind::None;
  int id = 0;

  static AudioClipId Bgm(SoundID::BGM a_id) { return {eKind::Bgm, static_cast<int>(a_id)}; }
  static AudioClipId Se(SoundID::SE a_id) { return {eKind::Se, static_cast<int>(a_id)}; }
  friend bool operator==(const AudioClipId&, const AudioClipId&) = default;
};

class AudioChannel {
 public:
  virtual ~AudioChannel() = default;
  virtual void SetClip(AudioClipId a_clip) = 0;
  virtual void SetLoop(bool a_loop) = 0;
  virtual void SetVolume(float a_volume) = 0;  // 0 to 1
  virtual void Play() = 0;                     // from the start of the clip
  virtual void Stop() = 0;
  virtual bool IsPlaying() const = 0;
  // Playback position in seconds; back at 0 once a clip has ended.
  virtual float Position() const = 0;
};

class AudioBackend {
 public:
  static constexpr int kEffectChannels = 10;
  virtual ~AudioBackend() = default;
  virtual AudioChannel& Music() = 0;
  virtual AudioChannel& Effect(int a_channel) = 0;  // 0 to 9
};
