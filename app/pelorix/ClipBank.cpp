/*
 * Serves clips from two maps and a request queue, all guarded by m_Mutex. Get and Length look in
 * their map and, on a miss, queue the clip and return nothing, so the caller has to ask again
 * later. RenderNext takes one request off the queue, synthesises it with the mutex released so
 * callers are not held up, then locks again to store the result. The worker thread loops on it;
 * without a worker, RenderQueued does.
 */
#include "ClipBank.h"

#include <algorithm>
#include <cmath>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "sound/synth/SoundSynth.h"

namespace {

// The clip's length, and its samples when a_samples is set.
std::unique_ptr<ClipBank::Clip> Render(AudioClipId a_id, bool a_samples, float& a_seconds) {
  const Pcm pcm = a_id.kind == AudioClipId::eKind::Bgm ? SoundSynth::RenderBgm(static_cast<SoundID::BGM>(a_id.id))
                                                       : SoundSynth::RenderSe(static_cast<SoundID::SE>(a_id.id));
  a_seconds = static_cast<float>(pcm.Seconds());
  if (!a_samples) return nullptr;
  auto clip = std::make_unique<ClipBank::Clip>();
  clip->seconds = a_seconds;
  clip->samples.resize(pcm.m_Samples.size());
  std::transform(pcm.m_Samples.begin(), pcm.m_Samples.end(), clip->samples.begin(), [](float s) {
    // The clamp keeps a loud sample within 16 bits: 1.5 becomes 32767, and -1.0 becomes -32767.
    return static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
  });
  return clip;
}

}  // namespace

ClipBank::ClipBank() {
#if !defined(__EMSCRIPTEN__)
  m_Worker = std::thread([this] { Work(); });
#endif
}

ClipBank::~ClipBank() {
  if (!m_Worker.joinable()) return;
  {
    std::lock_guard lock(m_Mutex);
    // Set under the mutex, so the worker cannot miss it between testing its wait condition and
    // going to sleep. Requests still queued are dropped, but a render under way finishes before
    // the join returns.
    m_Stop = true;
  }
  m_Wake.notify_all();
  m_Worker.join();
}

void ClipBank::RenderQueued() {
  if (m_Worker.joinable()) return;
  while (RenderNext(false)) {
  }
}

const ClipBank::Clip* ClipBank::Get(AudioClipId a_id) {
  if (a_id.kind == AudioClipId::eKind::None) return nullptr;
  std::lock_guard lock(m_Mutex);
  if (auto it = m_Clips.find(KeyOf(a_id)); it != m_Clips.end()) return it->second.get();
  Queue(a_id, true, true);
  return nullptr;
}

std::optional<float> ClipBank::Length(AudioClipId a_id) {
  if (a_id.kind == AudioClipId::eKind::None) return std::nullopt;
  std::lock_guard lock(m_Mutex);
  if (auto it = m_Seconds.find(KeyOf(a_id)); it != m_Seconds.end()) return it->second;
  Queue(a_id, false, true);
  return std::nullopt;
}

void ClipBank::RenderEffectsAhead(bool a_samples) {
  std::lock_guard lock(m_Mutex);
  for (int i = 0; i < SoundID::kSeCount; ++i) {
    const Key key = KeyOf(AudioClipId::Se(static_cast<SoundID::SE>(i)));
    if (!(a_samples ? m_Clips.count(key) : m_Seconds.count(key)))
      Queue(AudioClipId::Se(static_cast<SoundID::SE>(i)), a_samples, false);
  }
}

void ClipBank::Queue(AudioClipId a_id, bool a_samples, bool a_first) {
  auto queued = std::find_if(m_Queue.begin(), m_Queue.end(), [&](const Request& r) { return r.id == a_id; });
  if (queued != m_Queue.end()) {
    a_samples = a_samples || queued->samples;
    // A request from RenderEffectsAhead leaves a queued clip where it stands, so it never pushes
    // back one a caller is waiting for.
    if (!a_first || queued == m_Queue.begin()) {
      queued->samples = a_samples;
      return;
    }
    m_Queue.erase(queued);
  }
  if (a_first) m_Queue.push_front({a_id, a_samples});
  else m_Queue.push_back({a_id, a_samples});
  m_Wake.notify_all();
}

void ClipBank::Work() {
  while (RenderNext(true)) {
  }
}

bool ClipBank::RenderNext(bool a_wait) {
  Request request;
  {
    std::unique_lock lock(m_Mutex);
    if (a_wait) m_Wake.wait(lock, [&] { return m_Stop || !m_Queue.empty(); });
    if (m_Stop || m_Queue.empty()) return false;
    request = m_Queue.front();
    m_Queue.pop_front();
    const Key key = KeyOf(request.id);
    // A clip being rendered is in neither the queue nor the maps, so asking for it again queues it
    // twice; the repeat is dropped here. True only tells the loop to go on.
    if (request.samples ? m_Clips.count(key) > 0 : m_Seconds.count(key) > 0) return true;
  }
  const AudioClipId id = request.id;
  float seconds = 0;
  std::unique_ptr<Clip> clip = Render(id, request.samples, seconds);
  {
    std::lock_guard lock(m_Mutex);
    m_Seconds.emplace(KeyOf(id), seconds);
    // emplace never replaces an entry, so pointers handed out by Get stay valid.
    if (clip) m_Clips.emplace(KeyOf(id), std::move(clip));
  }
#if defined(__GLIBC__)
  // The synthesiser's scratch is several times the clip's size; give it
  // back rather than keep it for the whole run.
  malloc_trim(0);
#endif
  return true;
}
