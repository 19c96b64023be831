#pragma once
// Where the save file lives. Every program sets the folder once at start-up (from
// --data-dir, or the window layer's own choice); tests point it at a temp folder
// so they never touch the player's data.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

class SaveLocation {
 public:
  // The longest name the game gives a file in its data folder: a kept copy
  // of a record of another version, "SaveData.json.v-2147483648.999".
  static constexpr size_t kLongestFileName = 30;
  // The longest path the system takes, without its closing zero byte.
  static constexpr size_t kPathMax = 4095;

  // Why a_dir cannot hold the game's files because its path leaves no room
  // for their names; nothing when it can.
  static std::optional<std::string> CheckPathRoom(const std::filesystem::path& a_dir);

  static void SetDataDir(const std::filesystem::path& a_dir);
  // Back to the platform's persistent data folder.
  static void ResetDataDir();
  static std::filesystem::path GetDataDir();

  // The platform's persistent data folder: on Linux $XDG_DATA_HOME/pelorix/pelorix,
  // else ~/.local/share/pelorix/pelorix (what the window layer's preference path gives).
  static std::filesystem::path DefaultDataDir();
};
