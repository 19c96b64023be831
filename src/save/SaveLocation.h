#pragma once
// Where the save file lives. Every program sets the folder once at start-up (from
// --data-dir, or the window layer's own choice); tests point it at a temp folder
// so they never touch the player's data.

#include <filesystem>

class SaveLocation {
 public:
  static void SetDataDir(const std::filesystem::path& a_dir);
  // Back to the platform's persistent data folder.
  static void ResetDataDir();
  static std::filesystem::path GetDataDir();

  // The platform's persistent data folder: on Linux $XDG_DATA_HOME/pelorix/pelorix,
  // else ~/.local/share/pelorix/pelorix (what the window layer's preference path gives).
  static std::filesystem::path DefaultDataDir();
};
