#include "SettingsFile.h"

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <system_error>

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

// Why the file at a_path holds no settings; nothing when it holds them or is
// not there. a_settings gets what it holds, a_notes what of it was not used.
std::optional<std::string> WhyBroken(const fs::path& a_path, Settings& a_settings, std::vector<std::string>& a_notes) {
  std::error_code ec;
  // A file too big for settings is not read into memory at all.
  if (const uintmax_t size = fs::file_size(a_path, ec); !ec && size > Settings::kMaxBytes)
    return std::to_string(size) + " bytes, more than any settings file";
  const std::optional<std::string> text = SaveFile::Read(a_path);
  if (!text) return std::nullopt;
  std::string why;
  std::vector<std::string> ignored;
  std::optional<Settings> settings = SettingsFromText(*text, ignored, why);
  if (!settings) return why;
  a_settings = *settings;
  for (const std::string& each : ignored) a_notes.push_back(a_path.string() + ": " + each + "; using the default");
  return std::nullopt;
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
  Settings settings;
  const std::optional<std::string> broken = WhyBroken(a_path, settings, a_notes);
  if (!broken) return settings;
  std::string why;
  const std::optional<fs::path> aside = SaveFile::KeepAside(a_path, ".broken", true, &why);
  a_notes.push_back(a_path.string() + " cannot be read as settings (" + *broken + "); " +
                    (aside ? "kept it as " + aside->string() + " and started"
                           : "it could not be moved (" + why + "), so it stays as it is and the game starts") +
                    " with the default settings");
  return {};
}

bool Save(const fs::path& a_path, const Settings& a_settings, std::string& a_error) {
  std::error_code ec;
  fs::create_directories(a_path.parent_path(), ec);
  if (ec) {
    a_error = "cannot make the folder " + a_path.parent_path().string() + ": " + ec.message();
    return false;
  }
  // The player's bytes are never written over before they are kept aside.
  Settings unused;
  std::vector<std::string> notes;
  if (const std::optional<std::string> broken = WhyBroken(a_path, unused, notes)) {
    a_error = "did not write the settings over " + a_path.string() + ", which holds no settings (" + *broken +
              ") and could not be kept aside";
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
