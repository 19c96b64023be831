/*
 * Settles on the data folder in steps that each stop with a_error set on failure: choose it, check
 * the room its path leaves, create it, then write a small probe file.
 */
#include "DataDir.h"

#include <SDL.h>

#include <fstream>
#include <system_error>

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
  // SDL allocated the string, so SDL frees it, once the path has copied it.
  SDL_free(pref);
  return dir;
}

}  // namespace

std::optional<fs::path> PrepareDataDir(const std::string& a_dir, std::string& a_error) {
  std::optional<fs::path> dir = a_dir.empty() ? PreferenceFolder(a_error) : fs::path(a_dir);
  if (!dir) return std::nullopt;
  if (const auto tooLong = SaveLocation::CheckPathRoom(*dir)) {
    a_error = *tooLong;
    return std::nullopt;
  }
  std::error_code ec;
  fs::create_directories(*dir, ec);
  if (ec || !fs::is_directory(*dir)) {
    a_error = "cannot create the data folder " + dir->string() + (ec ? ": " + ec.message() : "");
    return std::nullopt;
  }
  // A save that fails at the first settled move would lose the player's game:
  // find out now.
  const fs::path probe = *dir / ".pelorix-write-test";
  {
    std::ofstream out(probe, std::ios::binary | std::ios::trunc);
    out << "ok";
    // Flushing forces the write now, so a failed open or a full disk shows up here.
    if (!out.flush()) {
      a_error = "cannot write into the data folder " + dir->string();
      return std::nullopt;
    }
  }
  // The inner block has closed the file by now; a failed removal is ignored.
  fs::remove(probe, ec);
  return dir;
}
