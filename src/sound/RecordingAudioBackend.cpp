/*
 * Simulates playback by arithmetic alone and notes the calls made on the channels. Play, Stop and
 * SetClip set a channel's playing flag and position, and Advance moves the position on, so time
 * stands still until the owner calls it. Log writes through m_Owner into one shared list, which
 * keeps calls from different channels in the order they came.
 */
#include "sound/RecordingAudioBackend.h"

#include <cmath>
#include <sstream>

namespace {

std::string ClipName(AudioClipId a_clip) {
  switch (a_clip.kind) {
    case AudioClipId::eKind::Bgm:
      return "Bgm" + std::to_string(a_clip.id);
    case AudioClipId::eKind::Se:
      return "Se" + std::to_string(a_clip.id);
    default:
      return "none";
  }
}

}  // namespace

// Each channel points back at this object for logging, so the object must stay at the address it
// was built at.
RecordingAudioBackend::RecordingAudioBackend(ClipLength a_length, eCalls a_calls)
    : m_Length(std::move(a_length)), m_KeepCalls(a_calls) {
  m_Music.m_Owner = this;
  m_Music.m_Name = "music";
  for (int i = 0; i < kEffectChannels; ++i) {
    m_Effects[i].m_Owner = this;
    m_Effects[i].m_Name = "se" + std::to_string(i);
  }
}

void RecordingAudioBackend::Advance(float a_seconds) {
  auto step = [&](Channel& c) {
    if (!c.m_Playing) return;
    const float length = m_Length ? m_Length(c.m_Clip) : 0;
    c.m_Position += a_seconds;
    // Without a positive length the clip has no end: it keeps playing until Stop or SetClip.
    if (length <= 0 || c.m_Position < length) return;
    if (c.m_Loop) {
      // Keeps the overshoot: a 2 s clip at 1.75 s advanced by 0.5 s lands on 0.25 s.
      c.m_Position = std::fmod(c.m_Position, length);
    } else {
      c.m_Playing = false;
      c.m_Position = 0;
    }
  };
  step(m_Music);
  for (Channel& c : m_Effects) step(c);
}

void RecordingAudioBackend::Channel::Log(const std::string& a_call) {
  if (m_Owner->m_KeepCalls == eCalls::Kept) m_Owner->m_Calls.push_back(m_Name + " " + a_call);
}

void RecordingAudioBackend::Channel::SetClip(AudioClipId a_clip) {
  m_Clip = a_clip;
  m_Playing = false;
  m_Position = 0;
  Log("clip " + ClipName(a_clip));
}

void RecordingAudioBackend::Channel::SetLoop(bool a_loop) {
  if (a_loop == m_Loop) return;
  m_Loop = a_loop;
  Log(a_loop ? "loop on" : "loop off");
}

void RecordingAudioBackend::Channel::SetVolume(float a_volume) {
  if (a_volume == m_Volume) return;  // set every frame; only changes are news
  m_Volume = a_volume;
  std::ostringstream s;
  s << "volume " << a_volume;
  Log(s.str());
}

void RecordingAudioBackend::Channel::Play() {
  m_Playing = true;
  m_Position = 0;
  Log("play " + ClipName(m_Clip));
}

void RecordingAudioBackend::Channel::Stop() {
  m_Playing = false;
  m_Position = 0;
  Log("stop");
}
