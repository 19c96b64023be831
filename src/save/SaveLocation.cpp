/*
 * Resolves the data folder: an override kept in one static slot wins, otherwise the default is
 * worked out from the environment on each call. The slot is shared by the whole process without a
 * lock, so set it before other threads ask for the folder.
 */
#include "save/SaveLocation.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>

namespace {

std::optional<std::filesystem::path>& Override() {
  static std::optional<std::filesystem::path> s_Dir;
  return s_Dir;
}

// An empty HOME counts as unset. The user database is asked next, and the current folder is the
// last resort.
std::filesystem::path HomeDir() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
  return ".";
}

}  // namespace

std::optional<std::string> SaveLocation::CheckPathRoom(const std::filesystem::path& a_dir) {
  // 4095 - 30 - 1 leaves 4064 bytes: a folder path of 4064 passes, one of 4065 gets the message.
  const size_t longest = kPathMax - kLongestFileName - 1;  // one for the separator
  const size_t length = a_dir.native().size();
  if (length <= longest) return std::nullopt;
  return "the data folder's path is " + std::to_string(length) + " bytes long; the game's file names need it to be " +
         "at most " + std::to_string(longest);
}

void SaveLocation::SetDataDir(const std::filesystem::path& a_dir) { Override() = a_dir; }

void SaveLocation::ResetDataDir() { Override().reset(); }

std::filesystem::path SaveLocation::GetDataDir() { return Override() ? *Override() : DefaultDataDir(); }

std::filesystem::path SaveLocation::DefaultDataDir() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  const std::filesystem::path base = (xdg && *xdg) ? std::filesystem::path(xdg) : HomeDir() / ".local" / "share";
  return base / "pelorix" / "pelorix";
}
