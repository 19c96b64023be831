/*
 * Plays an element's animation states: time accumulates, each track is sampled at that time, and
 * the result is written into the layout or component fields of the element it names. Advance moves
 * the clock and calls Apply, which finds the elements through ResolveTargets and the values
 * through Sample. The state data is shared and const, so a player keeps just its own index, time
 * and settled flag, plus a cache of targets. Once a state that plays once has settled, Advance
 * does nothing until Play starts a state again.
 */
#include "engine/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/Element.h"

namespace engine {

int AnimTrack::Width(eAnimProperty a_property) {
  switch (a_property) {
    case eAnimProperty::Position:
    case eAnimProperty::Scale:
      return 2;
    case eAnimProperty::Color:
      return 4;
    default:
      return 1;
  }
}

Animator::Animator(std::shared_ptr<const std::vector<AnimState>> a_states)
    : m_States(std::move(a_states)) {
  // With no states the index stays at -1, which the playing and querying methods treat as nothing
  // to play.
  if (m_States && !m_States->empty()) m_Current = 0;
}

bool Animator::Play(const std::string& a_name) {
  for (size_t i = 0; i < m_States->size(); ++i) {
    if ((*m_States)[i].name == a_name) {
      m_Current = static_cast<int>(i);
      // Playing the state that is already current restarts it. The new pose shows at the next
      // Advance or Apply, not here.
      m_Time = 0;
      m_Settled = false;
      return true;
    }
  }
  return false;
}

bool Animator::HasState(const std::string& a_name) const {
  return std::any_of(m_States->begin(), m_States->end(),
                     [&](const AnimState& s) { return s.name == a_name; });
}

const std::string& Animator::CurrentState() const {
  static const std::string kNone;
  return m_Current < 0 ? kNone : (*m_States)[m_Current].name;
}

float Animator::NormalizedTime() const {
  if (m_Current < 0) return 1;
  const float len = (*m_States)[m_Current].length;
  // A state without length counts as ended at once. The time is not wrapped here: a loop of length
  // 2 at time 5 gives 2.5.
  return len > 0 ? m_Time / len : 1;
}

void Animator::Advance(Element& a_owner, float a_dt) {
  if (m_Current < 0 || m_Settled) return;
  m_Time += a_dt * speed;
  // The pose is applied before the settled test, so a step that overshoots the end still writes
  // the last keys once: with length 1, a step from 0.98 to 1.03 lands past them.
  Apply(a_owner);
  const AnimState& state = (*m_States)[m_Current];
  if (!state.loop && m_Time >= state.length) m_Settled = true;
}

namespace {

// Follows the path one child name at a time, the first match winning among equal names. An empty
// path gives the owner, and a missing child ends the walk with null.
Element* Resolve(Element& a_owner, const std::string& a_path) {
  Element* e = &a_owner;
  size_t start = 0;
  while (e && start < a_path.size()) {
    size_t end = a_path.find('/', start);
    if (end == std::string::npos) end = a_path.size();
    const std::string_view part(a_path.data() + start, end - start);
    Element* next = nullptr;
    for (const auto& c : e->children())
      if (c->name() == part) {
        next = c.get();
        break;
      }
    e = next;
    start = end + 1;
  }
  return e;
}

// The track's value at time t: keys are held before the first and after the
// last, and joined linearly in between.
void Sample(const AnimTrack& a_track, float a_t, float* a_out) {
  const int w = AnimTrack::Width(a_track.property);
  const auto& k = a_track.keys;
  if (a_t <= k.front().time) {
    std::copy_n(k.front().value, w, a_out);
    return;
  }
  if (a_t >= k.back().time) {
    std::copy_n(k.back().value, w, a_out);
    return;
  }
  // The two returns above leave a_t strictly between the first and last key times, so hi is
  // neither the first key nor the end and hi - 1 exists. With keys at 0, 1 and 3, a time of 1
  // gives the pair 1 and 3 with f = 0.
  auto hi = std::upper_bound(k.begin(), k.end(), a_t,
                             [](float t, const AnimKey& key) { return t < key.time; });
  auto lo = hi - 1;
  const float span = hi->time - lo->time;
  const float f = span > 0 ? (a_t - lo->time) / span : 1;
  for (int i = 0; i < w; ++i) a_out[i] = Lerp(lo->value[i], hi->value[i], f);
  if (a_track.property == eAnimProperty::Active) a_out[0] = lo->value[0];  // steps, not fades
}

}  // namespace

void Animator::ResolveTargets(Element& a_owner) const {
  // The targets are raw pointers, usable just as long as the tree version stands still; destroying
  // an element raises it, so a stale pointer is looked up again before use.
  if (m_TargetsState == m_Current && m_TargetsTree == Element::TreeVersion() && m_TargetsOwner == &a_owner) return;
  const AnimState& state = (*m_States)[m_Current];
  m_Targets.clear();
  for (const AnimTrack& track : state.tracks) m_Targets.push_back(Resolve(a_owner, track.path));
  m_TargetsState = m_Current;
  m_TargetsTree = Element::TreeVersion();
  m_TargetsOwner = &a_owner;
}

void Animator::Apply(Element& a_owner) const {
  if (m_Current < 0) return;
  const AnimState& state = (*m_States)[m_Current];
  float t = m_Time;
  // Only the sampling time wraps, not m_Time: length 2 at time 5 samples at 1.
  if (state.loop && state.length > 0) t = std::fmod(m_Time, state.length);
  ResolveTargets(a_owner);
  for (size_t i = 0; i < state.tracks.size(); ++i) {
    const AnimTrack& track = state.tracks[i];
    // Sample reads the first and last key without checking, so a track without keys must stop
    // here.
    if (track.keys.empty()) continue;
    Element* target = m_Targets[i];
    if (!target) continue;
    float v[4];
    Sample(track, t, v);
    switch (track.property) {
      case eAnimProperty::Position:
        target->localPosition = {v[0], v[1]};
        break;
      case eAnimProperty::Scale:
        target->localScale = {v[0], v[1]};
        break;
      case eAnimProperty::Alpha:
        target->alpha = v[0];
        break;
      case eAnimProperty::Rotation:
        target->rotation = v[0];
        break;
      case eAnimProperty::Fill:
        if (Image* img = target->image()) img->fillAmount = v[0];
        break;
      case eAnimProperty::Color:
        if (Image* img = target->image()) img->color = {v[0], v[1], v[2], v[3]};
        else if (Text* txt = target->text()) txt->color = {v[0], v[1], v[2], v[3]};
        break;
      case eAnimProperty::Active:
        target->SetActive(v[0] >= 0.5f);
        break;
    }
  }
}

}  // namespace engine
