// The template loader on any text: it is read as one template, which is then
// made. Broken content must end in a TemplateError naming the file; any other
// exception, crash or runaway is a fault.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/TemplateLibrary.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* a_data, size_t a_size) {
  const std::string_view text(reinterpret_cast<const char*>(a_data), a_size);
  engine::TemplateLibrary library;
  library.RegisterBehaviour("Probe", [](engine::Element&, const nlohmann::json&) {});
  try {
    library.Load("fuzz.json", text);
    for (const std::string& name : library.Names()) library.Instantiate(name, nullptr);
  } catch (const engine::TemplateError&) {
  }
  return 0;
}
