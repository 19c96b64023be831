#pragma once
// Animation states of an element: each state has a length and tracks that move,
// scale, fade, turn, fill, tint or show descendants over that length. Time is
// the frame's scaled time, so a state takes as long at 12 frames per second as
// at 60.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Element;

enum class eAnimProperty { Position, Scale, Alpha, Rotation, Fill, Color, Active };

// Values of one key: 1 to 4 floats depending on the property.
struct AnimKey {
  float time = 0;
  float value[4] = {0, 0, 0, 0};
};

struct AnimTrack {
  std::string path;  // "/"-separated child names below the animated element; "" is itself
  eAnimProperty property = eAnimProperty::Position;
  std::vector<AnimKey> keys;  // in increasing time

  // Number of floats a key of this property carries.
  static int Width(eAnimProperty a_property);
};

struct AnimState {
  std::string name;
  float length = 1;  // seconds
  bool loop = false;
  std::vector<AnimTrack> tracks;
};

// The animation player of one element.
class Animator {
 public:
  explicit Animator(std::shared_ptr<const std::vector<AnimState>> a_states);

  // Plays the named state from its start; an unknown name keeps the current one.
  bool Play(const std::string& a_name);
  bool HasState(const std::string& a_name) const;
  const std::string& CurrentState() const;
  // 0 at the start of the state, 1 at its end; keeps growing while a looping
  // state repeats. A state has ended once this is at least 1.
  float NormalizedTime() const;
  float speed = 1;

  // A state that plays once has reached its end and holds its last pose.
  bool IsSettled() const { return m_Settled; }
  // Advances by a_dt seconds and applies the tracks to a_owner's subtree.
  void Advance(Element& a_owner, float a_dt);
  // Applies the current state at the current time without advancing.
  void Apply(Element& a_owner) const;

  const std::vector<AnimState>& States() const { return *m_States; }

 private:
  // The element each track of the current state moves, found by its path
  // again only when the state or the tree's shape has changed.
  void ResolveTargets(Element& a_owner) const;

  std::shared_ptr<const std::vector<AnimState>> m_States;
  int m_Current = -1;
  float m_Time = 0;
  // A state that plays once has applied its last pose and holds it; most of
  // the screen rests like this, so it costs nothing per frame.
  bool m_Settled = false;
  mutable std::vector<Element*> m_Targets;
  mutable uint64_t m_TargetsTree = ~uint64_t{0};
  mutable int m_TargetsState = -1;
  mutable const Element* m_TargetsOwner = nullptr;
};

}  // namespace engine
