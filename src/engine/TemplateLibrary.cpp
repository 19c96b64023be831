/*
 * Turns JSON descriptions of UI elements into live element trees. Load parses a file into a tree
 * of Nodes and stores it under its root element's name; Instantiate creates an element and Build
 * copies the Nodes into it, resolving includes by name as it goes. Parsing is strict, and a fault
 * throws TemplateError with the file and the element path. Behaviour factories must be registered
 * before a file that uses them is loaded. Build leaves the Nodes unchanged, so one template can be
 * made many times.
 */
#include "engine/TemplateLibrary.h"

#include <cctype>
#include <cmath>
#include <limits>
#include <cstdlib>
#include <optional>
#include <set>

#include "engine/ElementSearch.h"
#include "engine/EmbeddedAssets.h"

namespace engine {

using Json = nlohmann::ordered_json;

// One parsed element, apart from the live tree. A plain field keeps its default when the file
// leaves it out, and an empty optional means the built element gets no such part.
struct TemplateLibrary::Node {
  std::string name;
  Vec2 pos, scale{1, 1}, size, anchor{0.5f, 0.5f}, pivot{0.5f, 0.5f};
  float rotation = 0, alpha = 1;
  bool active = true;
  bool clip = false;
  std::optional<Text> text;
  std::optional<Image> image;
  std::optional<RawImage> rawImage;
  std::optional<Button> button;
  // The type name and the behaviour's whole JSON object, in file order; Build hands the object to
  // the factory.
  std::vector<std::pair<std::string, nlohmann::json>> behaviours;
  std::vector<Node> children;
  // One list of states for every element made from this node, which is why it is const.
  std::shared_ptr<const std::vector<AnimState>> animations;
  // Another template built in this element's place; the layout fields written
  // here override the included root's, and children here come after its own.
  std::string include;
  std::vector<std::string> given;  // the layout fields this node wrote
  std::string file;                // where the node was read, for errors
  std::string path;

  // The value alone cannot tell: an including node that writes pos [0, 0] must override the
  // template's position, while one that leaves pos out must not, yet both hold 0, 0.
  bool Gave(const char* a_field) const {
    for (const auto& g : given)
      if (g == a_field) return true;
    return false;
  }
};

namespace {

// Where a fault was found: the file and the element path inside it.
struct Where {
  // A reference, so a Where must not outlive the file name it was made from. The path is a copy,
  // because it changes once the element's name is known.
  const std::string& file;
  std::string path;

