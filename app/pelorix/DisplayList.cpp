#include "DisplayList.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "art/SpriteArt.h"
#include "engine/Scene.h"
#include "game/GameHost.h"

namespace {

// A held button sinks and darkens, so the player sees the press register; the
// button under the mouse lights up and rises a little, so it reads as live.
constexpr float kPressedShade = 0.8f;
constexpr float kPressedScale = 0.95f;
constexpr float kLitGlow = 0.2f;
constexpr float kLitScale = 1.04f;
// The keyboard's ring: thick enough to see on every panel colour and button.
constexpr float kRingWidth = 6;
const engine::Color kRingColor{1.0f, 0.88f, 0.2f, 1.0f};

struct Placement {
  engine::Vec2 position;
  engine::Vec2 scale{1, 1};
  float rotation = 0;  // accumulated, for drawing
  float alpha = 1;
  float shade = 1;
  float glow = 0;
  bool clipped = false;
  engine::Rect clip;
};

engine::Rect Intersect(const engine::Rect& a, const engine::Rect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

engine::Vec2 Rotate(engine::Vec2 v, float a_degrees) {
  if (a_degrees == 0) return v;
  const float r = a_degrees * 3.14159265358979f / 180.0f;
  const float c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

engine::Color Shaded(engine::Color a_color, float a_shade) {
  return {a_color.r * a_shade, a_color.g * a_shade, a_color.b * a_shade, a_color.a};
}

class Builder {
 public:
  Builder(const ButtonLooks& a_looks, DisplayList& a_out) : m_Looks(a_looks), m_Out(a_out) {}

  // a_prefix: the text of a previous sibling drawn on this element's line.
  void Walk(const engine::Element& a_element, const Placement& a_place, const std::string& a_prefix = {}) {
    if (!a_element.activeSelf()) return;
    Emit(a_element, a_place, a_prefix);
    std::string prefix;
    for (const auto& child : a_element.children()) {
      const engine::Element& c = *child;
      const std::string joined = std::move(prefix);
      prefix.clear();
      // A text joining the next sibling's is drawn by that sibling.
      if (const engine::Text* text = c.text(); text && text->joinsNext && c.activeSelf()) prefix = joined + text->text;
      // The same placement rule as the element tree's own world position, so
      // what is drawn is where the pointer finds it.
      const engine::Vec2 anchorOffset{(c.anchor.x - a_element.pivot.x) * a_element.size.x,
                                      (c.anchor.y - a_element.pivot.y) * a_element.size.y};
      Placement p;
      p.position = a_place.position + Rotate((anchorOffset + c.localPosition) * a_place.scale, a_place.rotation);
      p.scale = a_place.scale * c.localScale;
      p.rotation = a_place.rotation + c.rotation;
      p.alpha = a_place.alpha * c.alpha;
      p.shade = a_place.shade;
      p.glow = a_place.glow;
      if (&c == m_Looks.pressed) {
        p.scale = p.scale * kPressedScale;
        p.shade = kPressedShade;
      } else if (&c == m_Looks.lit) {
        p.scale = p.scale * kLitScale;
        p.glow = kLitGlow;
      }
      p.clipped = a_place.clipped;
      p.clip = a_place.clip;
      if (a_element.clipChildren) {
        const engine::Vec2 size = a_element.size * a_place.scale;
        const engine::Rect own{a_place.position.x - a_element.pivot.x * std::fabs(size.x),
                               a_place.position.y - a_element.pivot.y * std::fabs(size.y), std::fabs(size.x),
                               std::fabs(size.y)};
        p.clip = a_place.clipped ? Intersect(a_place.clip, own) : own;
        p.clipped = true;
      }
      Walk(c, p, joined);
    }
    if (&a_element == m_Looks.marked) Ring(a_element, a_place);
  }

 private:
  // Four bars just inside the element's rectangle.
  void Ring(const engine::Element& a_element, const Placement& a_place) {
    const float w = std::fabs(a_element.size.x * a_place.scale.x), h = std::fabs(a_element.size.y * a_place.scale.y);
    const float left = a_place.position.x - a_element.pivot.x * w, bottom = a_place.position.y - a_element.pivot.y * h;
    const float t = std::min({kRingWidth, w / 2, h / 2});
    auto bar = [&](float a_x, float a_y, float a_w, float a_h) {
      DrawItem item;
      item.origin = {a_x, a_y};
      item.size = {a_w, a_h};
      item.pivot = {0, 0};
      item.color = kRingColor;
      Push(std::move(item));
    };
    bar(left, bottom, w, t);
    bar(left, bottom + h - t, w, t);
    bar(left, bottom + t, t, h - 2 * t);
    bar(left + w - t, bottom + t, t, h - 2 * t);
  }

  // a_item where the element stands this frame.
  static DrawItem Placed(DrawItem a_item, const engine::Element& a_element, const Placement& a_place) {
    a_item.origin = a_place.position;
    a_item.size = a_element.size * a_place.scale;
    a_item.pivot = a_element.pivot;
    a_item.rotation = a_place.rotation;
    a_item.alpha = a_place.alpha;
    a_item.glow = a_place.glow;
    a_item.clipped = a_place.clipped;
    a_item.clip = a_place.clip;
    return a_item;
  }

  void Push(DrawItem&& a_item) {
    if (a_item.alpha * a_item.color.a <= 0 || a_item.size.x == 0 || a_item.size.y == 0) return;
    m_Out.push_back(std::move(a_item));
  }

  void Emit(const engine::Element& a_element, const Placement& a_place, const std::string& a_prefix) {
    if (const engine::RawImage* raw = a_element.rawImage()) {
      DrawItem item = Placed({}, a_element, a_place);
      item.kind = raw->texture.empty() ? DrawItem::eKind::Rect : DrawItem::eKind::Sprite;
      item.id = raw->texture;
      item.color = Shaded(raw->color, a_place.shade);
      Push(std::move(item));
    }
    if (const engine::Image* image = a_element.image()) {
      DrawItem item = Placed({}, a_element, a_place);
      item.kind = image->sprite.empty() ? DrawItem::eKind::Rect : DrawItem::eKind::Sprite;
      item.id = image->sprite;
      if (&a_element == m_Looks.pressed && !item.id.empty())
        if (std::string pushed = item.id + "_pressed"; art::HasSprite(pushed)) item.id = std::move(pushed);
      item.color = Shaded(image->color, a_place.shade);
      item.fillMethod = image->fillMethod;
      item.fillAmount = image->fillAmount;
      item.fillFromEnd = image->fillFromEnd;
      if (item.fillMethod != engine::eFillMethod::None && item.fillAmount <= 0) return;
      Push(std::move(item));
    }
    if (const engine::Text* text = a_element.text(); text && !text->joinsNext && !(a_prefix + text->text).empty()) {
      DrawItem item = Placed(TextItem(*text, a_prefix + text->text), a_element, a_place);
      item.color = Shaded(item.color, a_place.shade);
      item.outlineColor = Shaded(item.outlineColor, a_place.shade);
      item.textScale = std::fabs(a_place.scale.y);
      // A text may have no rectangle of its own: it is then laid out unwrapped
      // around its pivot, so only its colour can hide it.
      if (item.alpha * item.color.a <= 0 || item.fontSize <= 0 || item.textScale <= 0) return;
      m_Out.push_back(std::move(item));
    }
  }

  const ButtonLooks& m_Looks;
  DisplayList& m_Out;
};

}  // namespace

DrawItem TextItem(const engine::Text& a_text, std::string a_shown) {
  DrawItem item;
  item.kind = DrawItem::eKind::Text;
  item.id = std::move(a_shown);
  item.color = a_text.color;
  item.fontSize = a_text.fontSize;
  item.minFontSize = a_text.minFontSize;
  item.align = a_text.align;
  item.bold = a_text.bold;
  item.outlineColor = a_text.outlineColor;
  item.lineSpacing = a_text.lineSpacing;
  return item;
}

namespace {

// An item that hides the whole canvas: nothing drawn before it can be seen.
bool CoversCanvas(const DrawItem& a_item) {
  if (a_item.clipped || a_item.rotation != 0 || a_item.fillMethod != engine::eFillMethod::None) return false;
  if (a_item.alpha * a_item.color.a < 1) return false;
  const bool opaque = a_item.kind == DrawItem::eKind::Rect ||
                      (a_item.kind == DrawItem::eKind::Sprite && art::IsOpaqueSprite(a_item.id));
  if (!opaque) return false;
  const float w = std::fabs(a_item.size.x), h = std::fabs(a_item.size.y);
  const float left = a_item.origin.x - a_item.pivot.x * w, bottom = a_item.origin.y - a_item.pivot.y * h;
  return left <= -GameHost::kCanvasWidth / 2 && left + w >= GameHost::kCanvasWidth / 2 &&
         bottom <= -GameHost::kCanvasHeight / 2 && bottom + h >= GameHost::kCanvasHeight / 2;
}

}  // namespace

namespace {

// A button the player can use: a look on any other would promise what it
// cannot keep.
bool Works(const engine::Element* a_element) {
  const engine::Button* button = a_element ? a_element->button() : nullptr;
  return button && button->interactable && (button->onClick || button->onPress || button->onRelease);
}

}  // namespace

ButtonLooks PointerLooks(engine::Scene& a_scene, std::optional<engine::Vec2> a_mouse) {
  ButtonLooks looks;
  if (engine::Element* held = a_scene.PressedElement()) {
    if (Works(held) && a_scene.HitTest(a_scene.PointerPosition()) == held) looks.pressed = held;
    return looks;  // while a press lasts, nothing else lights up
  }
  if (a_mouse)
    if (engine::Element* under = a_scene.HitTest(*a_mouse); Works(under)) looks.lit = under;
  return looks;
}

void BuildDisplayList(engine::Scene& a_scene, DisplayList& a_out, const ButtonLooks& a_looks) {
  a_out.clear();
  Builder builder(a_looks, a_out);
  for (engine::Element* root : {&a_scene.root(), &a_scene.persistentRoot()}) {
    Placement place;
    place.position = root->localPosition;
    place.scale = root->localScale;
    place.rotation = root->rotation;
    place.alpha = root->alpha;
    builder.Walk(*root, place);
  }
  // Under a closed cover or a full-screen backdrop the battle screen is still
  // built; leaving it out saves its drawing and its pictures' memory.
  for (size_t i = a_out.size(); i-- > 0;) {
    if (CoversCanvas(a_out[i])) {
      a_out.erase(a_out.begin(), a_out.begin() + static_cast<std::ptrdiff_t>(i));
      break;
    }
  }
}
