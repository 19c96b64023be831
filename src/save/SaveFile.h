#pragma once
// Whole-file reading and crash-safe replacing of the save file.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

class SaveFile {
 public:
  // The whole content; nothing when the file is missing or cannot be read.
  static std::optional<std::string> Read(const std::filesystem::path& a_path);

  // Replaces the file so that a crash or a failed write at any moment leaves
  // either the old content or the new one: the content goes to a temporary file
  // in the same folder, is flushed to the disk, and is renamed over the old file.
  // A failure keeps the old file, is reported with Log::Error, and gives false.
  static bool Replace(const std::filesystem::path& a_path, std::string_view a_content);

  // Moves a file the game could not read out of the way of the next save, to
  // the same name with a_suffix added (replacing an older one). False, with
  // Log::Error, when it cannot be moved.
  static bool MoveAside(const std::filesystem::path& a_path, std::string_view a_suffix);
};
