#include "text/TextObj.h"

#include <cctype>

#include "engine/ElementSearch.h"
#include "text/TextMgr.h"

// Reuses the element's text or adds one, and shows the unknown text until SetData is called. A
// null element gives null, which also covers a failed search in CreateWithFind.
std::shared_ptr<TextObj> TextObj::Create(engine::Element* a_element) {
  if (!a_element) return nullptr;
  engine::Text* text = a_element->text() ? a_element->text() : &a_element->AddText();
  auto obj = a_element->AddBehaviour<TextObj>();
  obj->m_Text = text;
  obj->SetData(TextData::eID::ZAM_UNKNOWN_000);
  return obj;
}

std::shared_ptr<TextObj> TextObj::CreateWithFind(engine::Element* a_parent, std::string_view a_name) {
  return Create(engine::SearchChild(a_parent, a_name));
}

void TextObj::SetData(TextData::eID a_id) {
  m_Id = a_id;
  m_OrgText = TextMgr::GetText(a_id);
  Changed();
}

void TextObj::AddTag(const std::string& a_tag, const std::string& a_val) {
  for (TagData& t : m_TagList) {
    if (t.tag == a_tag) {
      // The same value every frame (a counter refreshed while waiting) costs
      // no rewrite, and leaves the game nothing to do.
      if (t.val == a_val) return;
      t.val = a_val;
      Changed();
      return;
    }
  }
  m_TagList.push_back({a_tag, a_val});
  Changed();
}

void TextObj::Changed() {
  // Written at once too, so a window filled as it is made never shows a
  // frame of empty or stale labels.
  m_Text->text = TagReplace::Apply(m_OrgText, m_TagList);
  m_Update = true;
}

void TextObj::AddTag(const std::string& a_tag, int64_t a_val) { AddTag(a_tag, std::to_string(a_val)); }

// The text is fetched now and stored as a plain string.
void TextObj::AddTag(const std::string& a_tag, TextData::eID a_id) { AddTag(a_tag, TextMgr::GetText(a_id)); }

const std::string& TextObj::text() const { return m_Text->text; }

// Bypasses the original text and the tags, so the next Update with a pending change overwrites it.
void TextObj::SetText(const std::string& a_text) { m_Text->text = a_text; }

void TextObj::Update() {
  if (!m_Update) return;
  m_Text->text = TagReplace::Apply(m_OrgText, m_TagList);
  m_Update = false;
}

// Only the key is upper-cased, so a_name must already be in capitals to match.
std::optional<TextData::eID> TextObj::IdFromName(std::string_view a_name) {
  for (int i = 0; i < static_cast<int>(TextData::eID::COUNT); ++i) {
    std::string_view key = TextData::kKeys[i];
    if (key.size() != a_name.size()) continue;
    bool same = true;
    for (size_t c = 0; c < key.size() && same; ++c)
      same = std::toupper(static_cast<unsigned char>(key[c])) == static_cast<unsigned char>(a_name[c]);
    if (same) return static_cast<TextData::eID>(i);
  }
  return std::nullopt;
}
