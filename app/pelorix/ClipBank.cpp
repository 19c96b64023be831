#include "ClipBank.h"

#include <algorithm>
#include <cmath>

#include "sound/synth/SoundSynth.h"

ClipBank::ClipBank(bool a_keepSamples) : m_KeepSamples(a_keepSamples) {
  for (int i = 0; i < SoundID::kSeCount; ++i) m_Queue.push_back(AudioClipId::Se(static_cast<SoundID::SE>(i)));
  m_Worker = std::thread([this] { Work(); });
}

ClipBank::~ClipBank() {
  {
    std::lock_guard lock(m_Mutex);
    m_Stop = true;
  }
  m_Wake.notify_all();
  m_Worker.join();
}

const ClipBank::Clip* ClipBank::Get(AudioClipId a_id) {
  if (a_id.kind == AudioClipId::eKind::None) return nullptr;
  std::lock_guard lock(m_Mutex);
  if (auto it = m_Ready.find(KeyOf(a_id)); it != m_Ready.end()) return it->second.get();
  auto queued = std::find(m_Queue.begin(), m_Queue.end(), a_id);
  if (queued != m_Queue.begin()) {
    if (queued != m_Queue.end()) m_Queue.erase(queued);
    m_Queue.push_front(a_id);
    m_Wake.notify_all();
  }
  return nullptr;
}

float ClipBank::Length(AudioClipId a_id) {
  const Clip* clip = Get(a_id);
  return clip ? clip->seconds : 0.0f;
}

void ClipBank::Work() {
  while (true) {
    AudioClipId id;
    {
      std::unique_lock lock(m_Mutex);
      m_Wake.wait(lock, [&] { return m_Stop || !m_Queue.empty(); });
      if (m_Stop) return;
      id = m_Queue.front();
      m_Queue.pop_front();
      if (m_Ready.count(KeyOf(id))) continue;
    }
    const Pcm pcm = id.kind == AudioClipId::eKind::Bgm ? SoundSynth::RenderBgm(static_cast<SoundID::BGM>(id.id))
                                                       : SoundSynth::RenderSe(static_cast<SoundID::SE>(id.id));
    auto clip = std::make_unique<Clip>();
    clip->seconds = static_cast<float>(pcm.Seconds());
    if (m_KeepSamples) {
      clip->samples.resize(pcm.m_Samples.size());
      std::transform(pcm.m_Samples.begin(), pcm.m_Samples.end(), clip->samples.begin(), [](float s) {
        return static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
      });
    }
    std::lock_guard lock(m_Mutex);
    m_Ready.emplace(KeyOf(id), std::move(clip));
  }
}