  [[noreturn]] void Fail(const std::string& a_what) const {
    throw TemplateError(file + ": element \"" + path + "\": " + a_what);
  }
};

// Also checks that j is an object, so callers can go straight on to look up its fields. A misspelt
// field, such as "colour" in a text, stops the load instead of being ignored.
void AllowOnly(const Where& w, const Json& j, std::initializer_list<const char*> a_fields,
               const char* a_what) {
  if (!j.is_object()) w.Fail(std::string(a_what) + " must be an object");
  for (auto it = j.begin(); it != j.end(); ++it) {
    bool known = false;
    for (const char* f : a_fields) known = known || it.key() == f;
    if (!known) w.Fail("unknown field \"" + it.key() + "\" in " + a_what);
  }
}

float Number(const Where& w, const Json& j, const char* a_what) {
  if (!j.is_number()) w.Fail(std::string(a_what) + " must be a number");
  // A number past what a float holds has no float to become.
  const double value = j.get<double>();
  // Written as a negated comparison so that a NaN would fail too. 1e39 is a valid double but is
  // refused, as the largest float is about 3.4e38.
  if (!(std::fabs(value) <= std::numeric_limits<float>::max())) w.Fail(std::string(a_what) + " is out of range");
  return static_cast<float>(value);
}

// With a_allowScalar a single number serves both axes, so a scale of 2 becomes 2, 2.
Vec2 Pair(const Where& w, const Json& j, const char* a_what, bool a_allowScalar = false) {
  if (a_allowScalar && j.is_number()) {
    float v = j.get<float>();
    return {v, v};
  }
  if (!j.is_array() || j.size() != 2) w.Fail(std::string(a_what) + " must be [x, y]");
  return {Number(w, j[0], a_what), Number(w, j[1], a_what)};
}

bool Bool(const Where& w, const Json& j, const char* a_what) {
  if (!j.is_boolean()) w.Fail(std::string(a_what) + " must be true or false");
  return j.get<bool>();
}

std::string String(const Where& w, const Json& j, const char* a_what) {
  if (!j.is_string()) w.Fail(std::string(a_what) + " must be a string");
  return j.get<std::string>();
}

// "#rgb", "#rgba", "#rrggbb" or "#rrggbbaa".
Color ParseColor(const Where& w, const Json& j) {
  const std::string s = String(w, j, "a colour");
  // Fail throws, so bad() does not return and the lines after each check can rely on what it
  // tested.
  auto bad = [&] { w.Fail("colour \"" + s + "\" is not #rgb, #rgba, #rrggbb or #rrggbbaa"); };
  if (s.empty() || s[0] != '#') bad();
  std::string hex = s.substr(1);
  for (char c : hex)
    if (!std::isxdigit(static_cast<unsigned char>(c))) bad();
  // Short forms double each digit: #f80 becomes ff8800, then ff8800ff with the full alpha added
  // below, which gives 1, 0.533, 0, 1.
  if (hex.size() == 3 || hex.size() == 4) {
    std::string wide;
    for (char c : hex) wide += std::string(2, c);
    hex = wide;
  }
  if (hex.size() == 6) hex += "ff";
  // Every accepted form has eight digits by now, so any other length was wrong from the start.
  if (hex.size() != 8) bad();
  auto byte = [&](int i) { return std::strtol(hex.substr(i * 2, 2).c_str(), nullptr, 16) / 255.0f; };
  return {byte(0), byte(1), byte(2), byte(3)};
}

// Names match exactly, in lower case and without a separator.
eAlign ParseAlign(const Where& w, const std::string& s) {
  static const std::pair<const char*, eAlign> kNames[] = {
      {"upperleft", eAlign::UpperLeft}, {"upper", eAlign::Upper},   {"upperright", eAlign::UpperRight},
      {"left", eAlign::Left},           {"center", eAlign::Center}, {"right", eAlign::Right},
      {"lowerleft", eAlign::LowerLeft}, {"lower", eAlign::Lower},   {"lowerright", eAlign::LowerRight}};
  for (auto& [name, align] : kNames)
    if (s == name) return align;
  w.Fail("unknown align \"" + s + "\"");
}

// "ZAM_ID", { "id": "ZAM_ID", "tags": { "[0]": "99", "[1]": { "id": "ZAM_OTHER_*" } } }
// or { "value": "999" }.
TextSample ParseTextSample(const Where& w, const Json& j) {
  TextSample sample;
  if (j.is_string()) {
    sample.id = j.get<std::string>();
    return sample;
  }
  AllowOnly(w, j, {"id", "tags", "value"}, "a text.fits entry");
  // The two tests are equal when both fields are there or both are missing, and either case is an
  // error.
  if (j.contains("value") == j.contains("id")) w.Fail("a text.fits entry needs either \"id\" or \"value\"");
  if (j.contains("value")) sample.value = String(w, j["value"], "text.fits value");
  if (j.contains("id")) sample.id = String(w, j["id"], "text.fits id");
  if (j.contains("tags")) {
    // Tags need an id that is present and not empty, so a plain value cannot carry them.
    if (!j["tags"].is_object() || sample.id.empty()) w.Fail("text.fits tags must be an object beside an id");
    for (auto it = j["tags"].begin(); it != j["tags"].end(); ++it) {
      TextSample::Tag tag{it.key(), {}, {}};
      if (it.value().is_object()) {
        AllowOnly(w, it.value(), {"id"}, "a text.fits tag value");
        // A missing id comes back as a JSON null, which String then refuses.
        tag.id = String(w, it.value().value("id", Json()), "a text.fits tag's id");
      } else {
        tag.value = String(w, it.value(), "a text.fits tag value");
      }
      sample.tags.push_back(std::move(tag));
    }
  }
  return sample;
}

Text ParseText(const Where& w, const Json& j) {
  AllowOnly(w, j,
            {"text", "size", "color", "align", "bold", "outline", "lineSpacing", "minSize", "joinNext", "fits"},
            "text");
  // Starts from the defaults of Text; only fields present in the file replace them. The image and
  // rawImage parsers work the same way.
  Text t;
  if (j.contains("text")) t.text = String(w, j["text"], "text.text");
  if (j.contains("size")) t.fontSize = Number(w, j["size"], "text.size");
  if (j.contains("color")) t.color = ParseColor(w, j["color"]);
  if (j.contains("align")) t.align = ParseAlign(w, String(w, j["align"], "text.align"));
  if (j.contains("bold")) t.bold = Bool(w, j["bold"], "text.bold");
  if (j.contains("outline")) t.outlineColor = ParseColor(w, j["outline"]);
  if (j.contains("lineSpacing")) t.lineSpacing = Number(w, j["lineSpacing"], "text.lineSpacing");
  if (j.contains("minSize")) t.minFontSize = Number(w, j["minSize"], "text.minSize");
  if (j.contains("joinNext")) t.joinsNext = Bool(w, j["joinNext"], "text.joinNext");
  if (j.contains("fits")) {
    if (!j["fits"].is_array()) w.Fail("text.fits must be a list");
    for (const Json& entry : j["fits"]) t.fits.push_back(ParseTextSample(w, entry));
  }
  return t;
}

Image ParseImage(const Where& w, const Json& j) {
  AllowOnly(w, j, {"sprite", "color", "fill", "raycast", "preserveAspect", "material"}, "image");
  Image img;
  if (j.contains("sprite")) img.sprite = String(w, j["sprite"], "image.sprite");
  if (j.contains("color")) img.color = ParseColor(w, j["color"]);
  if (j.contains("raycast")) img.raycastTarget = Bool(w, j["raycast"], "image.raycast");
  if (j.contains("preserveAspect")) img.preserveAspect = Bool(w, j["preserveAspect"], "image.preserveAspect");
  if (j.contains("fill")) {
    const Json& f = j["fill"];
    AllowOnly(w, f, {"method", "amount", "fromEnd"}, "image.fill");
    // A fill object without a method is horizontal, so one that gives only an amount is enough.
    const std::string m = f.contains("method") ? String(w, f["method"], "fill.method") : "horizontal";
    if (m == "horizontal") img.fillMethod = eFillMethod::Horizontal;
    else if (m == "vertical") img.fillMethod = eFillMethod::Vertical;
    else if (m == "radial") img.fillMethod = eFillMethod::Radial;
    else w.Fail("unknown fill method \"" + m + "\"");
    if (f.contains("amount")) img.fillAmount = Number(w, f["amount"], "fill.amount");
    if (f.contains("fromEnd")) img.fillFromEnd = Bool(w, f["fromEnd"], "fill.fromEnd");
  }
  if (j.contains("material")) {
    const Json& m = j["material"];
    AllowOnly(w, m, {"shader", "params"}, "image.material");
    // A material object makes a Material even when it is empty. This one is the pattern that Build
    // copies for each element.
    auto mat = std::make_shared<Material>();
    if (m.contains("shader")) mat->shader = String(w, m["shader"], "material.shader");
    if (m.contains("params")) {
      if (!m["params"].is_object()) w.Fail("material.params must be an object");
      // Parameter names are not checked here, only that each value is a number.
      for (auto it = m["params"].begin(); it != m["params"].end(); ++it)
        mat->params[it.key()] = Number(w, it.value(), "a material parameter");
    }
    img.material = mat;
  }
  return img;
}

RawImage ParseRawImage(const Where& w, const Json& j) {
  AllowOnly(w, j, {"texture", "color", "raycast"}, "rawImage");
  RawImage r;
  if (j.contains("texture")) r.texture = String(w, j["texture"], "rawImage.texture");
  if (j.contains("color")) r.color = ParseColor(w, j["color"]);
  if (j.contains("raycast")) r.raycastTarget = Bool(w, j["raycast"], "rawImage.raycast");
  return r;
}

// A track names its property by the field that holds the keys, beside an optional path. With path
// "icon" and alpha [[0, 0], [0.5, 1]] it yields two alpha keys, 0 at time 0 and 1 at time 0.5.
// AllowOnly would not do here, as the fields must also be counted: exactly one property is
// required.
AnimTrack ParseTrack(const Where& w, const Json& j) {
  static const std::pair<const char*, eAnimProperty> kProps[] = {
      {"pos", eAnimProperty::Position},   {"scale", eAnimProperty::Scale}, {"alpha", eAnimProperty::Alpha},
      {"rotation", eAnimProperty::Rotation}, {"fill", eAnimProperty::Fill}, {"color", eAnimProperty::Color},
      {"active", eAnimProperty::Active}};
  if (!j.is_object()) w.Fail("an animation track must be an object");
  AnimTrack track;
  bool haveProperty = false;
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (it.key() == "path") {
      track.path = String(w, it.value(), "track.path");
      continue;
    }
    bool known = false;
    for (auto& [name, prop] : kProps) {
      if (it.key() != name) continue;
      known = true;
      if (haveProperty) w.Fail("an animation track animates one property");
      haveProperty = true;
      track.property = prop;
    }
    if (!known) w.Fail("unknown field \"" + it.key() + "\" in an animation track");
  }
  if (!haveProperty) w.Fail("an animation track needs a property");
  const char* propName = nullptr;
  // The keys are read only after the loop, so path and property may come in either order. This
  // finds the field name again for the lookup and the messages.
  for (auto& [name, prop] : kProps)
    if (prop == track.property) propName = name;
  const Json& keys = j[propName];
  if (!keys.is_array() || keys.empty()) w.Fail(std::string("track \"") + propName + "\" needs keys");
  const int width = AnimTrack::Width(track.property);
  // Low enough for the first key to pass at any ordinary time. Two keys at the same time pass as
  // well, since only a smaller time is refused.
  float last = -1e30f;
  for (const Json& k : keys) {
    if (!k.is_array() || k.empty()) w.Fail("an animation key must be [time, value...]");
    AnimKey key;
    key.time = Number(w, k[0], "a key time");
    if (key.time < last) w.Fail("animation keys must be in increasing time");
    last = key.time;
    // The time is the first entry of a key, so it is not counted among the values.
    const int given = static_cast<int>(k.size()) - 1;
    // As with an element's scale, one number serves both axes: the key [0.5, 2] scales x and y to
    // 2.
    if (track.property == eAnimProperty::Scale && given == 1) {
      key.value[0] = key.value[1] = Number(w, k[1], "a key value");
    } else {
      if (given != width) w.Fail(std::string("a \"") + propName + "\" key needs " + std::to_string(width) + " values");
      for (int i = 0; i < width; ++i) key.value[i] = Number(w, k[i + 1], "a key value");
    }
    track.keys.push_back(key);
  }
  return track;
}

}  // namespace

