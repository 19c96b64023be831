#pragma once
// The components an element may carry: text, image, raw image and button. The
// animation player has its own header. Components hold plain data; the window
// program draws them and the scene feeds the button handlers.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

enum class eAlign { UpperLeft, Upper, UpperRight, Left, Center, Right, LowerLeft, Lower, LowerRight };

// One of the texts a text element's box is made to hold: rows of the text
// table, named by their ids ("ZAM_ENEMY_NAME_*" names every row whose id
// starts so), with the widest value each placeholder takes; or a value the
// code writes itself (a bare number). The game never reads these: a test lays
// every one out with the real fonts, in both languages, and fails when it
// overflows its box.
struct TextSample {
  struct Tag {
    std::string tag;    // "[0]"
    std::string value;  // what it is replaced with ...
    std::string id;     // ... or the texts of these rows, each in turn
  };
  std::string id;  // empty for a bare value
  std::vector<Tag> tags;
  std::string value;  // the bare value, when there is no id
};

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
  float minFontSize = 0;  // above 0: the text shrinks, down to this size, to fit its box
  // Drawn as one line with the next sibling's text, in that sibling's box and
  // look: two elements the rules fill apart that the player reads as one.
  bool joinsNext = false;
  std::vector<TextSample> fits;  // what the box must hold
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
  // Still takes its click while not interactable: a button that looks off
  // but answers, as a skill gauge that is not full yet says so.
  bool clickWhenOff = false;
  Handler onPress;
  Handler onRelease;
  Handler onClick;
  Handler onExit;
};

}  // namespace engine
