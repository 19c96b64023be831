/*
 * Picks the save folder and vets it, stopping at the first failure with a_error set; the path's
 * length is checked before DataFolder::Prepare runs.
 */
#include "DataDir.h"

#include <SDL.h>


#include "platform/DataFolder.h"
#include "save/SaveLocation.h"

namespace fs = std::filesystem;

namespace {

std::optional<fs::path> PreferenceFolder(std::string& a_error) {
  char* pref = SDL_GetPrefPath("pelorix", "pelorix");
  if (!pref) {
    a_error = std::string("cannot find a folder for the save file: ") + SDL_GetError();
    return std::nullopt;
  }
  fs::path dir(pref);
  // SDL allocated the string; dir holds its own copy by now.
  SDL_free(pref);
  return dir;
}

}  // namespace

std::optional<fs::path> PrepareDataDir(const std::string& a_dir, std::string& a_error) {
  std::optional<fs::path> dir = a_dir.empty() ? PreferenceFolder(a_error) : fs::path(a_dir);
  if (!dir) return std::nullopt;
  // RunApp has already checked a named folder; this also covers the preference folder.
  if (const auto tooLong = SaveLocation::CheckPathRoom(*dir)) {
    a_error = *tooLong;
    return std::nullopt;
  }
  if (const auto why = DataFolder::Prepare(*dir)) {
    a_error = *why;
    return std::nullopt;
  }
  return dir;
}
