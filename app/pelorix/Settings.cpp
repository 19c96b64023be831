/*
 * Turns the text of a settings file into a Settings value and back. Incoming text passes a length
 * check and a nesting check before it is parsed, then goes to SettingsFromJson, where a Reader
 * fills a default-built Settings key by key. An accepted value replaces the default; a refused one
 * adds a line to the caller's list and leaves the default alone. Keys the reader does not ask for
 * are passed over silently.
 */
#include "Settings.h"

#include <cstdint>
#include <nlohmann/json.hpp>

#include "core/UntrustedText.h"

namespace {

// Larger than any display; a typo with extra digits is ignored, not obeyed.
constexpr int kMaxSide = 16384;
constexpr int kMaxOffset = 65535;

// A value as the message quotes it: a wrong value may be a whole file's worth.
std::string Quoted(const nlohmann::json& a_value) { 
  // With the replace handler, bytes that are not valid UTF-8 become replacement characters; the
  // default strict handler would throw here.
  return UntrustedText::Echo(a_value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

class Reader {
 public:
  Reader(const nlohmann::json& a_json, std::vector<std::string>& a_ignored) : m_Json(a_json), m_Ignored(a_ignored) {}

  void Whole(const char* a_key, int a_min, int a_max, std::optional<int>& a_out) {
    // A missing key is no mistake, so it adds no line. The test must also come first because
    // operator[] on a const json requires the key to exist.
    if (!m_Json.contains(a_key)) return;
    const nlohmann::json& v = m_Json[a_key];
    // The type decides before the range: 800.0 is a float to the parser and is refused, though it
    // equals a whole number.
    if (v.is_number_integer() && v.get<int64_t>() >= a_min && v.get<int64_t>() <= a_max) {
      a_out = static_cast<int>(v.get<int64_t>());
      return;
    }
    m_Ignored.push_back("\"" + std::string(a_key) + "\" must be a whole number from " + std::to_string(a_min) +
                        " to " + std::to_string(a_max) + ", not " + Quoted(v));
  }

  void Whole(const char* a_key, int a_min, int a_max, int& a_out) {
    std::optional<int> v;
    Whole(a_key, a_min, a_max, v);
    if (v) a_out = *v;
  }

  void Flag(const char* a_key, bool& a_out) {
    if (!m_Json.contains(a_key)) return;
    const nlohmann::json& v = m_Json[a_key];
    if (v.is_boolean()) {
      a_out = v.get<bool>();
      return;
    }
    m_Ignored.push_back("\"" + std::string(a_key) + "\" must be true or false, not " + Quoted(v));
  }

 private:
  const nlohmann::json& m_Json;
  std::vector<std::string>& m_Ignored;
};

}  // namespace

Settings SettingsFromJson(const nlohmann::json& a_json, std::vector<std::string>& a_ignored) {
  Settings settings;
  if (!a_json.is_object()) {
    a_ignored.push_back("the settings must be a JSON object, not " + std::string(a_json.type_name()));
    return settings;
  }
  Reader read(a_json, a_ignored);
  read.Whole("window_width", 1, kMaxSide, settings.windowWidth);
  read.Whole("window_height", 1, kMaxSide, settings.windowHeight);
  // Negative offsets are accepted, since a window can lie left of or above the origin.
  read.Whole("window_x", -kMaxOffset, kMaxOffset, settings.windowX);
  read.Whole("window_y", -kMaxOffset, kMaxOffset, settings.windowY);
  read.Flag("fullscreen", settings.fullscreen);
  read.Whole("volume", 0, Settings::kMaxVolume, settings.volume);
  read.Flag("fast", settings.fast);
  // A size or a place needs both of its halves.
  if (settings.windowWidth.has_value() != settings.windowHeight.has_value()) {
    // A refused half counts as missing: width 800 with height 0 gives one line for the 0 and this
    // one, and both end up unset.
    a_ignored.push_back("\"window_width\" and \"window_height\" go together");
    settings.windowWidth.reset();
    settings.windowHeight.reset();
  }
  if (settings.windowX.has_value() != settings.windowY.has_value()) {
    a_ignored.push_back("\"window_x\" and \"window_y\" go together");
    settings.windowX.reset();
    settings.windowY.reset();
  }
  return settings;
}

std::optional<Settings> SettingsFromText(std::string_view a_text, std::vector<std::string>& a_ignored,
                                         std::string& a_why) {
  if (a_text.size() > Settings::kMaxBytes) {
    a_why = std::to_string(a_text.size()) + " bytes, more than any settings file";
  } else if (UntrustedText::JsonNestsDeeperThan(a_text, Settings::kMaxNesting)) {
    a_why = "nested too deep";
  } else {
    // The false turns exceptions off, so malformed text comes back as a discarded value.
    const nlohmann::json json = nlohmann::json::parse(a_text, nullptr, false);
    if (json.is_discarded()) a_why = "not JSON";
    else if (!json.is_object()) a_why = std::string("a JSON ") + json.type_name() + ", not an object";
    else return SettingsFromJson(json, a_ignored);
  }
  return std::nullopt;
}

std::string SettingsToJsonText(const Settings& a_settings) {
  // ordered_json keeps insertion order, where plain json would sort the keys by name.
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  if (a_settings.windowWidth && a_settings.windowHeight) {
    out["window_width"] = *a_settings.windowWidth;
    out["window_height"] = *a_settings.windowHeight;
  }
  if (a_settings.windowX && a_settings.windowY) {
    out["window_x"] = *a_settings.windowX;
    out["window_y"] = *a_settings.windowY;
  }
  out["fullscreen"] = a_settings.fullscreen;
  out["volume"] = a_settings.volume;
  out["fast"] = a_settings.fast;
  return out.dump(2) + "\n";
}
