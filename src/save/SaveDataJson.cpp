/*
 * Turns a save record into compact JSON text and back. Both directions walk the members through
 * VisitSaveDataFields, so the writer and the reader share one list of names. Writing appends each
 * member straight to a string through the Append overloads; reading parses a document tree first,
 * then Reader looks each member up in it by name. A value of the wrong kind fails the whole read,
 * while a fixed-length array that is null or of the wrong length is only noted as a repair.
 * Integers are checked for width alone, not for sensible game values.
 */
#include "save/SaveDataJson.h"

#include <nlohmann/json.hpp>

#include <array>
#include <charconv>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>

#include "core/UntrustedText.h"
#include "save/SaveData.h"
#include "save/SaveDataFields.h"

namespace {

using Json = nlohmann::ordered_json;

// The compact JSON text of each kind of field, as a JSON library's compact
// dump writes it; a save writes at every move, so the text is made directly
// rather than through a document tree.
void Append(std::string& a_out, bool a_value) { a_out += a_value ? "true" : "false"; }

// A bool meets this constraint too, but the plain bool overload is preferred over a template, so
// flags come out as words.
template <class T>
  requires std::is_integral_v<T>
void Append(std::string& a_out, T a_value) {
  // The longest 64-bit value, -9223372036854775808, takes 20 characters, so the conversion cannot
  // run out of room and its error code is not read.
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, a_value).ptr;
  a_out.append(digits, end);
}

// An empty cell is written as null rather than left out, so the panels after it keep their index.
void Append(std::string& a_out, const std::optional<BlockParam>& a_panel) {
  if (!a_panel) {
    a_out += "null";
    return;
  }
  a_out += "{\"m_Num\":";
  Append(a_out, a_panel->m_Num);
  a_out += ",\"m_BlockId\":";
  Append(a_out, a_panel->m_BlockId);
  a_out += '}';
}

template <class List>
void AppendList(std::string& a_out, const List& a_list) {
  a_out += '[';
  bool first = true;
  for (const auto& element : a_list) {
    if (!first) a_out += ',';
    first = false;
    Append(a_out, element);
  }
  a_out += ']';
}

template <class T, size_t N>
void Append(std::string& a_out, const std::array<T, N>& a_list) {
  AppendList(a_out, a_list);
}

// An absent board becomes null and an empty one [], and reading keeps the two apart.
void Append(std::string& a_out, const std::optional<SaveData::BlockInfo>& a_board) {
  if (!a_board) {
    a_out += "null";
    return;
  }
  AppendList(a_out, *a_board);
}

// The record nests three deep (object, board, panel).
constexpr int kMaxNesting = 64;

class Reader {
 public:
  explicit Reader(std::vector<std::string>* a_repairs) : m_Repairs(a_repairs) {}

  template <class T>
  void operator()(const char* a_name, T& a_field) {
    // After the first failure the remaining members are skipped.
    if (!m_Error.empty()) return;
    const auto it = m_Object->find(a_name);
    if (it == m_Object->end()) return;
    m_Name = a_name;
    Read(*it, a_field);
  }

  bool Run(const Json& a_object, SaveData& a_record) {
    m_Object = &a_object;
    VisitSaveDataFields(a_record, *this);
    return m_Error.empty();
  }

  const std::string& Error() const { return m_Error; }

 private:
  // Reading goes on inside an array or board after a bad element, so only the first message is
  // kept. It names the top-level member, without an index.
  void Fail(const std::string& a_what) {
    if (m_Error.empty()) m_Error = m_Name + ": " + a_what;
  }

  // The parser stores non-negative integers as unsigned and negative ones as signed, hence two
  // branches. For a 32-bit field 2147483647 passes and 2147483648 fails; -2147483648 passes
  // through the signed branch.
  template <class Int>
  void ReadInteger(const Json& a_json, Int& a_out) {
    // Fractions and numbers beyond 64 bits arrive as floating point; neither fits.
    if (a_json.is_number_unsigned()) {
      const auto value = a_json.get<uint64_t>();
      if (value <= static_cast<uint64_t>(std::numeric_limits<Int>::max())) {
        a_out = static_cast<Int>(value);
        return;
      }
    } else if (a_json.is_number_integer()) {
      const auto value = a_json.get<int64_t>();
      if (value >= std::numeric_limits<Int>::min() && value <= std::numeric_limits<Int>::max()) {
        a_out = static_cast<Int>(value);
        return;
      }
    }
    Fail(sizeof(Int) == 4 ? "not a 32-bit integer" : "not a 64-bit integer");
  }

