#pragma once
// Helpers for text that comes from a file the player or anyone else may have
// written: the save, the settings, a headless script.

#include <cstddef>
#include <string>
#include <string_view>

namespace UntrustedText {

// Words quoted back in a message are cut to this many characters.
constexpr size_t kEchoMax = 80;

// a_text as a message quotes it: cut to a_max characters (a UTF-8 character
// counts as one), with "..." when cut.
std::string Echo(std::string_view a_text, size_t a_max = kEchoMax);

// Whether a JSON text opens more than a_max arrays and objects inside each
// other. The JSON library parses, copies and prints nested values
// recursively, so a crafted text of a million brackets would exhaust the
// stack; such a text is refused before it is parsed.
bool JsonNestsDeeperThan(std::string_view a_text, int a_max);

}  // namespace UntrustedText
