#pragma once
// Where a shared picture is kept on the desktop: the player's pictures folder
// as the desktop names it (XDG_PICTURES_DIR in user-dirs.dirs), under a name
// of our own with the date and time, never over a picture already there.

#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace SharedPicture {

// Reads an environment variable; nothing when it is not set.
using GetEnv = std::function<const char*(const char*)>;

// The pictures folder from $XDG_CONFIG_HOME/user-dirs.dirs (or
// ~/.config/user-dirs.dirs) when that file names one that exists; otherwise
// nothing. A folder set to $HOME itself means the desktop has none.
std::optional<std::filesystem::path> PicturesFolder(const GetEnv& a_getenv);

// "pelorix-20261224-213005.png" for that moment; a_number > 1 adds "-2" ...
std::string FileName(const std::tm& a_when, int a_number = 1);

// Copies a_picture into a_folder under FileName(a_when), or the next number
// when that name is taken. The file is created new, so nothing there is ever
// replaced, and a half-written copy is removed. The copy's path, or nothing
// with a_error set.
std::optional<std::filesystem::path> Keep(const std::filesystem::path& a_picture,
                                          const std::filesystem::path& a_folder, const std::tm& a_when,
                                          std::string& a_error);

// a_path with the home folder written as "~", for telling the player.
std::string ForDisplay(const std::filesystem::path& a_path, const GetEnv& a_getenv);

}  // namespace SharedPicture
