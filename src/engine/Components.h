#pragma once
// The components an element may carry: text, image, raw image and button. The
// animation player has its own header. Components hold plain data; the window
// program draws them and the scene feeds the button handlers.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/Math.h"

namespace engine {

enum class eAlign { UpperLeft, Upper, UpperRight, Left, Center, Right, LowerLeft, Lower, LowerRight };

// Rich text: the text may carry <color="..."> and <size="N"> mark-up, which the
// renderer interprets and never shows.
struct Text {
  std::string text;
  float fontSize = 32;
  Color color;
  eAlign align = eAlign::Center;
  bool bold = false;
  Color outlineColor{0, 0, 0, 0};  // alpha 0: no outline
  float lineSpacing = 1;
};

// Float parameters of a drawing material. One material may be shared by several
// images, so that a parameter set on it shows on all of them.
struct Material {
  std::string shader;
  std::map<std::string, float> params;

  float Get(const std::string& a_name, float a_default = 0) const {
    auto it = params.find(a_name);
    return it == params.end() ? a_default : it->second;
  }
};

enum class eFillMethod { None, Horizontal, Vertical, Radial };

struct Image {
  std::string sprite;  // id of the picture; empty draws a plain rectangle of `color`
  Color color;
  eFillMethod fillMethod = eFillMethod::None;
  float fillAmount = 1;
  bool fillFromEnd = false;    // fill from the right (horizontal) or top (vertical)
  bool raycastTarget = true;   // blocks and receives the pointer
  bool preserveAspect = false;
  std::shared_ptr<Material> material;
};

// A picture given by a texture rather than a sprite (the stage backdrop).
struct RawImage {
  std::string texture;
  Color color;
  bool raycastTarget = true;
};

struct PointerEvent {
  Vec2 position;       // where the pointer is now, in canvas units
  Vec2 pressPosition;  // where it went down
};

// A click is a press and a release on the same element.
struct Button {
  using Handler = std::function<void(const PointerEvent&)>;

  bool interactable = true;
  Handler onPress;
  Handler onRelease;
  Handler onClick;
  Handler onExit;
};

}  // namespace engine
