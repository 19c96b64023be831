#pragma once
// The running scene: the element tree, its per-frame step and the pointer.
//
// One frame, as the driver runs it:
//   Time::BeginFrame(...); pointer events (PointerDown/Move/Up); scene.Update();
// Update starts new behaviours, runs every active behaviour's Update in tree
// order, advances the animation players, then destroys what is due and loads a
// requested scene.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Element.h"

namespace engine {

class Scene {
 public:
  using Builder = std::function<void(Scene&)>;

  Scene();
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // The scene's own elements, and the elements that survive a scene load.
  Element& root() { return *m_Root; }
  Element& persistentRoot() { return *m_Persistent; }
  void DontDestroyOnLoad(Element* a_element);

  void Update();
  // Seconds of game time until the scene next needs a frame: 0 while an
  // animation plays, a behaviour acts, a scene load or a destruction is due;
  // Behaviour::kNoWake while everything only waits for input. Asked between
  // frames, after pointer events.
  float WakeAfter();

  // ---- scenes by name
  void RegisterScene(const std::string& a_name, Builder a_builder);
  // Replaces the scene's own elements at the end of the frame (the next one,
  // when called between frames), so no handler ever runs on a destroyed tree.
  // Unknown names are refused.
  bool LoadScene(const std::string& a_name);
  // The driver's first load, before any frame has run.
  bool LoadSceneNow(const std::string& a_name);
  const std::string& sceneName() const { return m_SceneName; }

  // ---- pointer, in canvas units. Events go to the topmost pointer target under
  // the pointer and bubble up to the nearest element with a button.
  void PointerDown(Vec2 a_pos);
  void PointerMove(Vec2 a_pos);
  void PointerUp(Vec2 a_pos);
  bool IsPointerDown() const { return m_PointerDown; }
  Vec2 PointerPosition() const { return m_PointerPos; }
  // The pointer went down, went up, since the previous frame: read during
  // Update, cleared at its end.
  bool PointerWentDown() const { return m_WentDown; }
  bool PointerWentUp() const { return m_WentUp; }
  // The element with a button under a_pos, or nothing.
  Element* HitTest(Vec2 a_pos);
  // The button element held down now (for the pressed look), or nothing.
  Element* PressedElement() const { return m_Pressed.get(); }

  // The scene that is running, for rules that need the root or the pointer.
  static Scene* Current();

 private:
  // The elements that carry behaviours or an animation player, in tree order,
  // gathered again only when the tree has changed: most of the tree is plain
  // pictures and texts, and walking all of it every frame is the frame's cost.
  void RefreshActors();
  void GatherActors(Element& a_element);
  // A pass lasts, across frames, for as long as no element is added, moved,
  // removed, given a behaviour or an animation player, shown or hidden: what
  // is shown stays known (Element::ActiveInPass) until then.
  static uint64_t Pass();
  // The behaviours of the shown actors, in tree order, that have something to
  // do: made again when a new pass begins. Most frames begin none.
  void RefreshLive(uint64_t a_pass);
  void DoLoadScene(const std::string& a_name);

  ElementPtr m_Root;
  ElementPtr m_Persistent;
  std::map<std::string, Builder> m_Builders;
  std::string m_SceneName;
  std::string m_PendingScene;
  bool m_InFrame = false;
  // Raw pointers are safe for the length of a frame: nothing is destroyed
  // before its end (Destroy and scene loads are deferred to it), and a
  // destroyed element changes the tree's version, which remakes both lists.
  std::vector<Element*> m_Actors;
  std::vector<Element*> m_Animated;  // the actors with an animation player
  uint64_t m_ActorsVersion = ~uint64_t{0};
  std::vector<Behaviour*> m_Live;
  uint64_t m_LivePass = 0;

  bool m_PointerDown = false;
  bool m_WentDown = false;
  bool m_WentUp = false;
  Vec2 m_PointerPos;
  Vec2 m_PressPos;
  ElementRef m_Pressed;
  ElementRef m_Hovered;
};

}  // namespace engine
