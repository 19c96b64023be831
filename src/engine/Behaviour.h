#pragma once
// A game behaviour attached to an element: the per-frame scripts of windows,
// screens and widgets. The scene calls Start once before the first Update, and
// Update once per frame while the element is active in the tree.

#include <limits>
#include <memory>

#include "engine/WeakRef.h"

namespace engine {

class Element;

class Behaviour {
 public:
  virtual ~Behaviour() = default;

  Element* element() const { return m_Element; }
  bool enabled = true;

  virtual void Start() {}
  // A behaviour that keeps this one has nothing to do from frame to frame.
  virtual void Update() { m_UpdatesNothing = true; }

  // Seconds of game time, from the end of this frame, until this behaviour
  // next has something to do: 0 for the next frame, kNoWake while only input
  // (or another element acting) can give it work. A driver may sleep that long
  // instead of running frames that change nothing. By default a behaviour with
  // an Update of its own keeps the game awake, which is right for anything
  // that acts every frame; one without never asks (known after its first frame).
  static constexpr float kNoWake = std::numeric_limits<float>::infinity();
  virtual float WakeAfter() const { return m_UpdatesNothing ? kNoWake : 0; }

 private:
  friend class Element;
  friend class Scene;
  Element* m_Element = nullptr;
  bool m_Started = false;
  bool m_UpdatesNothing = false;
};

// A reference to a behaviour: empty once its element is gone.
template <class T>
using BehaviourRef = WeakRef<T>;

}  // namespace engine