// Registering a type again replaces its factory. Nodes keep only the type name, so templates
// already loaded use the new one from then on.
void TemplateLibrary::RegisterBehaviour(const std::string& a_type, BehaviourFactory a_factory) {
  m_Factories[a_type] = std::move(a_factory);
}

namespace {

template <class NodeT>
void ParseNodeImpl(const std::string& a_file, const std::string& a_parentPath, const Json& j,
                   const std::map<std::string, TemplateLibrary::BehaviourFactory>& a_factories, NodeT& n) {
  // Until the name is read, a fault is placed at "(root)" or, below Game/footer, at
  // "Game/footer/?".
  Where w{a_file, a_parentPath.empty() ? std::string("(root)") : a_parentPath + "/?"};
  if (!j.is_object()) w.Fail("an element must be an object");
  if (!j.contains("name")) w.Fail("an element needs a name");
  // Read before the other fields, so that every later fault can name its element.
  n.name = String(w, j["name"], "name");
  w.path = a_parentPath.empty() ? n.name : a_parentPath + "/" + n.name;
  AllowOnly(w, j,
            {"name", "pos", "scale", "size", "anchor", "pivot", "rotation", "alpha", "active", "text", "image",
             "rawImage", "button", "behaviours", "children", "animations", "include", "clip"},
            "an element");
  n.file = a_file;
  n.path = w.path;
  // Build goes by this list when the node includes a template.
  for (const char* f : {"pos", "scale", "size", "anchor", "pivot", "rotation", "alpha", "active"})
    if (j.contains(f)) n.given.push_back(f);
  if (j.contains("include")) {
    n.include = String(w, j["include"], "include");
    // Build takes only layout fields and children from an including node, so these parts would be
    // dropped without a word if they were let through.
    for (const char* f : {"text", "image", "rawImage", "button", "behaviours", "animations"})
      if (j.contains(f)) w.Fail(std::string("an included template brings its own ") + f);
  }
  if (j.contains("pos")) n.pos = Pair(w, j["pos"], "pos");
  if (j.contains("scale")) n.scale = Pair(w, j["scale"], "scale", true);
  if (j.contains("size")) n.size = Pair(w, j["size"], "size");
  if (j.contains("anchor")) n.anchor = Pair(w, j["anchor"], "anchor");
  if (j.contains("pivot")) n.pivot = Pair(w, j["pivot"], "pivot");
  if (j.contains("rotation")) n.rotation = Number(w, j["rotation"], "rotation");
  if (j.contains("alpha")) n.alpha = Number(w, j["alpha"], "alpha");
  if (j.contains("active")) n.active = Bool(w, j["active"], "active");
  if (j.contains("clip")) n.clip = Bool(w, j["clip"], "clip");
  if (j.contains("text")) n.text = ParseText(w, j["text"]);
  if (j.contains("image")) n.image = ParseImage(w, j["image"]);
  if (j.contains("rawImage")) n.rawImage = ParseRawImage(w, j["rawImage"]);
  if (j.contains("button")) {
    AllowOnly(w, j["button"], {"interactable"}, "button");
    Button b;
    if (j["button"].contains("interactable")) b.interactable = Bool(w, j["button"]["interactable"], "interactable");
    n.button = b;
  }
  if (j.contains("behaviours")) {
    if (!j["behaviours"].is_array()) w.Fail("behaviours must be a list");
    for (const Json& b : j["behaviours"]) {
      if (!b.is_object() || !b.contains("type")) w.Fail("a behaviour needs a type");
      const std::string type = String(w, b["type"], "behaviour type");
      // Checked here so that Build can look the factory up without a test of its own.
      if (!a_factories.count(type)) w.Fail("unknown behaviour type \"" + type + "\"");
      // Goes through text to turn the ordered JSON into the plain kind that the node stores.
      n.behaviours.emplace_back(type, nlohmann::json::parse(b.dump()));
    }
  }
  if (j.contains("children")) {
    if (!j["children"].is_array()) w.Fail("children must be a list");
    for (const Json& c : j["children"]) {
      n.children.emplace_back();
      // The reference to the new child holds during the call, because this vector grows again only
      // after the call returns.
      ParseNodeImpl(a_file, w.path, c, a_factories, n.children.back());
    }
  }
  if (j.contains("animations")) {
    const Json& a = j["animations"];
    if (!a.is_object() || a.empty()) w.Fail("animations must be an object of states");
    // The ordered JSON keeps the states as the file lists them. That order matters, because a
    // newly built element shows the first state.
    auto states = std::make_shared<std::vector<AnimState>>();
    for (auto it = a.begin(); it != a.end(); ++it) {
      AllowOnly(w, it.value(), {"length", "loop", "tracks"}, "an animation state");
      AnimState s;
      s.name = it.key();
      if (it.value().contains("length")) s.length = Number(w, it.value()["length"], "length");
      if (it.value().contains("loop")) s.loop = Bool(w, it.value()["loop"], "loop");
      if (it.value().contains("tracks")) {
        if (!it.value()["tracks"].is_array()) w.Fail("tracks must be a list");
        for (const Json& t : it.value()["tracks"]) s.tracks.push_back(ParseTrack(w, t));
      }
      states->push_back(std::move(s));
    }
    n.animations = states;
  }
}

}  // namespace

