#pragma once
// Where the settings live and how they are read and written: a JSON file in
// the desktop's configuration folder. Nothing about it is ever fatal: a
// missing file gives the defaults, and a file that holds no settings (not a
// JSON object, nested too deep, over a megabyte) is kept aside as
// settings.json.broken (for the player to look at) and replaced by the
// defaults. A broken file that could not be kept aside is never written over.

#include <filesystem>
#include <string>
#include <vector>

#include "Settings.h"

namespace SettingsFile {

// $XDG_CONFIG_HOME/pelorix/settings.json, else ~/.config/pelorix/settings.json;
// empty when neither folder can be named.
std::filesystem::path DefaultPath();

// a_notes gets a line for the player about anything that was not used.
Settings Load(const std::filesystem::path& a_path, std::vector<std::string>& a_notes);

// Creates the folder when needed and replaces the file whole, so a crash
// leaves the old settings or the new ones. False, with a_error set, on
// failure, and when the file there holds no settings (it was not kept aside).
bool Save(const std::filesystem::path& a_path, const Settings& a_settings, std::string& a_error);

}  // namespace SettingsFile
