#pragma once
// What one frame shows, flattened from the element tree in drawing order. Two
// equal lists draw the same picture, so a frame whose list equals the last
// one's need not be drawn at all.

#include <optional>
#include <string>
#include <vector>

#include "engine/Components.h"
#include "engine/Math.h"

namespace engine {
class Element;
class Scene;
}

struct DrawItem {
  enum class eKind { Rect, Sprite, Text };

  eKind kind = eKind::Rect;
  std::string id;            // sprite or texture id; for a text, its mark-up source
  engine::Vec2 origin;       // the pivot, in canvas units
  engine::Vec2 size;         // canvas units, scale applied (a negative side flips)
  engine::Vec2 pivot{0.5f, 0.5f};
  float rotation = 0;        // degrees counter-clockwise
  engine::Color color;       // the component's colour, a button's look applied
  float alpha = 1;           // the element's alpha from the root down
  float glow = 0;            // its own colours added again at this strength: a lit button

  engine::eFillMethod fillMethod = engine::eFillMethod::None;
  float fillAmount = 1;
  bool fillFromEnd = false;

  float fontSize = 0;
  float minFontSize = 0;     // above 0: shrinks down to this to fit its box
  float textScale = 1;       // the element's vertical scale, for the font size
  engine::eAlign align = engine::eAlign::Center;
  bool bold = false;
  engine::Color outlineColor{0, 0, 0, 0};
  float lineSpacing = 1;

  bool clipped = false;  // drawn only inside `clip` (canvas units)
  engine::Rect clip;

  friend bool operator==(const DrawItem&, const DrawItem&) = default;
};

using DisplayList = std::vector<DrawItem>;

// The text item showing a_shown with a_text's looks (size, smallest size,
// alignment, weight, colours, line spacing): what the renderer lays out. The
// element's place and the button looks are the caller's.
DrawItem TextItem(const engine::Text& a_text, std::string a_shown);

// The buttons that show the player's hand this frame. Each look covers the
// button and everything on it.
struct ButtonLooks {
  // Under the mouse, or holding the keyboard's focus: lit and a little larger.
  const engine::Element* lit = nullptr;
  // Held, with the pointer still on it: pushed in, darker, on its pressed
  // picture where the art has one ("ui/button" → "ui/button_pressed").
  const engine::Element* pressed = nullptr;
  // What the keyboard has chosen (the cursor's panel, a button Tab reached):
  // a bright ring along its edge, over everything on it.
  const engine::Element* marked = nullptr;
};

// The looks the pointer gives: the held button while the pointer stays on it,
// else the button under a hovering mouse (a_mouse: where it is in canvas
// units; nothing for a finger, or a mouse outside the window). Only a button
// that works, tappable and with something to do, takes a look.
ButtonLooks PointerLooks(engine::Scene& a_scene, std::optional<engine::Vec2> a_mouse);

// The scene's own elements, then those that survive scene loads, depth first
// in child order; inactive subtrees and invisible items are left out.
void BuildDisplayList(engine::Scene& a_scene, DisplayList& a_out, const ButtonLooks& a_looks = {});
