/*
 * Turns the static sound calls into channel operations on the current manager. The music state is
 * the set track, the queued one and the last position read; Update compares positions from call to
 * call to notice the track's end and start the queued one. Effects keep no state here: a channel
 * is free when it reports that it is not playing.
 */
#include "sound/SoundMgr.h"

#include <string>

#include "core/Log.h"
#include "save/SaveData.h"

namespace {

// Name gives "" for COUNT, which would leave a gap in the log line.
std::string BgmName(SoundID::BGM a_id) {
  return a_id == SoundID::BGM::COUNT ? "COUNT" : std::string(SoundID::Name(a_id));
}

}  // namespace

SoundMgr::SoundMgr(AudioBackend& a_output) : m_SounceBgm(&a_output.Music()) {
  for (int i = 0; i < m_SounceSeNum; ++i) m_SounceSe[i] = &a_output.Effect(i);
  InitSingleton(false);
}

SoundMgr::~SoundMgr() { ExitSingleton(); }


void SoundMgr::PlayBgm(SoundID::BGM a_id, SoundID::BGM a_next) {
  if (SoundMgr* m = GetInstance()) m->DoPlayBgm(a_id, a_next);
}

void SoundMgr::PlayBgmNext(SoundID::BGM a_id) {
  if (SoundMgr* m = GetInstance()) m->DoPlayBgmNext(a_id);
}

void SoundMgr::StopBgm() {
  SoundMgr* m = GetInstance();
  if (!m) return;
  m->m_SounceBgm->Stop();
  // Clearing both ids lets the same track be asked for again, and keeps Update from taking the
  // stop for a track's end and starting the follow-up.
  m->m_BgmId = SoundID::BGM::COUNT;
  m->m_BgmNextId = SoundID::BGM::COUNT;
}

int SoundMgr::GetSeFreeID() {
  SoundMgr* m = GetInstance();
  return m ? m->DoGetSeFreeID() : -1;
}

int SoundMgr::PlaySE(SoundID::SE a_id, bool a_loop) {
  SoundMgr* m = GetInstance();
  if (!m) return -1;
  const int channel = m->DoGetSeFreeID();
  if (channel < 0) return -1;
  Log::Write("PlaySe:" + std::string(SoundID::Name(a_id)));
  AudioChannel& c = *m->m_SounceSe[channel];
  c.SetClip(AudioClipId::Se(a_id));
  c.SetLoop(a_loop);
  c.SetVolume(SaveData::Instance().m_SeOn ? kVolume : 0);
  c.Play();
  return channel;
}

// Ignores the -1 of a failed PlaySE. The number names a channel, not a sound, so once the effect
// has ended this stops whatever plays there since.
void SoundMgr::StopSE(int a_channel) {
  SoundMgr* m = GetInstance();
  if (!m || a_channel < 0 || a_channel >= m_SounceSeNum) return;
  m->m_SounceSe[a_channel]->Stop();
}

int SoundMgr::DoGetSeFreeID() const {
  for (int i = 0; i < m_SounceSeNum; ++i)
    if (!m_SounceSe[i]->IsPlaying()) return i;
  return -1;
}

void SoundMgr::DoPlayBgm(SoundID::BGM a_id, SoundID::BGM a_next) {
  // Asking for the track that is set, or already queued, changes nothing: an
  // enemy that follows another keeps the stage music running.
  if (a_id == m_BgmId || a_id == m_BgmNextId) return;
  Log::Write("PlayBgm:" + BgmName(a_id) + ":" + BgmName(a_next) + "==" + BgmName(m_BgmId) + "==" +
             BgmName(m_BgmNextId));
  m_BgmId = a_id;
  m_SounceBgm->SetClip(AudioClipId::Bgm(a_id));
  m_SounceBgm->SetLoop(SoundID::IsBgmLoop(a_id));
  if (SaveData::Instance().m_BgmOn) m_SounceBgm->SetVolume(kVolume);
  m_BgmNextId = SoundID::BGM::COUNT;
  // Must come after SetLoop above, because a follow-up turns looping off again.
  DoPlayBgmNext(a_next);
  m_SounceBgm->Play();
  m_BgmTime = -1;
}

void SoundMgr::DoPlayBgmNext(SoundID::BGM a_id) {
  if (a_id == SoundID::BGM::COUNT) return;
  // The current track must end for the follow-up to start.
  m_SounceBgm->SetLoop(false);
  m_BgmNextId = a_id;
}

void SoundMgr::Update() {
  if (m_BgmNextId != SoundID::BGM::COUNT) {
    // A negative time means no position read yet, so this pass only takes a baseline. Readings of
    // 0.5, 1.0 and then 0 start the follow-up at the third.
    if (m_BgmTime < 0) {
      m_BgmTime = m_SounceBgm->Position();
    } else {
      // The position falls back (or stops) once the current track has ended.
      const float now = m_SounceBgm->Position();
      if (now <= m_BgmTime) {
        const SoundID::BGM next = m_BgmNextId;
        // Cleared first, as DoPlayBgm ignores a track that is still queued.
        m_BgmNextId = SoundID::BGM::COUNT;
        DoPlayBgm(next, SoundID::BGM::COUNT);
      }
      m_BgmTime = now;
    }
  }
  const SaveData& save = SaveData::Instance();
  // Switching music off only drops the volume, so a silent jingle still runs to its end and hands
  // over.
  m_SounceBgm->SetVolume(save.m_BgmOn ? kVolume : 0);
  for (AudioChannel* c : m_SounceSe) c->SetVolume(save.m_SeOn ? kVolume : 0);
}