// The template is known by its root element's name, not by its file name. Both maps are written
// last, so a file that fails to parse leaves nothing behind.
void TemplateLibrary::Load(const std::string& a_file, std::string_view a_json) {
  Json j;
  try {
    j = Json::parse(a_json);
  } catch (const nlohmann::json::exception& e) {
    // Callers then meet one kind of error for bad syntax and bad content alike, and it names the
    // file.
    throw TemplateError(a_file + ": not valid JSON: " + e.what());
  }
  auto node = std::make_shared<Node>();
  ParseNodeImpl(a_file, "", j, m_Factories, *node);
  // Names are shared across all files, so a second definition is refused rather than replacing the
  // first.
  if (m_Templates.count(node->name))
    throw TemplateError(a_file + ": template \"" + node->name + "\" is also defined in " + m_Files[node->name]);
  m_Files[node->name] = a_file;
  m_Templates[node->name] = node;
}

void TemplateLibrary::LoadEmbedded() {
  // Every file is read before any template is made, so a template may include one that comes from
  // a later file.
  for (const auto& entry : EmbeddedAssets::All()) {
    const std::string_view p = entry.path;
    // Takes "ui/menu.json" and files in folders below ui/, and passes over other assets.
    if (p.starts_with("ui/") && p.ends_with(".json")) Load(std::string(p), entry.data);
  }
  // Includes are resolved when a template is made; make each once now so a
  // missing one stops start-up instead of a later screen.
  for (const auto& [name, node] : m_Templates) Instantiate(name, nullptr);
}

