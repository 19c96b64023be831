#pragma once
// Whole-file reading and crash-safe replacing of the save file, and keeping a
// file the game will not use under a name of its own.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

class SaveFile {
 public:
  // No record the game writes comes near this; a bigger file is not parsed.
  static constexpr uintmax_t kMaxBytes = 1024 * 1024;
  // Kept copies of one kind are numbered up to this; the game gives up after.
  static constexpr int kMaxKeptCopies = 999;

  // The whole content; nothing when the file is missing or cannot be read.
  static std::optional<std::string> Read(const std::filesystem::path& a_path);

  // Replaces the file so that a crash or a failed write at any moment leaves
  // either the old content or the new one: the content goes to a temporary file
  // in the same folder, is flushed to the disk, and is renamed over the old file.
  // A failure keeps the old file and gives false with a_error saying why. The
  // temporary file is made new, so a link standing at its name is never
  // followed. eSync::None skips the flushes for a file that is only a
  // convenience (a picture of the screen): it is still whole or absent.
  enum class eSync { Durable, None };
  static bool Replace(const std::filesystem::path& a_path, std::string_view a_content, std::string* a_error,
                      eSync a_sync = eSync::Durable);

  // The temporary file Replace writes beside a_path.
  static std::filesystem::path TempPath(const std::filesystem::path& a_path);
  // Removes a temporary file left by a save that was cut short; true when
  // there was one.
  static bool RemoveStaleTemp(const std::filesystem::path& a_path);

  // Keeps the file at a_path as a_path + a_suffix, or with ".1", ".2" ... added
  // when that name is taken, so an older kept copy is never replaced. a_move
  // takes the file out of the next save's way; otherwise a copy is kept and the
  // file stays. The kept path, or nothing with a_error saying why; nothing to
  // keep (the file is gone) gives nothing with a_error empty.
  static std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& a_path,
                                                        std::string_view a_suffix, bool a_move,
                                                        std::string* a_error);
};
