#pragma once
// Making the data folder ready before a game starts on it: it exists, and a
// file can be written into it, so a save that would fail at the first settled
// move is found at start instead.

#include <filesystem>
#include <optional>
#include <string>

namespace DataFolder {

// The file the write test makes and removes again.
constexpr const char* kWriteTestName = ".pelorix-write-test";

// Creates a_dir when missing and proves a new file can be written into it.
// Nothing when it is ready; otherwise a message for the player.
std::optional<std::string> Prepare(const std::filesystem::path& a_dir);

}  // namespace DataFolder
