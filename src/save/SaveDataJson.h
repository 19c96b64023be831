#pragma once
// The save record as JSON text: one compact object, members in field order.
//
// Reading is strict about kinds and lenient about presence: a member the record
// lacks is skipped, a missing member keeps its construction value, null leaves an
// array absent; a string, object, fraction or out-of-range number where a number
// belongs makes the whole text unreadable. The fixed-length arrays keep the
// entries found up to their length, and missing entries keep construction values.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class SaveData;

class SaveDataJson {
 public:
  static std::string Write(const SaveData& a_record);
  // Nothing when the text is unreadable; a_why then says where. a_repairs gets
  // one line per array whose length had to be mended.
  static std::optional<SaveData> Read(std::string_view a_text, std::string* a_why,
                                      std::vector<std::string>* a_repairs);
};
