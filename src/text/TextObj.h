#pragma once
// Binds one on-screen text element to a table text: fills its placeholders
// with values and rewrites the element at each change (and once more on the
// next frame).

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Element.h"
#include "text/TagReplace.h"
#include "text/TextData.h"

class TextObj : public engine::Behaviour {
 public:
  using TagData = TagReplace::Tag;

  // Attaches a new TextObj to a_element (which must carry a text component)
  // showing ZAM_UNKNOWN_000 until it is given an id.
  static std::shared_ptr<TextObj> Create(engine::Element* a_element);
  // Create on the descendant of that name; nothing when there is none.
  static std::shared_ptr<TextObj> CreateWithFind(engine::Element* a_parent, std::string_view a_name);

  void SetData(TextData::eID a_id);
  void AddTag(const std::string& a_tag, const std::string& a_val);
  void AddTag(const std::string& a_tag, int64_t a_val);
  void AddTag(const std::string& a_tag, TextData::eID a_id);

  // What the element shows now.
  const std::string& text() const;
  // Writes the element's text directly; lasts until the next rebuild.
  void SetText(const std::string& a_text);
  engine::Element* gameObject() const { return element(); }
  TextData::eID id() const { return m_Id; }

  void Update() override;
  // Work only after a change: the element is rewritten once.
  float WakeAfter() const override { return m_Update ? 0 : kNoWake; }

  // The id of an enumerator name ("ZAM_TITLESCREEN_000"), for templates.
  static std::optional<TextData::eID> IdFromName(std::string_view a_name);

 private:
  // The text or a tag changed: the element shows it now, and is written
  // again at the next Update (over a SetText in between).
  void Changed();

  std::string m_OrgText;
  bool m_Update = false;
  TextData::eID m_Id = TextData::eID::ZAM_UNKNOWN_000;
  engine::Text* m_Text = nullptr;
  std::vector<TagData> m_TagList;
};
