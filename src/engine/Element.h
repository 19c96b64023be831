#pragma once
// A named view element: ordered children, an active flag, a local layout and
// optional components. Parents own their children; everything else refers to
// elements through ElementRef, which reads as empty once the element is gone.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Animation.h"
#include "engine/Behaviour.h"
#include "engine/Components.h"
#include "engine/Math.h"
#include "engine/WeakRef.h"

namespace engine {

class Element : public std::enable_shared_from_this<Element> {
 public:
  static std::shared_ptr<Element> Create(std::string a_name = {});
  ~Element();
  Element(const Element&) = delete;
  Element& operator=(const Element&) = delete;

  const std::string& name() const { return m_Name; }
  // A new name is a change of the tree's shape to whoever finds elements by name.
  void SetName(std::string a_name) {
    m_Name = std::move(a_name);
    ++s_TreeVersion;
  }

  // ---- tree
  Element* parent() const { return m_Parent; }
  const std::vector<std::shared_ptr<Element>>& children() const { return m_Children; }
  size_t childCount() const { return m_Children.size(); }
  Element* child(size_t a_index) const { return m_Children[a_index].get(); }
  // Appends a child (taking it from its old parent), keeping its local layout.
  Element* AddChild(std::shared_ptr<Element> a_child);
  // Moves this element under a_parent, keeping its local layout.
  void SetParent(Element* a_parent);
  // Takes this element out of its parent; the result owns it.
  std::shared_ptr<Element> Detach();
  void SetAsLastSibling();
  // The root of the tree this element is in.
  Element* root();

  // ---- visibility
  bool activeSelf() const { return m_Active; }
  bool activeInHierarchy() const;
  // activeInHierarchy, remembered for one pass (a_pass, never 0) during which
  // nothing is shown or hidden and the tree keeps its shape: elements of a
  // pass share their ancestors' answers.
  bool ActiveInPass(uint64_t a_pass) const;
  void SetActive(bool a_active) {
    if (m_Active == a_active) return;
    m_Active = a_active;
    ++s_ActiveVersion;
  }
  // Changes whenever any element is shown or hidden.
  static uint64_t ActiveVersion() { return s_ActiveVersion; }

  // ---- layout: the local position is the offset of this element's pivot from
  // its anchor point in the parent's rectangle (the parent's centre by default).
  Vec2 localPosition;
  Vec2 localScale{1, 1};
  Vec2 size;
  Vec2 anchor{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  float rotation = 0;  // degrees, counter-clockwise
  float alpha = 1;     // multiplies the alpha of this element and its subtree
  // Children are seen, and reached by the pointer, only inside this element's
  // rectangle (a board's mask hides the panels that slide past its edge).
  bool clipChildren = false;

  Vec2 WorldPosition() const;
  Vec2 WorldScale() const;
  float WorldAlpha() const;
  // Degrees, the sum of this element's turn and all its parents'.
  float WorldRotation() const;
  void SetWorldPosition(Vec2 a_world);
  // The element's rectangle in canvas units (rotation ignored).
  Rect WorldRect() const;

  // ---- components
  Text* text() { return m_Text ? &*m_Text : nullptr; }
  Image* image() { return m_Image ? &*m_Image : nullptr; }
  RawImage* rawImage() { return m_RawImage ? &*m_RawImage : nullptr; }
  Button* button() { return m_Button ? &*m_Button : nullptr; }
  Animator* animator() { return m_Animator.get(); }
  const Text* text() const { return m_Text ? &*m_Text : nullptr; }
  const Image* image() const { return m_Image ? &*m_Image : nullptr; }
  const RawImage* rawImage() const { return m_RawImage ? &*m_RawImage : nullptr; }
  const Button* button() const { return m_Button ? &*m_Button : nullptr; }
  const Animator* animator() const { return m_Animator.get(); }
  Text& AddText() { return m_Text.emplace(); }
  Image& AddImage() { return m_Image.emplace(); }
  RawImage& AddRawImage() { return m_RawImage.emplace(); }
  Button& AddButton() { return m_Button.emplace(); }
  Animator& SetAnimator(std::shared_ptr<const std::vector<AnimState>> a_states);

  // ---- behaviours
  template <class T, class... Args>
  std::shared_ptr<T> AddBehaviour(Args&&... a_args) {
    auto b = std::make_shared<T>(std::forward<Args>(a_args)...);
    b->m_Element = this;
    const bool wasActor = IsActor();
    m_Behaviours.push_back(b);
    if (!wasActor) CountActors(1);
    ++s_TreeVersion;
    return b;
  }
  template <class T>
  std::shared_ptr<T> GetBehaviour() const {
    for (const auto& b : m_Behaviours)
      if (auto t = std::dynamic_pointer_cast<T>(b)) return t;
    return nullptr;
  }
  const std::vector<std::shared_ptr<Behaviour>>& behaviours() const { return m_Behaviours; }

  // ---- destruction: deferred to the end of the frame (or a_delay seconds of
  // frame time later), so nothing disappears while the tree is being walked.
  void Destroy(float a_delay = 0);
  bool IsDestroyPending() const { return m_DestroyPending; }

  // Changes whenever an element is added, moved, removed, renamed or given a
  // behaviour or an animation player, so the scene knows when to look at the
  // tree again.
  static uint64_t TreeVersion() { return s_TreeVersion; }

 private:
  explicit Element(std::string a_name) : m_Name(std::move(a_name)) {}
  friend class Scene;

  // An actor carries behaviours or an animation player: what the scene steps.
  bool IsActor() const { return !m_Behaviours.empty() || m_Animator; }
  // Adds a_change to the actors counted in this subtree and every subtree above.
  void CountActors(int32_t a_change);

  std::string m_Name;
  Element* m_Parent = nullptr;
  std::vector<std::shared_ptr<Element>> m_Children;
  bool m_Active = true;
  bool m_DestroyPending = false;
  mutable uint64_t m_ActivePass = 0;
  mutable bool m_ActiveInPass = false;
  // The actors in this subtree, this element included: the scene gathers its
  // actors without entering the subtrees that have none.
  int32_t m_ActorsBelow = 0;

  std::optional<Text> m_Text;
  std::optional<Image> m_Image;
  std::optional<RawImage> m_RawImage;
  std::optional<Button> m_Button;
  std::unique_ptr<Animator> m_Animator;
  std::vector<std::shared_ptr<Behaviour>> m_Behaviours;
  static inline uint64_t s_TreeVersion = 0;
  static inline uint64_t s_ActiveVersion = 0;
};

using ElementPtr = std::shared_ptr<Element>;

// A weak reference to an element: empty once the element has been destroyed.
class ElementRef : public WeakRef<Element> {
 public:
  ElementRef() = default;
  ElementRef(Element* a_element)  // NOLINT: implicit on purpose
      : WeakRef(a_element ? a_element->weak_from_this() : std::weak_ptr<Element>()) {}
  ElementRef(const ElementPtr& a_element) : WeakRef(a_element) {}  // NOLINT
};

}  // namespace engine
