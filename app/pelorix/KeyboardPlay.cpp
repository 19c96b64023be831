#include "KeyboardPlay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/MapMgr.h"
#include "boardview/BlockObject.h"
#include "engine/Scene.h"
#include "engine/UtilSearch.h"
#include "game/GameHost.h"
#include "ui/UIInfoWindow.h"

namespace {

engine::Vec2 Centre(const engine::Element& a_element) {
  const engine::Rect r = a_element.WorldRect();
  return {r.x + r.w / 2, r.y + r.h / 2};
}

bool CoversCanvas(const engine::Element& a_element) {
  const engine::Rect r = a_element.WorldRect();
  return r.w >= GameHost::kCanvasWidth && r.h >= GameHost::kCanvasHeight;
}

// Buttons within this many canvas units of height read as one row.
constexpr float kRowTolerance = 20;

// The name every window gives the button that goes on.
constexpr const char* kMainButton = "btn_ok";

}  // namespace

bool KeyboardPlay::Handle(const SDL_KeyboardEvent& a_key) {
  const SDL_Keycode key = a_key.keysym.sym;
  const bool down = a_key.type == SDL_KEYDOWN;
  const bool enter = key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_SPACE;
  if (!down) {
    if (enter && m_Pressing && key == m_PressKey) Release();
    return enter;
  }
  // A held arrow walks on; a held Enter is one long press.
  const bool arrow = key == SDLK_LEFT || key == SDLK_RIGHT || key == SDLK_UP || key == SDLK_DOWN;
  if (a_key.repeat != 0 && !arrow) return enter;
  if (m_Sliding && key != SDLK_LEFT && key != SDLK_RIGHT) {
    EndSlide(enter);
    if (enter) return true;
  }
  switch (key) {
    case SDLK_LEFT:
      if (!Slide(-1)) MoveCursor(-1, 0);
      return true;
    case SDLK_RIGHT:
      if (!Slide(1)) MoveCursor(1, 0);
      return true;
    case SDLK_UP: MoveCursor(0, -1); return true;
    case SDLK_DOWN: MoveCursor(0, 1); return true;
    case SDLK_TAB: Choose((a_key.keysym.mod & KMOD_SHIFT) ? -1 : 1); return true;
    case SDLK_1:
    case SDLK_KP_1: PressGauge(0); return true;
    case SDLK_2:
    case SDLK_KP_2: PressGauge(1); return true;
    case SDLK_3:
    case SDLK_KP_3: PressGauge(2); return true;
    case SDLK_t: PressTipsNotice(); return true;
    default: break;
  }
  if (!enter || m_Pressing) return enter;
  if (engine::Element* button = m_Chosen.get()) {
    // Only while a finger could still press it: a window may have opened over it.
    const std::vector<engine::Element*> reachable = ReachableButtons();
    if (std::find(reachable.begin(), reachable.end(), button) != reachable.end()) {
      m_PressKey = key;
      Press(Centre(*button));
      return true;
    }
    m_Chosen.reset();
  }
  if (engine::Element* panel = CursorPanel()) {
    if (!m_CursorShown) {
      // The first key only shows where the cursor is.
      m_CursorShown = true;
      return true;
    }
    m_PressKey = key;
    Press(Centre(*panel));
    return true;
  }
  // The board is out of reach (a window is open): Enter first shows the
  // window's main button, and presses it the next time. A screen that waits
  // for a tap anywhere takes the first Enter.
  const std::vector<engine::Element*> reachable = ReachableButtons();
  if (reachable.size() == 1 && CoversCanvas(*reachable.front())) {
    m_PressKey = key;
    Press(Centre(*reachable.front()));
    return true;
  }
  Choose(1);
  return true;
}

void KeyboardPlay::MouseMoved() {
  if (m_Sliding) EndSlide(false);
  m_CursorShown = false;
  m_Chosen.reset();
}

const engine::Element* KeyboardPlay::Marked() {
  if (engine::Element* button = m_Chosen.get()) {
    // Only while a finger could press it: a window opened over it takes the choice.
    if (button->activeInHierarchy() && m_Host.scene().HitTest(Centre(*button)) == button) return button;
    m_Chosen.reset();
  }
  return m_CursorShown ? CursorPanel() : nullptr;
}

std::vector<engine::Element*> KeyboardPlay::ReachableButtons() {
  engine::Scene& scene = m_Host.scene();
  // The cursor plays the board; the upcoming row is only to be looked at.
  const engine::Element* board = nullptr;
  const engine::Element* upcoming = nullptr;
  if (MapMgr* map = m_Host.mapMgr()) {
    board = map->panels().boardElement();
    upcoming = map->panels().nextRowElement();
  }
  std::vector<engine::Element*> all;
  std::vector<engine::Element*> whole;
  auto visit = [&](auto&& a_self, engine::Element& a_element) -> void {
    if (!a_element.activeSelf() || &a_element == board || &a_element == upcoming) return;
    if (engine::Button* b = a_element.button(); b && b->interactable && (b->onClick || b->onPress || b->onRelease) &&
                                                scene.HitTest(Centre(a_element)) == &a_element)
      (CoversCanvas(a_element) ? whole : all).push_back(&a_element);
    for (size_t i = 0; i < a_element.childCount(); ++i) a_self(a_self, *a_element.child(i));
  };
  visit(visit, scene.root());
  visit(visit, scene.persistentRoot());
  if (all.empty()) return whole;
  std::stable_sort(all.begin(), all.end(), [](engine::Element* a, engine::Element* b) {
    const engine::Vec2 pa = Centre(*a), pb = Centre(*b);
    if (std::fabs(pa.y - pb.y) > kRowTolerance) return pa.y > pb.y;  // canvas y points up
    return pa.x < pb.x;
  });
  return all;
}

