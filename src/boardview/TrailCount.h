#pragma once
// The trails of one kind alive now in this game, counted by their lifetimes,
// and a flag the kind raises once its trails have landed (raised while none is
// flying): the battle flow waits on both.

#include <cstdint>

#include "core/PerGame.h"

template <class Kind>
class TrailCount {
  // Members, so that each kind has values of its own.
  struct Alive;
  struct Landed;

 public:
  static inline PerGame<Alive, int32_t> m_EffectCnt{0};
  static inline PerGame<Landed, bool> m_EffectDead{true};

 protected:
  TrailCount() { ++m_EffectCnt; }
  // Also when the trail goes with its scene: the panel action must never wait
  // on a trail that no longer exists.
  ~TrailCount() {
    if (m_EffectCnt > 0) --m_EffectCnt;
  }
  TrailCount(const TrailCount&) = delete;
  TrailCount& operator=(const TrailCount&) = delete;
};
