#pragma once
// Reading a headless script: from a named file, which must be a regular file,
// or from standard input; either way no bigger than any script needs to be, so
// a wrong name (a device, a FIFO, a huge file) is refused instead of read
// until memory runs out.

#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>

namespace ScriptFile {

constexpr size_t kMaxBytes = 16 * 1024 * 1024;

// The text of the script at a_path; nothing, with a_error set to a message,
// when it is not a regular file, is larger than kMaxBytes or cannot be read.
std::optional<std::string> Read(const std::string& a_path, std::string& a_error);
// The same for a script arriving on a stream (standard input), named a_name.
std::optional<std::string> Read(std::istream& a_in, const std::string& a_name, std::string& a_error);

}  // namespace ScriptFile
