/*
 * Finds, loads and saves the settings file, leaving the JSON fields to SettingsFromJson and
 * SettingsToJsonText and the file handling to SaveFile. Load returns usable settings on every path
 * it handles: no text means silent defaults, text that is not a JSON object is moved aside with a
 * note, and single bad values each become a note that names the file. Save reports failure through
 * its result and a_error.
 */
#include "SettingsFile.h"

#include <cstdlib>
#include <optional>
#include <system_error>

#include <nlohmann/json.hpp>

#include "save/SaveFile.h"

namespace fs = std::filesystem;

namespace SettingsFile {

namespace {

// Only absolute paths count, as the desktop's base directory rules say.
fs::path FromEnvironment(const char* a_name) {
  const char* value = std::getenv(a_name);
  // A variable set to an empty string fails the '/' test as well, so it counts as not set.
  if (!value || value[0] != '/') return {};
  return fs::path(value);
}

}  // namespace

fs::path DefaultPath() {
  fs::path config = FromEnvironment("XDG_CONFIG_HOME");
  if (config.empty()) {
    const fs::path home = FromEnvironment("HOME");
    if (home.empty()) return {};
    config = home / ".config";
  }
  return config / "pelorix" / "settings.json";
}

Settings Load(const fs::path& a_path, std::vector<std::string>& a_notes) {
  const std::optional<std::string> text = SaveFile::Read(a_path);
  if (!text) return {};
  // The last argument turns parse exceptions off; broken text comes back as a discarded value,
  // tested next.
  nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    std::string why;
    const std::optional<fs::path> aside = SaveFile::KeepAside(a_path, ".broken", true, &why);
    a_notes.push_back(a_path.string() + " cannot be read as settings (a JSON object); " +
                      (aside ? "kept it as " + aside->string() : "it could not be moved (" + why + ")") +
                      " and started with the default settings");
    return {};
  }
  std::vector<std::string> ignored;
  Settings settings = SettingsFromJson(json, ignored);
  for (const std::string& why : ignored) a_notes.push_back(a_path.string() + ": " + why + "; using the default");
  return settings;
}

bool Save(const fs::path& a_path, const Settings& a_settings, std::string& a_error) {
  std::error_code ec;
  // A folder that already exists is not an error here and leaves ec clear.
  fs::create_directories(a_path.parent_path(), ec);
  if (ec) {
    a_error = "cannot make the folder " + a_path.parent_path().string() + ": " + ec.message();
    return false;
  }
  std::string why;
  if (!SaveFile::Replace(a_path, SettingsToJsonText(a_settings), &why)) {
    a_error = "cannot write " + a_path.string() + ": " + why;
    return false;
  }
  return true;
}

}  // namespace SettingsFile
