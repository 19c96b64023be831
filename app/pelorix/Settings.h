#pragma once
// The player's settings of the window program, kept beside the save file and
// never in it: the window's size and place, fullscreen, the volume and the
// fast pace. Read leniently: a value of the wrong kind or out of range keeps
// its default, and a word about it goes to the caller.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

struct Settings {
  static constexpr int kMaxVolume = 100;
  // A settings file is a few lines; a bigger one is not read at all.
  static constexpr size_t kMaxBytes = 1024 * 1024;
  // Values nest one deep; a text nested deeper than this is not parsed.
  static constexpr int kMaxNesting = 64;

  // The windowed size and place, in the desktop's window units; nothing until
  // the game has been played once (then it opens centred at a size that fits).
  std::optional<int> windowWidth;
  std::optional<int> windowHeight;
  std::optional<int> windowX;
  std::optional<int> windowY;
  bool fullscreen = false;
  int volume = kMaxVolume;  // 0 (silent) to 100
  // The game's clock at double speed.
  bool fast = false;

  friend bool operator==(const Settings&, const Settings&) = default;
};

// a_ignored gets one line for every value that was not used; a value quoted
// back in it is cut short.
Settings SettingsFromJson(const nlohmann::json& a_json, std::vector<std::string>& a_ignored);
// The settings in a file's text. Nothing, with a_why set, when the text holds
// no settings at all (longer than kMaxBytes, nested deeper than kMaxNesting,
// not JSON, or not a JSON object): the file is then broken.
std::optional<Settings> SettingsFromText(std::string_view a_text, std::vector<std::string>& a_ignored,
                                         std::string& a_why);
// Pretty-printed, one setting a line, in a fixed order.
std::string SettingsToJsonText(const Settings& a_settings);
