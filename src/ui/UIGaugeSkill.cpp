/*
 * Keeps a skill's charge and cost and turns them into numbers, a fill, a rim and a tappable
 * button. The setters refresh only their own text, so CheckUse must follow them before the rest of
 * the gauge agrees.
 */
#include "ui/UIGaugeSkill.h"

#include <algorithm>
#include <string>

#include "engine/UtilSearch.h"

namespace {

void WriteNumber(const engine::ElementRef& a_text, int32_t a_v) {
  if (engine::Element* e = a_text.get(); e && e->text()) e->text()->text = std::to_string(a_v);
}

void SetShown(const engine::ElementRef& a_element, bool a_sw) {
  if (engine::Element* e = a_element.get()) e->SetActive(a_sw);
}

}  // namespace

UIGaugeSkill::UIGaugeSkill(engine::Element* a_root) : m_goRoot(a_root), m_goButton(a_root) {
  m_TextUp = Util::FindChild(a_root, "text_num0");
  m_TextDown = Util::FindChild(a_root, "text_num1");
  m_goRim = Util::FindChild(a_root, "rim");
  m_goGauge = Util::FindChild(a_root, "gauge");
  m_GaugeImage = m_goGauge;
}

void UIGaugeSkill::SetNumUp(int32_t a_v) {
  m_ValUp = a_v;
  WriteNumber(m_TextUp, a_v);
}

void UIGaugeSkill::SetNumDown(int32_t a_v) {
  m_ValDown = a_v;
  WriteNumber(m_TextDown, a_v);
}

// A charge of 3 against a cost of 4 fills 0.75 with no rim; 5 against 4 is usable and the fill is
// held at 1.
void UIGaugeSkill::CheckUse() {
  // Undoes the hiding done by ExecNoSkill.
  SetShown(m_goGauge, true);
  const bool usable = m_ValUp >= m_ValDown;
  SetShown(m_goRim, usable);
  SetTappable(usable);
  if (engine::Element* e = m_GaugeImage.get(); e && e->image()) {
    // A cost of 0 would be free, so its gauge reads full instead of dividing by zero.
    const float fill =
        m_ValDown > 0 ? static_cast<float>(m_ValUp) / static_cast<float>(m_ValDown) : 1.0f;
    e->image()->fillAmount = std::clamp(fill, 0.0f, 1.0f);
  }
}

// Leaves m_ValUp and m_ValDown alone, so a later CheckUse restores the gauge from them.
void UIGaugeSkill::ExecNoSkill() {
  SetTappable(false);
  SetShown(m_goRim, false);
  SetShown(m_goGauge, false);
}

void UIGaugeSkill::SetTappable(bool a_sw) {
  if (engine::Element* e = m_goButton.get(); e && e->button()) e->button()->interactable = a_sw;
}
