#pragma once
// UI templates as data: one JSON file per template under assets/ui/, read once
// at start-up and instantiated under a parent as often as the rules ask.
//
// A template file is one element object:
//   { "name": "Result", "size": [560, 720], "pos": [0, 0], "scale": [1, 1],
//     "anchor": [0.5, 0.5], "pivot": [0.5, 0.5], "rotation": 0, "alpha": 1,
//     "active": true, "clip": false,   (clip: children show only inside it)
//     "image": { "sprite": "ui/window", "color": "#ffffffff", "raycast": true,
//                "fill": { "method": "horizontal", "amount": 1, "fromEnd": false },
//                "preserveAspect": false,
//                "material": { "shader": "dead", "params": { "_Range": 0 } } },
//     "rawImage": { "texture": "bg/0", "color": "#fff", "raycast": false },
//     "text": { "text": "", "size": 32, "color": "#fff", "align": "center",
//               "bold": false, "outline": "#000", "lineSpacing": 1,
//               "minSize": 24,      (shrinks down to this size to fit its box)
//               "joinNext": false,  (drawn on one line with the next sibling's
//                                    text, in that sibling's box)
//               "fits": [ "ZAM_MAIN_COMBOBOOST_000",   (what the box holds,
//                         { "id": "ZAM_STAGESTART_000",   checked by a test;
//                           "tags": { "[0]": "9999", "[1]": { "id": "ZAM_ENEMY_NAME_*" } } },
//                         { "value": "999/999" } ] },   a trailing * names
//                                                       every row so begun)
//     "button": { "interactable": true },
//     "behaviours": [ { "type": "TextObj", "id": "ZAM_RESULT_TITLE_000" } ],
//     "children": [ ... elements ... ],
//     "include": "OtherTemplate",   (builds that template here; layout fields
//                                    and children written beside it are added)
//     "animations": { "in": { "length": 0.25, "loop": false, "tracks": [
//         { "path": "", "scale": [[0, 0.8], [0.25, 1]] },
//         { "path": "btn_ok", "alpha": [[0, 0], [0.25, 1]] } ] }, ... } }
// Track properties: pos [t,x,y], scale [t,s] or [t,sx,sy], alpha [t,a],
// rotation [t,deg], fill [t,f], color [t,r,g,b,a], active [t,0|1].
// The first animation state listed plays on creation. Unknown fields are
// errors, so a typo is caught at start-up rather than ignored on screen.

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Element.h"

namespace engine {

struct TemplateError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class TemplateLibrary {
 public:
  // Makes a behaviour named in a template ("behaviours": [{"type": ...}]).
  using BehaviourFactory = std::function<void(Element&, const nlohmann::json& a_args)>;

  // Registers a behaviour type that templates may name. Register before Load.
  void RegisterBehaviour(const std::string& a_type, BehaviourFactory a_factory);

  // Reads every embedded "ui/*.json". Throws TemplateError naming the file and
  // the element on the first fault.
  void LoadEmbedded();
  // Reads one template from its text; a_file names it in errors.
  void Load(const std::string& a_file, std::string_view a_json);

  bool Has(const std::string& a_name) const;
  std::vector<std::string> Names() const;

  // Checks that each template holds the named elements (found as the rules find
  // them). Throws TemplateError naming the template file and the missing name.
  void Require(const std::string& a_template, const std::vector<std::string>& a_names) const;

  // A new copy of the template under a_parent (or parentless), keeping its
  // local layout. Throws TemplateError for an unknown template.
  ElementPtr Instantiate(const std::string& a_name, Element* a_parent) const;

  // The library of the running game: every embedded template, read on first use.
  static TemplateLibrary& Instance();

 private:
  struct Node;
  static constexpr int kMaxIncludeDepth = 16;
  void Build(const Node& a_node, Element& a_out, int a_depth) const;
  std::map<std::string, BehaviourFactory> m_Factories;
  std::map<std::string, std::shared_ptr<const Node>> m_Templates;
  std::map<std::string, std::string> m_Files;
};

}  // namespace engine
