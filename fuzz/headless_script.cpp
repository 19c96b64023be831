// The headless script reader on any text: it reads commands or names the
// failing line, and every message stays short whatever the input.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/HeadlessScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* a_data, size_t a_size) {
  const std::string_view text(reinterpret_cast<const char*>(a_data), a_size);
  const HeadlessScript::Parsed parsed = HeadlessScript::Parse(text);
  if (!parsed.error.empty() && !parsed.lines.empty()) std::abort();
  // "line N: " and a usage or a quoted word cut to its limit.
  if (parsed.error.size() > 4 * HeadlessScript::kEchoMax + 64) std::abort();
  for (const HeadlessScript::Line& line : parsed.lines) {
    const HeadlessScript::Command& c = line.command;
    if (c.count < 0 || c.count > HeadlessScript::kMaxFrames) std::abort();
    if (!(c.seconds >= 0 && c.seconds <= HeadlessScript::kMaxHoldSeconds)) std::abort();
  }
  return 0;
}
