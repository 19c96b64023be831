#pragma once
// The list of tips in the options menu: one row for every listed tip the
// player has been told, in table order: one column of full rows while they
// fit, two columns of half rows after that. A row opens its tip
// over the list; closing the tip (or OK on its last page) comes back to the
// list. The background and the close button leave the list, which plays its
// close sound and goes half a second later.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Element.h"
#include "text/TextData.h"

class UITips;

class UITipsList : public engine::Behaviour {
 public:
  static constexpr const char* kTemplate = "TipsList";
  static constexpr const char* kRowTemplate = "TipsListRow";
  // Rows per column, the distance between two rows and the gap between two
  // columns; the rows share the width of the window's "list".
  static constexpr int32_t kRowsPerColumn = 12;
  static constexpr float kRowPitch = 58;
  static constexpr float kColumnGap = 8;
  // Seconds between the close tap and the list's removal.
  static constexpr float kRemoveDelay = 0.5f;

  // Attaches the list to a_holder and builds it with its rows.
  static std::shared_ptr<UITipsList> Create(engine::Element* a_holder);

  // A row for the tip at a_position, titled a_title, once the tip has been told.
  void Add(TextData::eID a_title, int32_t a_position);
  // The rows made so far.
  int32_t RowCount() const { return m_RowCount; }
  // The list has been closed and removed.
  bool IsEnd() const { return m_IsEnd; }
  void OnPointerClickDelegateClose();
  // The back key: the tip open over the list, else the list itself.
  void Back();

  void Start() override;
  void Update() override;
  // Only the half second before its removal is timed.
  float WakeAfter() const override { return m_Closing && !m_IsEnd ? std::max(0.0f, m_RemoveTime) : kNoWake; }

  std::string m_goUIMenuRecPrefab;
  std::string m_goUIMenuRecListPrefab;
  engine::ElementRef m_goUIMenuRec;
  engine::ElementRef m_goUIListRoot;
  engine::BehaviourRef<UITips> m_UITips;

 private:
  // Places every row made so far, as many as there are.
  void LayOutRows();
  void OpenTips(int32_t a_position);
  void NextTips();
  void CloseTips();

  int32_t m_RowCount = 0;
  bool m_Closing = false;
  float m_RemoveTime = kRemoveDelay;
  bool m_IsEnd = false;
};
