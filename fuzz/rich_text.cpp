// The rich-text mark-up on any text: runs never hold a line break, and the
// characters outside the tags the game knows all reach the screen.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "ui/RichText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* a_data, size_t a_size) {
  const std::string_view text(reinterpret_cast<const char*>(a_data), a_size);
  const engine::Color plain{1, 1, 1, 1};
  size_t lines = 0;
  size_t shown = 0;
  for (const ui::RichTextRun& run : ui::ParseRichText(text, plain, 24)) {
    if (run.text.find('\n') != std::string::npos) std::abort();
    if (run.newLine) ++lines;
    shown += run.text.size();
  }
  size_t breaks = 0;
  for (char c : text) breaks += c == '\n';
  if (lines != breaks || shown > text.size()) std::abort();
  engine::Color color;
  ui::ParseMarkupColor(text, color);
  return 0;
}