bool TemplateLibrary::Has(const std::string& a_name) const { return m_Templates.count(a_name) > 0; }

std::vector<std::string> TemplateLibrary::Names() const {
  std::vector<std::string> names;
  for (const auto& [name, node] : m_Templates) names.push_back(name);
  return names;
}

// Fills an element that already exists and has its name; the caller has created it and, for a
// child, attached it. a_depth counts the includes followed on the way here, not the levels of the
// tree.
void TemplateLibrary::Build(const Node& n, Element& e, int a_depth) const {
  if (!n.include.empty()) {
    // A template that includes itself, directly or through others, would recurse without end; the
    // limit turns that into an error naming the element.
    if (a_depth > kMaxIncludeDepth)
      throw TemplateError(n.file + ": element \"" + n.path + "\": includes nest too deep (a template includes itself?)");
    auto it = m_Templates.find(n.include);
    if (it == m_Templates.end())
      throw TemplateError(n.file + ": element \"" + n.path + "\": includes the unknown template \"" + n.include + "\"");
    // The included root is built into e itself, with no extra level, and e keeps the name of the
    // including node: a node "ok" that includes "Button" gives one element called "ok". The
    // overrides must follow, since this call sets every layout field.
    Build(*it->second, e, a_depth + 1);
    if (n.Gave("pos")) e.localPosition = n.pos;
    if (n.Gave("scale")) e.localScale = n.scale;
    if (n.Gave("size")) e.size = n.size;
    if (n.Gave("anchor")) e.anchor = n.anchor;
    if (n.Gave("pivot")) e.pivot = n.pivot;
    if (n.Gave("rotation")) e.rotation = n.rotation;
    if (n.Gave("alpha")) e.alpha = n.alpha;
    if (n.Gave("active")) e.SetActive(n.active);
    for (const Node& c : n.children) {
      ElementPtr child = Element::Create(c.name);
      e.AddChild(child);
      // Passes the depth on unchanged, so deeply nested children do not use up the include limit.
      Build(c, *child, a_depth);
    }
    return;
  }
  e.localPosition = n.pos;
  e.localScale = n.scale;
  e.size = n.size;
  e.anchor = n.anchor;
  e.pivot = n.pivot;
  e.rotation = n.rotation;
  e.alpha = n.alpha;
  e.SetActive(n.active);
  e.clipChildren = n.clip;
  if (n.text) e.AddText() = *n.text;
  if (n.image) {
    // The assignment copies only the pointer to the material, which would leave every copy of the
    // template sharing the node's own.
    Image& img = e.AddImage();
    img = *n.image;
    // Every copy gets its own material, as an instantiated template would.
    if (img.material) img.material = std::make_shared<Material>(*img.material);
  }
  if (n.rawImage) e.AddRawImage() = *n.rawImage;
  if (n.button) e.AddButton() = *n.button;
  for (const Node& c : n.children) {
    ElementPtr child = Element::Create(c.name);
    // Attached before it is built, so a behaviour factory that runs in the child can already reach
    // the elements above it.
    e.AddChild(child);
    Build(c, *child, a_depth);
  }
  // Behaviours come after the children, so they can find them when made.
  for (const auto& [type, args] : n.behaviours) m_Factories.at(type)(e, args);
  if (n.animations) {
    // The states are passed as the node's shared pointer, so they are not copied for each element.
    Animator& a = e.SetAnimator(n.animations);
    a.Apply(e);  // the first state, from its start
  }
}

