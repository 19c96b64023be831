#pragma once
// The records window of the options menu: eleven lifetime statistics of the
// game, read from the save record once when the window opens. Its close button
// and background only mark it dismissed; the menu that owns it removes it.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Element.h"
#include "text/TextData.h"

class UIMenuRecode : public engine::Behaviour {
 public:
  static constexpr const char* kRowTemplate = "RecodeList";
  // Height of a row; rows stand top to bottom from the top of "list".
  static constexpr float kRowPitch = 70;

  // Attaches the window to a_holder and builds its content with the rows.
  static std::shared_ptr<UIMenuRecode> Create(engine::Element* a_holder);

  // One row under "list": the label a_id and the value in plain decimal.
  void Add(TextData::eID a_id, int64_t a_val);
  bool IsEnd() const { return m_IsEnd; }
  void OnPointerClickDelegateClose();

  void Start() override;

  std::string m_goUIMenuRecPrefab;
  std::string m_goUIMenuRecListPrefab = kRowTemplate;
  engine::ElementRef m_goUIMenuRec;
  engine::ElementRef m_goUIListRoot;
  bool m_IsEnd = false;

 private:
  int32_t m_RowCount = 0;
};
