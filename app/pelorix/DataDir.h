#pragma once
// The folder the save file lives in: --data-dir, or SDL's preference folder.

#include <filesystem>
#include <optional>
#include <string>

// Creates a_dir when missing and proves it can be written. The folder, or
// nothing with a_error set to a message for the player.
std::optional<std::filesystem::path> PrepareDataDir(const std::string& a_dir, std::string& a_error);
