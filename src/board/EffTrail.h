#pragma once
// A trail from an erased panel to the enemy. The panel action shows the damage
// when the first trail has hit and ends when no trail is left.

#include <cstdint>

#include "engine/Behaviour.h"

class EffTrail : public engine::Behaviour {
 public:
  // Trails alive now.
  static inline int32_t m_EffectCnt = 0;
  // A trail has hit, or none is flying: the damage may show.
  static inline bool m_EffectDead = true;
};
