#pragma once
// Every music track and effect, rendered by the synthesiser on a worker thread
// so start-up never waits for sound. Effects are all made at once (they are
// short); a music track is made when first asked for, ahead of the effects
// still queued. Samples are 16-bit mono at the synthesiser's rate.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "sound/AudioBackend.h"

class ClipBank {
 public:
  struct Clip {
    std::vector<int16_t> samples;
    float seconds = 0;
  };

  // a_keepSamples false keeps only the lengths (a silent output needs no more).
  explicit ClipBank(bool a_keepSamples);
  ~ClipBank();
  ClipBank(const ClipBank&) = delete;
  ClipBank& operator=(const ClipBank&) = delete;

  // The clip once it is rendered, else null, and it is queued first in line.
  // A ready clip never changes or moves, so the pointer stays good.
  const Clip* Get(AudioClipId a_id);
  // Seconds, or 0 while the clip is not rendered yet.
  float Length(AudioClipId a_id);

 private:
  using Key = std::pair<int, int>;
  static Key KeyOf(AudioClipId a_id) { return {static_cast<int>(a_id.kind), a_id.id}; }
  void Work();

  const bool m_KeepSamples;
  std::mutex m_Mutex;
  std::condition_variable m_Wake;
  std::deque<AudioClipId> m_Queue;
  std::map<Key, std::unique_ptr<Clip>> m_Ready;
  bool m_Stop = false;
  std::thread m_Worker;
};
