/*
 * Maintains the element tree and derives world-space values from it. Children are owned by their
 * parent and point back to it with a raw pointer, so each change of the tree has to keep the child
 * list, that pointer, the actor counts of the ancestors and the tree version in step. World
 * position, scale, rotation and alpha are not stored: each call walks up the parents, so a changed
 * local value shows at once.
 */
#include "engine/Element.h"

#include <algorithm>
#include <cmath>

#include "engine/DestroyQueue.h"

namespace engine {

// The constructor is private, which std::make_shared cannot reach, hence the plain new.
std::shared_ptr<Element> Element::Create(std::string a_name) {
  return std::shared_ptr<Element>(new Element(std::move(a_name)));
}

Element::~Element() {
  // A child that someone else still owns lives on as the root of its own tree.
  for (auto& c : m_Children) c->m_Parent = nullptr;
  // Someone may still hold a behaviour; it must not point at a freed element.
  for (auto& b : m_Behaviours) b->m_Element = nullptr;
  ++s_TreeVersion;
}

Element* Element::AddChild(std::shared_ptr<Element> a_child) {
  if (!a_child || a_child.get() == this) return nullptr;
  if (a_child->m_Parent) {
    auto keep = a_child;  // the old parent's vector may hold the last owner
    a_child->Detach();
    a_child = std::move(keep);
  }
  a_child->m_Parent = this;
  m_Children.push_back(a_child);
  // The child's whole subtree joins the count: one holding 3 actors adds 3 here and to each
  // ancestor. Adding an element to the parent it already has moves it to the end of the list.
  CountActors(a_child->m_ActorsBelow);
  ++s_TreeVersion;
  return m_Children.back().get();
}

void Element::SetParent(Element* a_parent) {
  if (a_parent == m_Parent) return;
  // The parent may hold the last owning reference, so this one keeps the element alive through the
  // move.
  auto self = shared_from_this();
  if (a_parent)
    a_parent->AddChild(self);
  else
    Detach();
}

std::shared_ptr<Element> Element::Detach() {
  auto self = shared_from_this();
  if (m_Parent) {
    auto& siblings = m_Parent->m_Children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), self), siblings.end());
    // Counting starts at the old parent, so it has to happen before m_Parent is cleared; the
    // detached subtree keeps its own count.
    m_Parent->CountActors(-m_ActorsBelow);
    m_Parent = nullptr;
    ++s_TreeVersion;
  }
  return self;
}

void Element::SetAsLastSibling() {
  if (!m_Parent) return;
  auto self = shared_from_this();
  auto& siblings = m_Parent->m_Children;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), self), siblings.end());
  siblings.push_back(self);
  ++s_TreeVersion;
}

Element* Element::root() {
  Element* e = this;
  while (e->m_Parent) e = e->m_Parent;
  return e;
}

bool Element::activeInHierarchy() const {
  for (const Element* e = this; e; e = e->m_Parent)
    if (!e->m_Active) return false;
  return true;
}

bool Element::ActiveInPass(uint64_t a_pass) const {
  if (m_ActivePass != a_pass) {
    // The recursion stores an answer in each ancestor it asks, so siblings later in the same pass
    // stop at their parent.
    m_ActiveInPass = m_Active && (!m_Parent || m_Parent->ActiveInPass(a_pass));
    m_ActivePass = a_pass;
  }
  return m_ActiveInPass;
}

namespace {

// The point of a parent's rectangle that a child's anchor names, relative to
// the parent's pivot, in the parent's local units.
Vec2 AnchorOffset(const Element& a_parent, Vec2 a_anchor) {
  // In a parent 200 wide with its pivot at 0.5, an anchor x of 1 gives 100, the right edge.
  return {(a_anchor.x - a_parent.pivot.x) * a_parent.size.x,
          (a_anchor.y - a_parent.pivot.y) * a_parent.size.y};
}

Vec2 Rotate(Vec2 v, float degrees) {
  if (degrees == 0) return v;
  const float r = degrees * 3.14159265358979f / 180.0f;
  const float c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace

Vec2 Element::WorldPosition() const {
  if (!m_Parent) return localPosition;
  Vec2 local = AnchorOffset(*m_Parent, anchor) + localPosition;
  // The offset is in the parent's local units, so it is scaled first, then turned, and then added
  // to the parent's world position.
  Vec2 scaled = Rotate(local * m_Parent->WorldScale(), m_Parent->WorldRotation());
  return m_Parent->WorldPosition() + scaled;
}

Vec2 Element::WorldScale() const {
  Vec2 s = localScale;
  for (const Element* e = m_Parent; e; e = e->m_Parent) s = s * e->localScale;
  return s;
}

float Element::WorldRotation() const {
  float r = 0;
  for (const Element* e = this; e; e = e->m_Parent) r += e->rotation;
  return r;
}

float Element::WorldAlpha() const {
  float a = 1;
  for (const Element* e = this; e; e = e->m_Parent) a *= e->alpha;
  return a;
}

void Element::SetWorldPosition(Vec2 a_world) {
  if (!m_Parent) {
    localPosition = a_world;
    return;
  }
  // Undoes the steps of WorldPosition in reverse order: shift, turn, scale, anchor. An axis the
  // parents scale to 0 has no inverse and takes 0.
  Vec2 rel = Rotate(a_world - m_Parent->WorldPosition(), -m_Parent->WorldRotation());
  Vec2 ps = m_Parent->WorldScale();
  rel = {ps.x != 0 ? rel.x / ps.x : 0, ps.y != 0 ? rel.y / ps.y : 0};
  localPosition = rel - AnchorOffset(*m_Parent, anchor);
}

Rect Element::WorldRect() const {
  Vec2 p = WorldPosition();
  Vec2 s = WorldScale();
  // A mirrored element, with a negative scale, still gets a positive width and height.
  float w = size.x * std::fabs(s.x), h = size.y * std::fabs(s.y);
  return {p.x - pivot.x * w, p.y - pivot.y * h, w, h};
}

void Element::CountActors(int32_t a_change) {
  if (a_change == 0) return;
  for (Element* e = this; e; e = e->m_Parent) e->m_ActorsBelow += a_change;
}

Animator& Element::SetAnimator(std::shared_ptr<const std::vector<AnimState>> a_states) {
  // Asked before the player is set, so that replacing one, or adding it beside behaviours, does
  // not count the element twice.
  const bool wasActor = IsActor();
  m_Animator = std::make_unique<Animator>(std::move(a_states));
  if (!wasActor) CountActors(1);
  ++s_TreeVersion;
  return *m_Animator;
}

void Element::Destroy(float a_delay) {
  // The element stays in the tree and usable until the queue removes it.
  DestroyQueue::Add(this, a_delay);
  m_DestroyPending = true;
}

}  // namespace engine