engine::Element* KeyboardPlay::CursorPanel() {
  MapMgr* map = m_Host.mapMgr();
  if (!map || map->GetWidth() <= 0 || map->GetHeight() <= 0) return nullptr;
  m_Column = std::clamp(m_Column, 0, map->GetWidth() - 1);
  m_Row = std::clamp(m_Row, 0, map->GetHeight() - 1);
  engine::Element* panel = map->panels().Block(m_Column, m_Row).element();
  if (!panel || !panel->activeInHierarchy()) return nullptr;
  // A panel a finger could not reach now (under a window, behind the cover).
  return m_Host.scene().HitTest(Centre(*panel)) == panel ? panel : nullptr;
}

void KeyboardPlay::MoveCursor(int a_dx, int a_dy) {
  if (!CursorPanel()) {
    // With a window open the arrows walk through its buttons.
    Choose(a_dx + a_dy > 0 ? 1 : -1);
    return;
  }
  m_Chosen.reset();
  if (m_CursorShown) {
    MapMgr* map = m_Host.mapMgr();
    m_Column = std::clamp(m_Column + a_dx, 0, map->GetWidth() - 1);
    m_Row = std::clamp(m_Row + a_dy, 0, map->GetHeight() - 1);
  }
  m_CursorShown = true;
}

void KeyboardPlay::Choose(int a_step) {
  const std::vector<engine::Element*> buttons = ReachableButtons();
  if (buttons.empty()) {
    m_Chosen.reset();
    return;
  }
  const auto now = std::find(buttons.begin(), buttons.end(), m_Chosen.get());
  const int count = static_cast<int>(buttons.size());
  int index = a_step > 0 ? 0 : count - 1;
  if (now != buttons.end()) {
    index = (static_cast<int>(now - buttons.begin()) + a_step + count) % count;
  } else {
    // A window's choice starts on its main button (NEXT, OK), not on the
    // close button above it.
    const auto main = std::find_if(buttons.begin(), buttons.end(),
                                   [](const engine::Element* a_button) { return a_button->name() == kMainButton; });
    if (main != buttons.end()) index = static_cast<int>(main - buttons.begin());
  }
  m_Chosen = buttons[static_cast<size_t>(index)];
}

void KeyboardPlay::Press(engine::Vec2 a_at) {
  m_Pressing = true;
  m_PressAt = a_at;
  m_Host.scene().PointerDown(a_at);
}

void KeyboardPlay::Release() {
  m_Pressing = false;
  m_Host.scene().PointerUp(m_PressAt);
}

void KeyboardPlay::PressGauge(int a_index) {
  MapMgr* map = m_Host.mapMgr();
  if (!map || m_Pressing) return;
  engine::Element* footer = Util::FindChild(map->screen(), "footer");
  engine::Element* gauge = Util::FindChild(footer, "gauge" + std::to_string(a_index));
  if (!gauge || m_Host.scene().HitTest(Centre(*gauge)) != gauge) return;
  const engine::Vec2 at = Centre(*gauge);
  m_Host.scene().PointerDown(at);
  m_Host.scene().PointerUp(at);
}

void KeyboardPlay::PressTipsNotice() {
  MapMgr* map = m_Host.mapMgr();
  UIInfoWindow* notice = map ? map->tips().notice() : nullptr;
  if (!notice || m_Pressing) return;
  engine::Element& holder = *notice->element();
  if (m_Host.scene().HitTest(Centre(holder)) != &holder) return;
  m_Host.scene().PointerDown(Centre(holder));
  m_Host.scene().PointerUp(Centre(holder));
}

bool KeyboardPlay::Slide(int a_dx) {
  if (!m_Sliding) {
    MapMgr* map = m_Host.mapMgr();
    if (!map || map->ArmedSkill() != MapMgr::eSkill::Blue || !m_CursorShown || m_Pressing) return false;
    engine::Element* panel = CursorPanel();
    if (!panel) return false;
    m_Sliding = true;
    m_SlideCells = 0;
    m_PressAt = Centre(*panel);
    m_Host.scene().PointerDown(m_PressAt);
  }
  m_SlideCells = std::clamp(m_SlideCells + a_dx, -1, 1);
  m_Host.scene().PointerMove({m_PressAt.x + static_cast<float>(m_SlideCells) * BoardScreen::kBlockSize, m_PressAt.y});
  return true;
}

void KeyboardPlay::EndSlide(bool a_drop) {
  m_Sliding = false;
  const engine::Vec2 at =
      a_drop ? engine::Vec2{m_PressAt.x + static_cast<float>(m_SlideCells) * BoardScreen::kBlockSize, m_PressAt.y}
             : m_PressAt;
  m_Host.scene().PointerMove(at);
  m_Host.scene().PointerUp(at);
}
