#include "engine/Scene.h"

#include <algorithm>

#include "engine/DestroyQueue.h"
#include "engine/Time.h"

namespace engine {

namespace {
// The scene constructed last. Destroying an older one leaves this alone.
Scene* g_Current = nullptr;
}

Scene::Scene() : m_Root(Element::Create("Scene")), m_Persistent(Element::Create("DontDestroyOnLoad")) {
  g_Current = this;
}

Scene::~Scene() {
  if (g_Current == this) g_Current = nullptr;
  DestroyQueue::Reset();
}

Scene* Scene::Current() { return g_Current; }

// Takes the whole top-level branch along: for an element at Scene/Game/footer it is Game that goes
// under the persistent root.
void Scene::DontDestroyOnLoad(Element* a_element) {
  if (!a_element) return;
  Element* top = a_element;
  while (top->parent() && top->parent() != m_Root.get() && top->parent() != m_Persistent.get())
    top = top->parent();
  m_Persistent->AddChild(top->shared_from_this());
}

void Scene::GatherActors(Element& a_element) {
  if (a_element.m_ActorsBelow == 0) return;
  if (a_element.IsActor()) m_Actors.push_back(&a_element);
  if (a_element.animator()) m_Animated.push_back(&a_element);
  for (size_t i = 0; i < a_element.childCount(); ++i) GatherActors(*a_element.child(i));
}

void Scene::RefreshActors() {
  if (m_ActorsVersion == Element::TreeVersion()) return;
  m_Actors.clear();
  m_Animated.clear();
  GatherActors(*m_Persistent);
  GatherActors(*m_Root);
  m_ActorsVersion = Element::TreeVersion();
}

uint64_t Scene::Pass() {
  static uint64_t s_Pass = 0;
  static uint64_t s_TreeVersion = ~uint64_t{0};
  static uint64_t s_ActiveVersion = ~uint64_t{0};
  if (s_TreeVersion != Element::TreeVersion() || s_ActiveVersion != Element::ActiveVersion()) {
    ++s_Pass;
    s_TreeVersion = Element::TreeVersion();
    s_ActiveVersion = Element::ActiveVersion();
  }
  return s_Pass;
}

void Scene::RefreshLive(uint64_t a_pass) {
  if (m_LivePass == a_pass) return;
  m_Live.clear();
  for (Element* e : m_Actors) {
    if (!e->ActiveInPass(a_pass)) continue;
    // A behaviour without an Update of its own has nothing to do from now on.
    for (const auto& b : e->behaviours())
      if (!b->m_UpdatesNothing) m_Live.push_back(b.get());
  }
  m_LivePass = a_pass;
}

void Scene::Update() {
  m_InFrame = true;
  RefreshActors();
  // Visibility is looked up once per pass and shared down the tree; a
  // behaviour that shows or hides something sends the rest of the frame's
  // behaviours back to asking each element.
  RefreshLive(Pass());
  const uint64_t shownAtStart = Element::ActiveVersion();
  // Behaviours made during this frame start in the next one: the live list
  // is only remade at the start of a frame.
  for (Behaviour* b : m_Live) {
    Element* e = b->element();
    if (!b->enabled || !e) continue;
    if (Element::ActiveVersion() != shownAtStart && !e->activeInHierarchy()) continue;
    if (!b->m_Started) {
      b->m_Started = true;
      b->Start();
    }
    b->Update();
  }
  const float dt = Time::deltaTime();
  // Elements made by this frame's behaviours animate from this frame on.
  RefreshActors();
  const uint64_t animPass = Pass();
  const uint64_t shownBeforeAnimations = Element::ActiveVersion();
  for (Element* e : m_Animated) {
    Animator* a = e->animator();
    if (a->IsSettled()) continue;
    const bool shown = Element::ActiveVersion() == shownBeforeAnimations ? e->ActiveInPass(animPass)
                                                                          : e->activeInHierarchy();
    if (shown) a->Advance(*e, dt);
  }
  DestroyQueue::Process(dt);
  m_WentDown = false;
  m_WentUp = false;
  m_InFrame = false;
  if (!m_PendingScene.empty()) {
    std::string next;
    next.swap(m_PendingScene);
    DoLoadScene(next);
  }
}

float Scene::WakeAfter() {
  if (!m_PendingScene.empty()) return 0;
  // Pointer events between frames may have opened a window.
  RefreshActors();
  float due = DestroyQueue::NextDue();
  for (Element* e : m_Actors) {
    if (!e->activeInHierarchy()) continue;
    if (const Animator* a = e->animator(); a && !a->IsSettled()) return 0;
    for (const auto& b : e->behaviours()) {
      if (!b->enabled) continue;
      // An enabled behaviour still owed its Start needs a frame at once.
      if (!b->m_Started) return 0;
      due = std::min(due, b->WakeAfter());
      if (due <= 0) return 0;
    }
  }
  return due;
}

void Scene::RegisterScene(const std::string& a_name, Builder a_builder) {
  m_Builders[a_name] = std::move(a_builder);
}

bool Scene::LoadScene(const std::string& a_name) {
  if (!m_Builders.count(a_name)) return false;
  // A later request before the load happens replaces this one.
  m_PendingScene = a_name;
  return true;
}

bool Scene::LoadSceneNow(const std::string& a_name) {
  if (m_InFrame || !m_Builders.count(a_name)) return false;
  DoLoadScene(a_name);
  return true;
}

// The name must already be registered: both callers check, since the lookup below would otherwise
// add an empty builder and calling that throws. Persistent elements are left as they are.
void Scene::DoLoadScene(const std::string& a_name) {
  m_Pressed.reset();
  m_Hovered.reset();
  m_Root = Element::Create("Scene");
  m_SceneName = a_name;
  m_Builders[a_name](*this);
}

namespace {

// A button makes an element a target whatever its picture says. Without one an Image decides, and
// a RawImage is asked only when there is no Image.
bool IsPointerTarget(const Element& e) {
  if (e.button()) return true;
  if (const Image* img = e.image()) return img->raycastTarget;
  if (const RawImage* raw = e.rawImage()) return raw->raycastTarget;
  return false;
}

// Depth first in drawing order; the last hit found is the topmost. A clipping
// element hides the part of its subtree outside its rectangle.
void FindTopmost(Element& a_element, Vec2 a_pos, Element*& a_hit) {
  if (!a_element.activeSelf() || a_element.IsDestroyPending()) return;
  if (IsPointerTarget(a_element) && a_element.WorldAlpha() > 0 && a_element.WorldRect().Contains(a_pos))
    a_hit = &a_element;
  if (a_element.clipChildren && !a_element.WorldRect().Contains(a_pos)) return;
  for (size_t i = 0; i < a_element.childCount(); ++i) FindTopmost(*a_element.child(i), a_pos, a_hit);
}

}  // namespace

Element* Scene::HitTest(Vec2 a_pos) {
  Element* hit = nullptr;
  FindTopmost(*m_Root, a_pos, hit);
  // Searched second, so a persistent element wins over a scene element at the same spot.
  FindTopmost(*m_Persistent, a_pos, hit);
  // Only the topmost target bubbles up. A picture that takes raycasts and has no button above it
  // therefore blocks any button drawn behind it.
  for (Element* e = hit; e; e = e->parent())
    if (e->button()) return e;
  return nullptr;
}

void Scene::PointerDown(Vec2 a_pos) {
  m_PointerDown = true;
  m_WentDown = true;
  // The press position stays until the next press, so move and release handlers can compare it
  // with where the pointer is now.
  m_PointerPos = m_PressPos = a_pos;
  Element* target = HitTest(a_pos);
  m_Hovered = target;
  m_Pressed = target;
  if (target && target->button()->interactable && target->button()->onPress)
    target->button()->onPress({a_pos, m_PressPos});
}

void Scene::PointerMove(Vec2 a_pos) {
  m_PointerPos = a_pos;
  Element* hovered = m_Hovered.get();
  Element* now = HitTest(a_pos);
  if (hovered && hovered != now) {
    if (hovered->button()->interactable && hovered->button()->onExit)
      hovered->button()->onExit({a_pos, m_PressPos});
  }
  m_Hovered = now;
}

void Scene::PointerUp(Vec2 a_pos) {
  m_PointerPos = a_pos;
  m_PointerDown = false;
  m_WentUp = true;
  Element* pressed = m_Pressed.get();
  // Cleared before the handlers run, so PressedElement is already empty inside them.
  m_Pressed.reset();
  // Looked up before onRelease, so whatever that handler changes cannot alter whether this lift
  // counts as a click.
  Element* now = HitTest(a_pos);
  if (pressed) {
    // Handlers may close the window the button is on; keep it alive meanwhile.
    auto keep = pressed->shared_from_this();
    Button* b = pressed->button();
    if (b->interactable && b->onRelease) b->onRelease({a_pos, m_PressPos});
    // A click needs the lift over the element that was pressed. With clickWhenOff a button that is
    // not interactable still gets its click, though no release.
    if (now == pressed && (b->interactable || b->clickWhenOff) && b->onClick) b->onClick({a_pos, m_PressPos});
  }
  // A finger that lifts has left whatever it was over: release, click, exit.
  if (Element* hovered = m_Hovered.get()) {
    auto keep = hovered->shared_from_this();
    if (hovered->button()->interactable && hovered->button()->onExit)
      hovered->button()->onExit({a_pos, m_PressPos});
  }
  m_Hovered.reset();
}

}  // namespace engine
