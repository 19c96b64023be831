#pragma once
// All music and sound effects: one music track at a time with an optional
// follow-up (a jingle, then its loop), effects on a pool of ten channels, and
// the player's music and sound switches applied every frame.

#include <array>

#include "engine/SceneSingleton.h"
#include "sound/AudioBackend.h"
#include "sound/SoundID.h"

class SoundMgr : public engine::SceneSingleton<SoundMgr> {
 public:
  static constexpr int m_SounceSeNum = AudioBackend::kEffectChannels;
  static constexpr float kVolume = 0.5f;

  // The channels come from a_output, which must outlive the manager.
  explicit SoundMgr(AudioBackend& a_output);
  ~SoundMgr() override;

  // Every operation does nothing (PlaySE gives -1) while no manager exists.
  static void PlayBgm(SoundID::BGM a_id, SoundID::BGM a_next = SoundID::BGM::COUNT);
  static void PlayBgmNext(SoundID::BGM a_id);
  static void StopBgm();
  // The channel the effect plays on, or -1 when all ten are busy.
  static int PlaySE(SoundID::SE a_id, bool a_loop = false);
  static void StopSE(int a_channel);
  static int GetSeFreeID();

  SoundID::BGM bgmId() const { return m_BgmId; }
  SoundID::BGM bgmNextId() const { return m_BgmNextId; }

  void Update() override;
  // A jingle waiting for its loop is watched every frame for its end; the
  // rest plays on by itself.
  float WakeAfter() const override { return m_BgmNextId != SoundID::BGM::COUNT ? 0 : kNoWake; }

 private:
  void DoPlayBgm(SoundID::BGM a_id, SoundID::BGM a_next);
  void DoPlayBgmNext(SoundID::BGM a_id);
  int DoGetSeFreeID() const;

  AudioChannel* m_SounceBgm;
  std::array<AudioChannel*, m_SounceSeNum> m_SounceSe;
  SoundID::BGM m_BgmId = SoundID::BGM::COUNT;
  SoundID::BGM m_BgmNextId = SoundID::BGM::COUNT;
  float m_BgmTime = -1;
};
