/*
 * Looks texts up by id or by key and picks the Japanese or English column. Both lookups call Init
 * first, so a locale set after the first lookup has no effect until Reset.
 */
#include "text/TextMgr.h"

#include "core/Log.h"
#include "text/SystemLanguage.h"

PerGame<struct TextLanguageJp, bool> TextMgr::m_LangJp{true};
PerGame<struct TextLanguageChosen, bool> TextMgr::m_Init{false};

void TextMgr::Init() {
  if (m_Init) return;
  m_LangJp = SystemLanguage::IsJapanese();
  m_Init = true;
}

const std::string& TextMgr::InLanguage(const TextData& a_row) { return m_LangJp ? a_row.jp : a_row.en; }

const std::string& TextMgr::GetText(TextData::eID a_id) {
  Init();
  const std::vector<TextData>& rows = TextData::kTextData();
  const auto index = static_cast<size_t>(a_id);
  // A negative id becomes a huge unsigned index, so this one test catches both ends.
  if (index >= rows.size()) {
    // Only a corrupted id gets here; show the placeholder text rather than read
    // past the table.
    Log::Error("TextMgr.GetText: no text id " + std::to_string(static_cast<int>(a_id)));
    return InLanguage(rows[static_cast<size_t>(TextData::eID::ZAM_UNKNOWN_000)]);
  }
  return InLanguage(rows[index]);
}

// Walks the rows from the start, so it costs more than the lookup by id. It returns a copy because
// the fallback is a temporary string.
std::string TextMgr::GetText(std::string_view a_key) {
  Init();
  for (const TextData& row : TextData::kTextData()) {
    if (row.label == a_key) return InLanguage(row);
  }
  return std::string(a_key);
}

void TextMgr::Reset() {
  m_LangJp = true;
  m_Init = false;
}