  void Read(const Json& a_json, int32_t& a_out) { ReadInteger(a_json, a_out); }
  void Read(const Json& a_json, int64_t& a_out) { ReadInteger(a_json, a_out); }

  void Read(const Json& a_json, bool& a_out) {
    if (a_json.is_boolean()) {
      a_out = a_json.get<bool>();
    } else {
      Fail("not true or false");
    }
  }

  template <class T, size_t N>
  void Read(const Json& a_json, std::array<T, N>& a_out) {
    if (a_json.is_null()) {
      Note("null; a fresh array of " + std::to_string(N) + " is used");
      return;
    }
    if (!a_json.is_array()) {
      Fail("not an array");
      return;
    }
    // With N = 5 and three entries, indexes 0 to 2 are read and 3 and 4 keep their values. Entries
    // beyond N are not even checked for kind.
    for (size_t i = 0; i < a_json.size() && i < N; ++i) Read(a_json[i], a_out[i]);
    if (a_json.size() != N) {
      Note(std::to_string(a_json.size()) + " entries; " + std::to_string(N) + " kept, missing ones fresh");
    }
  }

  void Read(const Json& a_json, std::optional<SaveData::BlockInfo>& a_out) {
    if (a_json.is_null()) {
      a_out.reset();
      return;
    }
    if (!a_json.is_array()) {
      Fail("not an array of panels");
      return;
    }
    // The length is taken as found. A bad number in a panel does not stop the loop, but the
    // recorded error makes Run return false, so the record is discarded.
    SaveData::BlockInfo panels;
    panels.reserve(a_json.size());
    for (const Json& entry : a_json) {
      if (entry.is_null()) {
        panels.emplace_back();
        continue;
      }
      if (!entry.is_object()) {
        Fail("a panel that is not an object");
        return;
      }
      BlockParam panel;
      if (const auto num = entry.find("m_Num"); num != entry.end()) Read(*num, panel.m_Num);
      if (const auto id = entry.find("m_BlockId"); id != entry.end()) Read(*id, panel.m_BlockId);
      panels.push_back(panel);
    }
    a_out = std::move(panels);
  }

  // Lines are appended as they arise, so the caller's list may hold some even when the read fails
  // later.
  void Note(const std::string& a_what) {
    if (m_Repairs) m_Repairs->push_back(m_Name + ": " + a_what);
  }

  const Json* m_Object = nullptr;
  std::vector<std::string>* m_Repairs;
  std::string m_Name;
  std::string m_Error;
};

}  // namespace

std::string SaveDataJson::Write(const SaveData& a_record) {
  std::string text;
  text.reserve(4096);
  text += '{';
  bool first = true;
  // The field names are plain identifiers: nothing in them needs escaping.
  VisitSaveDataFields(a_record, [&](const char* a_name, const auto& a_field) {
    if (!first) text += ',';
    first = false;
    text += '"';
    text += a_name;
    text += "\":";
    Append(text, a_field);
  });
  text += '}';
  return text;
}

std::optional<SaveData> SaveDataJson::Read(std::string_view a_text, std::string* a_why,
                                           std::vector<std::string>* a_repairs) {
  if (UntrustedText::JsonNestsDeeperThan(a_text, kMaxNesting)) {
    if (a_why) *a_why = "JSON text nested too deep";
    return std::nullopt;
  }
  // The false turns parse exceptions off; bad text gives a discarded value instead.
  const Json parsed = Json::parse(a_text, nullptr, false);
  if (parsed.is_discarded()) {
    if (a_why) *a_why = "not valid JSON text";
    return std::nullopt;
  }
  if (!parsed.is_object()) {
    if (a_why) *a_why = "the JSON text is not an object";
    return std::nullopt;
  }
  SaveData record;
  Reader reader(a_repairs);
  if (!reader.Run(parsed, record)) {
    if (a_why) *a_why = reader.Error();
    return std::nullopt;
  }
  return record;
}
