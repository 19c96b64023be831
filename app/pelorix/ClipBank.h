#pragma once
// Every music track and effect, rendered by the synthesiser on a worker thread
// so start-up never waits for sound (in a page, which has no threads, by
// RenderQueued once a frame). A clip is rendered when first asked for,
// ahead of anything else still queued, and its samples are kept only when it
// is to be heard: a channel nobody hears needs no more than its length. The
// effects can be rendered ahead all at once (they are short), so the first
// tap of each sounds in time. Samples are 16-bit mono at the synthesiser's
// rate.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "sound/AudioBackend.h"

class ClipBank {
 public:
  struct Clip {
    std::vector<int16_t> samples;
    float seconds = 0;
  };

  ClipBank();
  ~ClipBank();
  ClipBank(const ClipBank&) = delete;
  ClipBank& operator=(const ClipBank&) = delete;

  // The clip with its samples once they are rendered, else null, and it is
  // queued first in line. A ready clip never changes or moves, so the pointer
  // stays good.
  const Clip* Get(AudioClipId a_id);
  // Seconds once the clip has been rendered, with or without its samples;
  // else nothing, and it is queued first in line.
  std::optional<float> Length(AudioClipId a_id);
  // Queues every effect behind what is already asked for, with its samples
  // or for its length alone.
  void RenderEffectsAhead(bool a_samples);
  // Without a worker thread: renders everything queued so far, here and now.
  // With one, it does nothing.
  void RenderQueued();

 private:
  using Key = std::pair<int, int>;
  static Key KeyOf(AudioClipId a_id) { return {static_cast<int>(a_id.kind), a_id.id}; }
  struct Request {
    AudioClipId id;
    bool samples = false;
  };
  // Puts a_id first in line, or last when a_first is false; a request for
  // the length alone is widened when the samples are wanted. Called locked.
  void Queue(AudioClipId a_id, bool a_samples, bool a_first);
  void Work();
  // Renders the request first in line, waiting for one when a_wait is set;
  // false once stopped or, without a_wait, when nothing is queued.
  bool RenderNext(bool a_wait);

  std::mutex m_Mutex;
  std::condition_variable m_Wake;
  std::deque<Request> m_Queue;
  std::map<Key, float> m_Seconds;
  std::map<Key, std::unique_ptr<Clip>> m_Clips;
  bool m_Stop = false;
  std::thread m_Worker;
};
