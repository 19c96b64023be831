#pragma once
// The text of the message box that says why the game cannot start, for a game
// started from the desktop's menu with no terminal to print to. The box is as
// wide as its longest line, so the text is short lines.

#include <filesystem>
#include <string>
#include <string_view>

namespace MessageBoxText {

// Lines of at most this many characters.
constexpr size_t kColumns = 60;

// a_message wrapped at spaces into lines of at most kColumns characters (a
// longer word keeps its own line).
std::string Wrapped(std::string_view a_message);

// What a second copy of the game shows: two lines, the folder on the second.
std::string AlreadyRunning(const std::filesystem::path& a_dataDir);

}  // namespace MessageBoxText