// Without a parent, the returned pointer is what keeps the new tree alive.
ElementPtr TemplateLibrary::Instantiate(const std::string& a_name, Element* a_parent) const {
  auto it = m_Templates.find(a_name);
  if (it == m_Templates.end()) throw TemplateError("no UI template named \"" + a_name + "\"");
  ElementPtr e = Element::Create(it->second->name);
  // Joined to the parent before Build, for the same reason as the children there.
  if (a_parent) a_parent->AddChild(e);
  Build(*it->second, *e, 0);
  return e;
}

void TemplateLibrary::Require(const std::string& a_template, const std::vector<std::string>& a_names) const {
  auto it = m_Templates.find(a_template);
  if (it == m_Templates.end()) throw TemplateError("no UI template named \"" + a_template + "\"");
  // A trial copy is searched rather than the nodes, so elements that come from includes are found
  // too. Behaviour factories run for it as for any other copy, and it is released on return.
  ElementPtr probe = Instantiate(a_template, nullptr);
  // Each name may be a path such as "footer/ok", and the first one not found throws. The root's
  // own name does not count as a match.
  for (const std::string& name : a_names)
    if (!SearchPath(probe.get(), name))
      throw TemplateError(m_Files.at(a_template) + ": template \"" + a_template + "\" has no element \"" + name +
                          "\", which the game looks up");
}

TemplateLibrary& TemplateLibrary::Instance() {
  // The game's templates are read on first use; broken content throws here,
  // which the game's start-up reaches first.
  static TemplateLibrary library = [] {
    TemplateLibrary lib;
    lib.LoadEmbedded();
    return lib;
  }();
  return library;
}

}  // namespace engine
