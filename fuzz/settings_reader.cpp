// The window program's settings reader on any file content. Whatever it takes
// must write a text that reads back to the same settings with nothing
// ignored, and a message about a value it ignores quotes the value cut short.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "Settings.h"

namespace {

// A message names the key and the range, and quotes at most 80 characters
// of the value (four bytes each at most, and "...").
constexpr size_t kLongestMessage = 500;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* a_data, size_t a_size) {
  const std::string_view text(reinterpret_cast<const char*>(a_data), a_size);
  std::vector<std::string> ignored;
  std::string why;
  const std::optional<Settings> settings = SettingsFromText(text, ignored, why);
  for (const std::string& line : ignored)
    if (line.size() > kLongestMessage) std::abort();
  if (!settings) return 0;
  const std::string written = SettingsToJsonText(*settings);
  std::vector<std::string> again;
  const std::optional<Settings> back = SettingsFromText(written, again, why);
  if (!back || !again.empty() || !(*back == *settings)) std::abort();
  return 0;
}
