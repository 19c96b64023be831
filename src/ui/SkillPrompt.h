#pragma once
// What the battle screen shows of a skill being chosen: its window (the
// skill's name and what to do, or what a gauge not yet full still needs) and,
// while the skill waits for its target, an overlay over the board framed in
// the skill's colour, or one over the row the slider drags.

#include <functional>
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Element.h"
#include "fight/Skills.h"

class UIInfoWindow;

class SkillPrompt {
 public:
  // a_openWindow opens an information window on the notices' layer; none on
  // a bare screen.
  explicit SkillPrompt(std::function<std::shared_ptr<UIInfoWindow>()> a_openWindow)
      : m_OpenWindow(std::move(a_openWindow)) {}

  // The two overlays, hidden, on a_layer, over the board at a_boardAt.
  void BuildOverlays(engine::Element* a_layer, engine::Vec2 a_boardAt);

  // The armed skill's window: its name, what to do and its picture; the
  // board's overlay takes its colour.
  void TellArmed(fight::Skill a_skill);
  // A gauge not yet full says what its skill costs and how much more it
  // needs, for a moment; the next gauge press takes it away too.
  void TellNeeds(fight::Skill a_skill, const fight::Gauge& a_gauge);
  // The window closes at once, and is forgotten.
  void CloseWindow();
  UIInfoWindow* window() const { return m_Window.get(); }

  // The overlay over the board, framed in a_skill's colour; the row's hidden.
  void ShowOverBoard(fight::Skill a_skill);
  // The overlay over a dragged row, its centre at a_at; the board's hidden.
  void ShowOverRow(engine::Vec2 a_at);
  void HideOverlays();
  engine::Element* boardOverlay() const { return m_OverBoard.get(); }
  engine::Element* rowOverlay() const { return m_OverRow.get(); }

 private:
  void OpenWindow(fight::Skill a_skill);
  void ColourFrame(fight::Skill a_skill);

  std::function<std::shared_ptr<UIInfoWindow>()> m_OpenWindow;
  engine::BehaviourRef<UIInfoWindow> m_Window;
  engine::ElementRef m_OverBoard;
  engine::ElementRef m_OverRow;
};
