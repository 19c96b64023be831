// The save loader on any input. The first byte chooses the layer: 'J' takes
// the rest as the record's JSON text sealed into a valid file, so the reader
// and the repairs are reached past the check code; anything else takes the
// rest as the file's content, check code and cipher included. A record that
// loads must write a text that reads back to itself with nothing to mend.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "core/Log.h"
#include "save/EncryptUtil.h"
#include "save/SaveData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* a_data, size_t a_size) {
  static const bool kQuiet = [] {
    Log::SetEnabled(false);
    return true;
  }();
  (void)kQuiet;
  if (a_size == 0) return 0;
  const std::string_view rest(reinterpret_cast<const char*>(a_data) + 1, a_size - 1);
  const std::string content =
      a_data[0] == 'J' ? EncryptUtil::EncriyptCRC(rest, EncryptUtil::GameAes()) : std::string(rest);
  const SaveData::LoadResult loaded = SaveData::FromContent(content);
  if (!loaded.m_FromFile) return 0;
  const std::string written = loaded.m_Record.ToJsonText();
  std::vector<std::string> repairs;
  const std::optional<SaveData> again = SaveData::FromJsonText(written, nullptr, &repairs);
  if (!again || !repairs.empty() || again->ToJsonText() != written) std::abort();
  return 0;
}
